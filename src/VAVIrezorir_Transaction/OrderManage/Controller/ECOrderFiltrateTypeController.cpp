/*
 * Shows the filter groups as a full-screen page that slides up in its own navigation stack, and
 * reports the picks when the user confirms or resets. presentFrom() loads the view, wraps the page
 * in a stack and takes a copy of the picks. The cells then work on the shared groups directly, so
 * closing without a report has to restore that copy. Every way out ends in dismiss(), which frees
 * the stack but returns the page to its owner for another showing.
 */
#include "ECOrderFiltrateTypeController.h"

#include "ECOrderFiltrateTypeBottomOpView.h"
#include "ECOrderSearchStyle.h"
#include "NSLayoutConstraint_Xib.h"
#include "PZIphoneAdaptation.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNRefreshControl.h"
#include "UIAlertController_PZ.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace {
void filtrateFill(QWidget *widget, const char *colourId)
{
    // A plain widget does not paint its palette's window colour unless automatic filling is on.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ECOrderSearchStyle::theme(colourId));
    widget->setPalette(palette);
}

double filtrateStatusBarHeight() { return NSLayoutConstraint_Xib::statusBarFrameHeight(); }
double filtrateBottomInset() { return PZIphoneAdaptation::isIPhoneX() ? ECOrderSearchStyle::kFilterHomeIndicator : 0; }
} // namespace

ECOrderFiltrateTypeController::ECOrderFiltrateTypeController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent) // always grouped
{
}

ECOrderFiltrateTypeController::~ECOrderFiltrateTypeController()
{
    // Gone while shown: the empty stack it sat in goes too. When the stack is what is being
    // destroyed (this page goes as its child), its destructor has already run down to QWidget's,
    // which then reports QWidget as its class: the stack is on its way out and is left alone.
    QWidget *navigation = m_navigation.data();
    if (navigation && navigation->metaObject()->inherits(&QNNavigationViewController::staticMetaObject)
        && navigation->isAncestorOf(this)) {
        // Detaches the page first: as a child of the stack it would otherwise be destroyed with
        // it.
        setParent(nullptr);
        navigation->hide();
        navigation->deleteLater();
    }
}

// A model handed over by the opener takes precedence; the page's own is made only when there is
// none, and is kept from then on.
ECOrderFilterViewModel *ECOrderFiltrateTypeController::viewModel()
{
    if (m_viewModel)
        return m_viewModel.data();
    if (!m_ownViewModel)
        m_ownViewModel = QNBaseViewModel::viewModelWithVC<ECOrderFilterViewModel>(this);
    return m_ownViewModel.get();
}

// The list holds shared pointers, so changing a group's picks through it changes the group for
// everyone who holds it. Without a definition it is empty and the table has no sections.
ECOrderFiltrateTypeList ECOrderFiltrateTypeController::groups()
{
    const ECOrderManageTypesModelPtr &definition = viewModel()->orderManageTypesModel;
    return definition ? definition->filterList : ECOrderFiltrateTypeList();
}

QWidget *ECOrderFiltrateTypeController::statusBarView()
{
    if (!m_statusBarView) {
        using namespace ECOrderSearchStyle;
        m_statusBarView = new QWidget(this);
        m_statusBarView->setObjectName(QStringLiteral("statusBarView"));
        filtrateFill(m_statusBarView, kMainWhiteId);
        m_titleLabel = new QLabel(QStringLiteral("筛选"), m_statusBarView);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(systemFont(kFilterTitleFontSize, true));
        m_closeButton = new QNButton(m_statusBarView);
        m_closeButton->setObjectName(QStringLiteral("closeButton"));
        m_closeButton->setImage(QNImageAsset::imageNamed(QStringLiteral("ECNRGoods_Fitter_close")));
        // The title label spans the full width, so the button must lie above it to receive clicks.
        m_closeButton->raise();
        connect(m_closeButton, &QAbstractButton::clicked, this, &ECOrderFiltrateTypeController::closeWithoutReport);
    }
    return m_statusBarView;
}

ECOrderFiltrateTypeBottomOpView *ECOrderFiltrateTypeController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECOrderFiltrateTypeBottomOpView(this);
        // The bottom view is a child of this page, so the captured pointer does not outlive its
        // target.
        m_bottomView->setBottomViewBlock([this](qint64 code) { bottomAction(code); });
    }
    return m_bottomView;
}

void ECOrderFiltrateTypeController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    QPalette palette = table->viewport()->palette();
    palette.setColor(QPalette::Window, ECOrderSearchStyle::theme(ECOrderSearchStyle::kMainWhiteId));
    table->viewport()->setPalette(palette);
    table->setTableFooterViewHeight(0);
    hideRefreshHeader();
    filtrateFill(this, ECOrderSearchStyle::kMainWhiteId);
    statusBarView()->show();
    bottomView()->show();
    layoutParts();
}

void ECOrderFiltrateTypeController::addSubTableview()
{
    QNTableView *table = tableView();
    // layoutParts() finds the table only among the page's direct children, so it has to be
    // parented here before being placed.
    table->setParent(this);
    table->show();
    layoutParts();
}

void ECOrderFiltrateTypeController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event); // the table is placed below, not over the page
    layoutParts();
}

// The title bar is at the top, the button bar at the bottom, and the table takes what is left. If
// the page were 800 high with a status bar of 44, a title row of 44, buttons of 50 and a bottom
// inset of 34, the table would start at 88 and be 628 high. On a very low page its height stops at
// 0. Parts not made yet are skipped, since this runs from several points during set-up.
void ECOrderFiltrateTypeController::layoutParts()
{
    using namespace ECOrderSearchStyle;
    const double w = width();
    const double h = height();
    const double s = filtrateStatusBarHeight();
    const double b = filtrateBottomInset();
    if (m_statusBarView) {
        m_statusBarView->setGeometry(QRectF(0, 0, w, s + kFilterNavHeight).toRect());
        m_titleLabel->setGeometry(QRectF(0, s, w, kFilterNavHeight).toRect());
        m_closeButton->setGeometry(QRectF(kFilterCloseX, s, kFilterCloseSize, kFilterCloseSize).toRect());
    }
    if (QNTableView *table = findChild<QNTableView *>(QString(), Qt::FindDirectChildrenOnly))
        table->setGeometry(QRectF(0, s + kFilterNavHeight, w, qMax(0.0, h - (s + kFilterNavHeight) - kFilterBottomHeight - b)).toRect());
    if (m_bottomView)
        m_bottomView->setGeometry(QRectF(0, h - kFilterBottomHeight - b, w, kFilterBottomHeight + b).toRect());
}

void ECOrderFiltrateTypeController::loadData(bool isHeader)
{
    // Nothing to fetch: a refresh only redraws the groups.
    tableView()->reloadData();
    // Ends the refresh straight away, as no answer will come later to do it.
    tableViewDidFinishTriggerHeader(isHeader, false, false);
}

int ECOrderFiltrateTypeController::numberOfSectionsInTableView(QNTableView *) { return int(groups().size()); }

// Each group is a section of its own, and a single cell shows all of its options.
int ECOrderFiltrateTypeController::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *ECOrderFiltrateTypeController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOrderFiltrateTypeCell>(table);
    const ECOrderFiltrateTypeList all = groups();
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    // value() yields null for a section outside the list instead of failing, which the height and
    // header methods rely on as well.
    cell->setBaseModel(all.value(indexPath.section));
    cell->setIsLast(indexPath.section == all.size() - 1);
    return cell;
}

double ECOrderFiltrateTypeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECOrderFiltrateTypeModelPtr group = groups().value(indexPath.section);
    // A negative stored height counts as 0, and so does a missing group.
    return group ? qMax(0.0, group->cellHeight) : 0;
}

double ECOrderFiltrateTypeController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECOrderSearchStyle::kFilterHeaderHeight;
}

QWidget *ECOrderFiltrateTypeController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    using namespace ECOrderSearchStyle;
    const ECOrderFiltrateTypeModelPtr group = groups().value(section);
    auto *header = new QWidget;
    header->resize(width(), int(kFilterHeaderHeight));
    auto *label = new QLabel(group ? group->filterName : QString(), header);
    label->setObjectName(QStringLiteral("filterNameLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(kFilterHeaderFontSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme(kMainBlackId));
    label->setPalette(palette);
    // Pinned to the header's edges: the header may be made before the page has its width and
    // is widened to the table's afterwards.
    auto *pin = new QHBoxLayout(header);
    const int inset = int(kFilterHeaderInset);
    const int top = int(kFilterHeaderTop);
    // The bottom margin is what remains of the header: a height of 50 with a top of 20 and a label
    // of 20 would leave 10.
    pin->setContentsMargins(inset, top, inset, int(kFilterHeaderHeight - kFilterHeaderTop - kFilterHeaderLabelHeight));
    pin->setSpacing(0);
    pin->addWidget(label);
    // Gives the label a usable place before the layout has run for the first time.
    label->setGeometry(QRectF(kFilterHeaderInset, kFilterHeaderTop, width() - 2 * kFilterHeaderInset,
                              kFilterHeaderLabelHeight).toRect());
    return header;
}

double ECOrderFiltrateTypeController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.01; // no space between groups
}

// Does nothing while the page is already up. The opener becomes the owner on the first showing,
// with the parent widget as fallback, and gets the page back after each dismissal.
void ECOrderFiltrateTypeController::presentFrom(QWidget *opener)
{
    if (m_navigation)
        return;
    if (!m_owner)
        m_owner = opener ? opener : parentWidget();
    // The table and the bars must exist before viewWillAppear() below fills them.
    loadViewIfNeeded();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(root);
    // Shown again while the last showing slides out: that stack is no page to present from.
    if (top && (top == this || top->isAncestorOf(this) || isAncestorOf(top)))
        top = m_owner ? m_owner.data() : root;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    // Called by hand before the slide starts, so the page rises with current rows and with the
    // picks already copied.
    viewWillAppear();
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(top ? top : root, navigation, true, {}, false);
}

void ECOrderFiltrateTypeController::viewWillAppear()
{
    // Reset is offered according to the last report, not to toggles made since.
    bottomView()->setShowReset(!m_selectFiltrateArray.isEmpty());
    m_picksOnShow.clear();
    for (const ECOrderFiltrateTypeModelPtr &group : groups()) {
        // Keeps the group together with a copy of its picks. If A is picked now and the user adds
        // B and then closes, A alone is put back.
        if (group)
            m_picksOnShow.append({group, group->selectItems});
    }
    tableView()->reloadData();
}

// Reset empties every group and reports at once, so it cannot be undone by closing. Cancel
// restores the picks, and any other code counts as confirming.
void ECOrderFiltrateTypeController::bottomAction(qint64 code)
{
    if (code == ECOrderFiltrateTypeBottomOpView::kResetCode) {
        for (const ECOrderFiltrateTypeModelPtr &group : groups()) {
            if (group)
                group->selectItems.clear();
        }
        m_selectFiltrateArray.clear();
        tableView()->reloadData();
        closeWithReport();
    } else if (code == ECOrderFiltrateTypeBottomOpView::kCancelCode) {
        closeWithoutReport();
    } else {
        closeWithReport();
    }
}

// Gathers the picks anew from the groups in their order. The block is called before the page
// starts to leave, and the same array later decides whether reset is offered.
void ECOrderFiltrateTypeController::closeWithReport()
{
    m_selectFiltrateArray.clear();
    for (const ECOrderFiltrateTypeModelPtr &group : groups()) {
        if (group)
            m_selectFiltrateArray.append(group->selectItems);
    }
    // The report is the new state: nothing to put back any more.
    m_picksOnShow.clear();
    if (m_filtrateTypeBlcok)
        m_filtrateTypeBlcok(!m_selectFiltrateArray.isEmpty(), m_selectFiltrateArray);
    dismiss();
}

void ECOrderFiltrateTypeController::closeWithoutReport()
{
    // Leaving without confirming undoes this showing's toggles; lists holding the groups would
    // otherwise apply picks the user walked away from at their next load.
    for (const auto &[group, picks] : std::as_const(m_picksOnShow))
        group->selectItems = picks;
    m_picksOnShow.clear();
    dismiss();
}

// A second call during the slide finds no stack and returns, so the animation and clean-up run
// once per showing.
void ECOrderFiltrateTypeController::dismiss()
{
    QWidget *navigation = m_navigation.data();
    if (!navigation)
        return;
    // It goes down the way it rose. The page outlives its stack: the opener keeps it, and its
    // last report, for the next showing (which may come before the slide has ended).
    m_navigation.clear();
    // The stack stays visible while it slides, and a tap on it must not reach the buttons again.
    navigation->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<ECOrderFiltrateTypeController> self(this);
    QPointer<QWidget> stack(navigation);
    QNPresenPushPopManage::animateModalDismissal(navigation, [self, stack] {
        // The page is taken out only if it still sits in this stack. If presentFrom() ran during
        // the slide, it already lives in a new one and must stay there; only the old stack is
        // removed.
        if (self && stack && stack->isAncestorOf(self)) {
            self->hide();
            self->setParent(self->m_owner);
            // With no owner left nobody would ever free the page, so it removes itself.
            if (!self->m_owner)
                self->deleteLater();
        }
        if (stack) {
            stack->hide();
            // Comes after the page was moved out, because deleting the stack deletes whatever is
            // still inside it.
            stack->deleteLater();
        }
    });
}

#include "moc_ECOrderFiltrateTypeController.cpp"
