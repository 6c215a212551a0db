/*
 * Keeps its own copy of the filter options, shows each option as a tappable tag and reports every
 * change through callbacks. A tap or a reset edits the copy, repaints the existing tags and passes
 * the copy to filterMarksChangedBlock, while a confirmation passes the same copy to
 * didSelectFilterConditionBlock. Group index 0 or 1 selects the matching entry in m_headers,
 * m_tags and the model's two lists, so these must stay in step. presentFrom() wraps the sheet in a
 * fresh navigation view, and dismiss() takes it out again before that view is destroyed.
 */
#include "ECPerformanceOrderFilterViewController.h"

#include "ECPerformanceOrderFilterViews.h"
#include "ECSalesDetailStyle.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "UIAlertController_PZ.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QScrollArea>

namespace {
constexpr const char *kPofCloseImage = "EC_ob_close";

struct PofMetrics
{
    double s = 1;
    double itemWidth = 0;
    double itemHeight = 0;
};

// Sizes scale from a 375-wide design: four tags share what two side margins of 12.5 and three gaps
// of 10 leave over. A width of 375 gives s = 1, itemWidth = (375 - 25 - 30) / 4 = 80 and
// itemHeight = 80 * 60 / 160 = 30; a width of 750 doubles all three.
PofMetrics pofMetrics(int screenWidth)
{
    PofMetrics m;
    m.s = screenWidth / 375.0;
    m.itemWidth = (screenWidth - 2 * 12.5 * m.s - 30 * m.s) / 4;
    m.itemHeight = m.itemWidth * 60 / 160;
    return m;
}
} // namespace

ECPerformanceOrderFilterViewController::ECPerformanceOrderFilterViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_owner = parent;
}

ECPerformanceOrderFilterViewController::~ECPerformanceOrderFilterViewController()
{
    // dismiss() clears m_navigation, so it is still set here only if the sheet is destroyed while
    // presented.
    if (m_navigation)
        m_navigation->deleteLater();
}

void ECPerformanceOrderFilterViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("筛选"));
    setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(this, ECSalesDetailStyle::white());
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // layoutSheet() computes the grid's size itself, so the scroll area must not stretch it to the
    // viewport.
    m_scroll->setWidgetResizable(false);
    m_grid = new QWidget;
    m_grid->setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(m_grid, ECSalesDetailStyle::white());
    m_scroll->setWidget(m_grid);
    const QString titles[2] = {QStringLiteral("业绩类型"), QStringLiteral("订单来源")};
    for (int i = 0; i < 2; ++i) {
        m_headers[i] = new ECPerformanceOrderFilterHeaderView(m_grid);
        m_headers[i]->setTitle(titles[i]);
        m_headers[i]->setIsShowSeparatedLine(i == 1);
    }
    // setFilterModel() may have created the bar before the scroll area existed, and Qt stacks
    // later siblings on top; raising it gives the same order either way.
    bottomView()->raise();
    rebuildTags();
}

// Created on first use because the reset state can be set before the view has loaded.
ECPerformanceOrderFilterBottomView *ECPerformanceOrderFilterViewController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECPerformanceOrderFilterBottomView(this);
        QPointer<ECPerformanceOrderFilterViewController> self(this);
        m_bottomView->bottomViewBlock = [self](int index) {
            if (self)
                self->bottomViewBtnbClick(index);
        };
    }
    return m_bottomView;
}

// May be called before the view loads: the bar is updated at once, and viewDidLoad() builds the
// tags from the stored model later.
void ECPerformanceOrderFilterViewController::setFilterModel(const ECPerformanceOrderFilterModel &model)
{
    m_model = model;
    reloadBottomView();
    if (isViewLoaded())
        rebuildTags();
}

void ECPerformanceOrderFilterViewController::reloadBottomView()
{
    bottomView()->setIsReset(false);
    if (m_model.hasMarks())
        bottomView()->setIsReset(true);
}

// Marks by code, not by position, which clears the rest of the group: with codes 3, 5, 7 a tap on
// index 1 leaves only 5 marked. Tapping a marked option leaves it marked, so only a reset empties
// a group. The other group is untouched.
void ECPerformanceOrderFilterViewController::collectionItemdModel(int groupIndex, int index)
{
    QList<ECPerformanceOrderItemModel> &items = group(groupIndex);
    if (index < 0 || index >= items.size())
        return;
    const qint64 code = items.at(index).code;
    for (ECPerformanceOrderItemModel &item : items) {
        item.isSeleter = item.code == code;
        if (item.isSeleter)
            bottomView()->setIsReset(true);
    }
    reloadCollectionView(true);
    marksChanged();
}

void ECPerformanceOrderFilterViewController::marksChanged()
{
    if (filterMarksChangedBlock) {
        // The call runs on a copy, so a handler that replaces filterMarksChangedBlock does not
        // destroy the function being executed.
        const auto block = filterMarksChangedBlock;
        block(m_model);
    }
}

// Updates the existing tags in place and never deletes one, which matters because it runs inside a
// tag's own clicked signal. With keepMarks false, the marks of both groups are cleared before
// repainting.
void ECPerformanceOrderFilterViewController::reloadCollectionView(bool keepMarks)
{
    if (!keepMarks) {
        for (int g = 0; g < 2; ++g) {
            for (ECPerformanceOrderItemModel &item : group(g))
                item.isSeleter = false;
        }
        bottomView()->setIsReset(false);
    }
    for (int g = 0; g < 2; ++g) {
        const QList<ECPerformanceOrderItemModel> &items = group(g);
        for (qsizetype i = 0; i < m_tags[g].size() && i < items.size(); ++i)
            m_tags[g].at(i)->setCellModel(items.at(i));
    }
}

void ECPerformanceOrderFilterViewController::bottomViewBtnbClick(int index)
{
    // Confirming does not close the sheet here; the handler does that. Cancelling closes it
    // without undoing marks, which were already reported as they changed. A reset leaves the sheet
    // open.
    if (index == 1) {
        if (didSelectFilterConditionBlock)
            didSelectFilterConditionBlock(m_model);
    } else if (index == 2) {
        dismiss();
    } else if (index == 0) {
        reloadCollectionView(false);
        marksChanged();
    }
}

QList<ECPerformanceOrderFilterCell *> ECPerformanceOrderFilterViewController::tags(int groupIndex) const
{
    return groupIndex == 0 || groupIndex == 1 ? m_tags[groupIndex] : QList<ECPerformanceOrderFilterCell *>();
}

ECPerformanceOrderFilterHeaderView *ECPerformanceOrderFilterViewController::groupHeader(int groupIndex) const
{
    return groupIndex == 0 || groupIndex == 1 ? m_headers[groupIndex] : nullptr;
}

// Deletes the old tags immediately, so it must not be reached from a tag's clicked signal. Does
// nothing until viewDidLoad() has made the grid.
void ECPerformanceOrderFilterViewController::rebuildTags()
{
    if (!m_grid)
        return;
    for (int g = 0; g < 2; ++g) {
        qDeleteAll(m_tags[g]);
        m_tags[g].clear();
        const QList<ECPerformanceOrderItemModel> &items = group(g);
        for (qsizetype i = 0; i < items.size(); ++i) {
            auto *tag = new ECPerformanceOrderFilterCell(m_grid);
            tag->setCellModel(items.at(i));
            // The indices are captured by value and stay valid because a new model rebuilds the
            // tags along with their connections.
            const int groupIndex = g;
            const int itemIndex = int(i);
            connect(tag, &QPushButton::clicked, this, [this, groupIndex, itemIndex] { collectionItemdModel(groupIndex, itemIndex); });
            tag->show();
            m_tags[g].append(tag);
        }
    }
    layoutSheet();
}

void ECPerformanceOrderFilterViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutSheet();
}

void ECPerformanceOrderFilterViewController::layoutSheet()
{
    // Resize events can arrive before the view has loaded, when there is nothing to place yet.
    if (!m_scroll)
        return;
    const int w = width();
    const PofMetrics m = pofMetrics(w);
    const int barTop = height() - ECSalesDetailStyle::kBarBottom - ECSalesDetailStyle::kBarHeight;
    bottomView()->setGeometry(0, barTop, w, ECSalesDetailStyle::kBarHeight);
    m_scroll->setGeometry(0, 0, w, qMax(0, barTop));
    double y = 0;
    for (int g = 0; g < 2; ++g) {
        m_headers[g]->setGeometry(0, int(y), w, ECSalesDetailStyle::kGroupHeaderHeight);
        m_headers[g]->placeItemLabel(int(12.5 * m.s), int(m.itemWidth), int(m.itemHeight));
        y += ECSalesDetailStyle::kGroupHeaderHeight + 10 * m.s;
        const qsizetype count = m_tags[g].size();
        for (qsizetype i = 0; i < count; ++i) {
            const double x = 12.5 * m.s + (i % 4) * (m.itemWidth + 10 * m.s);
            const double top = y + (i / 4) * (m.itemHeight + 10 * m.s);
            m_tags[g].at(i)->setGeometry(int(x), int(top), int(m.itemWidth), int(m.itemHeight));
        }
        // Rounds up to whole rows: 0 tags give 0 rows, 4 give 1 and 5 give 2. At width 375, five
        // tags advance y by 2 * 30 + 10 + 20 = 90. The qMax keeps an empty group from subtracting
        // a gap.
        const qsizetype rows = (count + 3) / 4;
        y += rows * m.itemHeight + qMax<qsizetype>(0, rows - 1) * 10 * m.s + 20 * m.s;
    }
    m_grid->resize(qMax(0, w - 2), int(y));
}

void ECPerformanceOrderFilterViewController::presentFrom(QWidget *opener)
{
    if (m_navigation)
        return;
    if (opener)
        m_owner = opener;
    // The view must be loaded first, since rebuildTags() returns early without a grid.
    loadViewIfNeeded();
    rebuildTags();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(root);
    // The bar of each showing is new, and so is its close icon (the last bar took its own along).
    QPointer<ECPerformanceOrderFilterViewController> self(this);
    const QString close = QString::fromLatin1(kPofCloseImage);
    if (m_closeItem)
        m_closeItem->deleteLater();
    m_closeItem = UIBarButtonItem_Extension::itemWithImageName(close, close, [self](QAbstractButton *) {
        if (self)
            self->dismiss();
    });
    m_closeItem->setParent(this);
    QNNavigationViewController::setLeftBarButtonItem(this, m_closeItem);
    auto *navigation = new QNNavigationViewController(this);
    // From here isPresented() is true, and a second presentFrom() returns at once until dismiss()
    // clears the pointer.
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(top ? top : root, navigation, true, {}, false);
}

void ECPerformanceOrderFilterViewController::dismiss()
{
    // The pointer is taken locally because m_navigation is cleared before the widget is used; a
    // nested dismiss() then returns early.
    QWidget *navigation = m_navigation.data();
    if (!navigation)
        return;
    // The list keeps the sheet for the next showing.
    m_navigation.clear();
    hide();
    // Moves the sheet back under its owner before the navigation view goes, since Qt deletes a
    // widget's children with it.
    setParent(m_owner);
    navigation->hide();
    navigation->deleteLater();
}

#include "moc_ECPerformanceOrderFilterViewController.cpp"
