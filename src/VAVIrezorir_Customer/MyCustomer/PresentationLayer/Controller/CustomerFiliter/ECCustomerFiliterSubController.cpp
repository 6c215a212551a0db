/*
 * Shows the options of one condition in a panel that slides in from the right over the parent
 * widget. showWithItemModel() remembers which item is being edited, fills m_dataListArr from the
 * item itself, from one request or from paged tags, and then slides the panel in. Row taps change
 * the isSelected marks on those options, and a bottom button hands the resulting ids to
 * selectedSubItemBlock and closes the panel. The slide, the layout and the painting share m_shift,
 * how far the panel is pushed right, and m_dim, the background strength from 0 to 1. Answers
 * belonging to an earlier opening are ignored by their ticket.
 */
#include "ECCustomerFiliterSubController.h"

#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterStyle.h"
#include "ECCustomerSubFiliterCell.h"
#include "ECCustomerSubFiliterSectionHeaderView.h"
#include "PZAnimationClock.h"
#include "QNLog.h"
#include "QNTableView.h"

#include <QJsonDocument>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace CFS = ECCustomerFiliterStyle;

ECCustomerFiliterSubController::ECCustomerFiliterSubController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECCustomerFiliterSubController::~ECCustomerFiliterSubController()
{
    // The page can be destroyed while open, when its application-wide filter is still installed.
    qApp->removeEventFilter(this);
}

// Local options are a single choice: tapping the marked one keeps it marked. Other options toggle,
// with the AllItemId entry excluding the rest. With only that entry marked, a tap on A marks A and
// clears it; tapping it again clears A. An index outside the list changes nothing.
void ECCustomerFiliterSubController::setSelectedStatus(const ECCustomerFiliterConditions &options, qsizetype index, bool isLocalData)
{
    if (index < 0 || index >= options.size())
        return;
    const ECCustomerFiliterConditionPtr &tapped = options.at(index);
    if (isLocalData) {
        for (const ECCustomerFiliterConditionPtr &option : options)
            option->isSelected = false;
        tapped->isSelected = true;
        return;
    }
    tapped->isSelected = !tapped->isSelected;
    const bool tappedAll = tapped->itemId == ECCustomerFiliterListConditionModel::AllItemId;
    for (const ECCustomerFiliterConditionPtr &option : options) {
        // Compares the option object, not its id, so the tapped option keeps the mark it has just
        // been given.
        if (option == tapped)
            continue;
        if (tappedAll || option->itemId == ECCustomerFiliterListConditionModel::AllItemId)
            option->isSelected = false;
    }
}

// Ids come out in list order, not tap order. For loaded options the AllItemId entry is left out,
// so marking it alone gives an empty list, the same as marking nothing. Local data and membership
// levels keep that id in the result.
QVariantList ECCustomerFiliterSubController::selectedItemIds(const ECCustomerFiliterConditions &options, bool isLocalData, qint64 searchType)
{
    QVariantList ids;
    const bool dropAll = !isLocalData && searchType != ECCustomerFiliterViewModel::MembershipLevelsSearch;
    for (const ECCustomerFiliterConditionPtr &option : options) {
        if (!option->isSelected)
            continue;
        if (dropAll && option->itemId == ECCustomerFiliterListConditionModel::AllItemId)
            continue;
        ids << option->itemId;
    }
    return ids;
}

ECCustomerFiliterViewModel *ECCustomerFiliterSubController::viewModel()
{
    // Made on first use, because setSearchType() needs it before the view is loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerFiliterViewModel>(this);
    return m_viewModel.get();
}

// The type is held twice: m_searchType picks the branches in this class, and the view model has
// its own copy. Change it through here so that the two agree.
void ECCustomerFiliterSubController::setSearchType(qint64 searchType)
{
    m_searchType = searchType;
    viewModel()->searchType = searchType;
}

ECCustomerFiliterBottomView *ECCustomerFiliterSubController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = ECCustomerFiliterBottomView::xibView();
        m_bottomView->setParent(this);
        m_bottomView->setLeftTitle(QStringLiteral("取消"));
        m_bottomView->setRightTitle(QStringLiteral("确认"));
        QPointer<ECCustomerFiliterSubController> self(this);
        m_bottomView->bottomViewBlock = [self](int tag) {
            if (self)
                self->bottomButtonAction(tag);
        };
    }
    return m_bottomView;
}

ECCustomerSubFiliterSectionHeaderView *ECCustomerFiliterSubController::firstSectionHeaderView() const
{
    return m_firstSectionHeaderView;
}

ECCustomerSubFiliterCell *ECCustomerFiliterSubController::rowCell(int row) const
{
    // Asking for a cell before the view is loaded gives null.
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECCustomerSubFiliterCell *>(const_cast<ECCustomerFiliterSubController *>(this)->tableView()->cellForRowAtIndexPath({0, row}));
}

void ECCustomerFiliterSubController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    // The page itself paints no background, so the parent stays visible through the strip beside
    // the panel. The table therefore gets its own white below.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    CFS::setBackground(tableView()->viewport(), CFS::white());
    tableView()->setSeparatorColor(CFS::theme(CFS::kAssistSevenId));
    bottomView()->show();
    // Parks the panel one page width to the right, beyond the edge, until show() slides it in.
    m_shift = width();
    layoutPanel();
}

void ECCustomerFiliterSubController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    layoutPanel();
}

void ECCustomerFiliterSubController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // A closed panel has to follow the width, or widening the page would bring it into view. An
    // open one keeps its shift.
    if (!m_isShow)
        m_shift = width();
    layoutPanel();
}

void ECCustomerFiliterSubController::paintEvent(QPaintEvent *)
{
    if (m_dim <= 0)
        return;
    QColor dim = CFS::hex(CFS::kDimHex);
    // Scales the colour's own alpha instead of replacing it: an alpha of 0.4 at m_dim 0.5 would be
    // painted as 0.2.
    dim.setAlphaF(float(dim.alphaF() * m_dim));
    QPainter painter(this);
    painter.fillRect(rect(), dim);
}

// Places the table and the bar as one panel. With a strip of 60 and a page 400 wide, the panel is
// 340 wide: shift 0 puts it at x 60, shift 400 at x 460, out of sight.
void ECCustomerFiliterSubController::layoutPanel()
{
    // A resize can come before there is anything to place, and going on would create the bar
    // through bottomView().
    if (!isViewLoaded() && !m_bottomView)
        return;
    const int bottom = CFS::bottomInset();
    const int x = CFS::kStripWidth + m_shift;
    const int panel = qMax(0, width() - CFS::kStripWidth);
    const int barTop = height() - CFS::kBottomBarHeight - bottom;
    tableView()->setGeometry(x, 0, panel, qMax(0, barTop));
    bottomView()->setGeometry(x, barTop, panel, CFS::kBottomBarHeight + bottom);
}

// Moves from the current shift and dim to the given ones, so closing during the opening slide
// continues from where the panel is.
void ECCustomerFiliterSubController::slidePanel(int shift, double toDim, int ms, std::function<void()> finished)
{
    // An animation stopped before its end does not emit finished, so the callback of the
    // interrupted slide is not run.
    if (m_slide)
        m_slide->stop();
    const int duration = PZAnimationClock::milliseconds(ms / 1000.0);
    // Without a duration the end state is applied at once; the callback still goes through the
    // clock instead of being called from here.
    if (duration <= 0) {
        m_shift = shift;
        m_dim = toDim;
        layoutPanel();
        update();
        if (finished)
            PZAnimationClock::after(0, this, std::move(finished));
        return;
    }
    // The background darkens (or clears) with the slide, over the same time and curve.
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    slide->setDuration(duration);
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    const int fromShift = m_shift;
    const double fromDim = m_dim;
    connect(slide, &QVariantAnimation::valueChanged, this, [this, fromShift, shift, fromDim, toDim](const QVariant &value) {
        // When closing from shift 0 to 400 and dim 1 to 0, t = 0.25 gives shift 100 and dim 0.75.
        const double t = value.toDouble();
        m_shift = qRound(fromShift + (shift - fromShift) * t);
        m_dim = fromDim + (toDim - fromDim) * t;
        layoutPanel();
        update();
    });
    if (finished)
        connect(slide, &QVariantAnimation::finished, this, std::move(finished));
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECCustomerFiliterSubController::showWithItemModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex,
                                                       bool isLocalData, qint64 searchType)
{
    itemModel = model;
    this->section = section;
    this->itemIndex = itemIndex;
    setSearchType(searchType);
    this->isLocalData = isLocalData;
    // Has to come before the loaders take their tickets with current(), since those tickets decide
    // whether an answer still belongs to this opening.
    m_openingRequests.drop();
    loadViewIfNeeded();
    m_dataListArr.clear();
    // No row of the last opening stays on screen while the options load.
    tableView()->reloadData();
    resetMoreDataView(false);
    // Local data takes precedence: the search type is looked at only when the options have to be
    // loaded.
    if (isLocalData)
        reloadLocalData();
    else if (searchType == ECCustomerFiliterViewModel::CustomerTagsSearch)
        loadDataForTags(true);
    else
        loadSubInfo();
    show();
}

void ECCustomerFiliterSubController::reloadLocalData()
{
    // The options are the item's own: their marks stay on them between openings.
    m_dataListArr = itemModel ? itemModel->subInfo : ECCustomerFiliterConditions();
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < m_dataListArr.size(); ++i) {
        if (m_dataListArr.at(i)->isSelected)
            chosen = i;
    }
    // A local choice is never shown empty: with three unmarked options the first becomes marked.
    // The mark lands on the item's own option, because the list shares its pointers.
    if (chosen < 0 && !m_dataListArr.isEmpty())
        m_dataListArr.first()->isSelected = true;
    tableView()->reloadData();
}

// The answer replaces the whole list. On failure the list stays empty, as showWithItemModel() left
// it.
void ECCustomerFiliterSubController::loadSubInfo()
{
    showLoading();
    QPointer<ECCustomerFiliterSubController> self(this);
    const QNLatestRequest::Ticket opening = m_openingRequests.current();
    viewModel()->queryCustomerConditionSubInfoSuccessBlock(
        [self, opening](const ECCustomerFiliterConditions &list) {
            if (!self || !opening.isLatest())
                return;
            self->hideLoading();
            self->m_dataListArr = list;
            self->tableView()->reloadData();
        },
        [self, opening] {
            if (self && opening.isLatest())
                self->hideLoading();
        });
}

void ECCustomerFiliterSubController::loadDataForTags(bool isFirstPage)
{
    if (isFirstPage)
        showLoading();
    QPointer<ECCustomerFiliterSubController> self(this);
    const QNLatestRequest::Ticket opening = m_openingRequests.current();
    viewModel()->loadDataForTags(
        isFirstPage,
        [self, opening, isFirstPage](bool, const ECCustomerFiliterConditions &list) {
            if (!self || !opening.isLatest())
                return;
            if (isFirstPage)
                self->hideLoading();
            // Pages add up, so the first page relies on showWithItemModel() having emptied the
            // list. With 20 tags shown of 45 there is more to load; at 45 of 45 there is not.
            self->m_dataListArr.append(list);
            // More while fewer tags are shown than the server has.
            const bool more = self->m_dataListArr.size() < self->viewModel()->tagsTotalCount();
            self->tableViewDidFinishTriggerHeader(isFirstPage, true, more);
        },
        [self, opening, isFirstPage] {
            if (!self || !opening.isLatest())
                return;
            if (isFirstPage)
                self->hideLoading();
            self->tableViewDidFinishTriggerHeader(isFirstPage, false);
        });
}

void ECCustomerFiliterSubController::tableViewDidTriggerFooterRefresh()
{
    // Only tags come in pages; the other sources deliver their options in one go.
    if (!isLocalData && m_searchType == ECCustomerFiliterViewModel::CustomerTagsSearch)
        loadDataForTags(false);
}

void ECCustomerFiliterSubController::show()
{
    // If the panel is already open, its contents have been switched by showWithItemModel() and no
    // second slide starts.
    if (m_isShow)
        return;
    m_isShow = true;
    if (QWidget *host = parentWidget())
        setGeometry(host->rect());
    m_shift = width();
    m_dim = 0;
    // Must name QWidget: a plain show() would call this method again and return at the check
    // above, leaving the page hidden.
    QWidget::show();
    raise();
    layoutPanel();
    update();
    // Presses land on the rows, the header and the bar rather than on the page, so the swipe is
    // watched for application-wide while the panel is open.
    qApp->installEventFilter(this);
    slidePanel(0, 1, CFS::kSubSlideMs, {});
}

// Closes without calling selectedSubItemBlock, so no ids are handed back. The header's back button
// and the swipe both end here.
void ECCustomerFiliterSubController::backAction()
{
    subDismiss();
}

void ECCustomerFiliterSubController::subDismiss(std::function<void(bool finished)> completion)
{
    // Cleared at once, while the widget stays visible until the slide ends. From here on the swipe
    // is ignored and show() may open the panel again.
    m_isShow = false;
    qApp->removeEventFilter(this);
    update();
    QPointer<ECCustomerFiliterSubController> self(this);
    slidePanel(width(), 0, CFS::kSubDismissMs, [self, completion] {
        // If the panel was opened again in the meantime, it must not be hidden.
        if (self && !self->m_isShow)
            self->hide();
        if (completion)
            completion(true);
    });
}

// The left button clears the marks and hands back an empty list; the right one hands back the
// marked ids. The block is called before the slide out starts, with the item, section and index
// stored at opening.
void ECCustomerFiliterSubController::bottomButtonAction(int tag)
{
    QVariantList ids;
    if (tag == ECCustomerFiliterBottomView::LeftTag) {
        for (const ECCustomerFiliterConditionPtr &option : std::as_const(m_dataListArr))
            option->isSelected = false;
        tableView()->reloadData();
    } else if (tag == ECCustomerFiliterBottomView::RightTag) {
        ids = selectedItemIds(m_dataListArr, isLocalData, m_searchType);
        QNLog(QStringLiteral("itemIds: %1").arg(QString::fromUtf8(QJsonDocument::fromVariant(ids).toJson(QJsonDocument::Compact))));
    }
    if (selectedSubItemBlock)
        selectedSubItemBlock(itemModel, section, itemIndex, ids);
    subDismiss();
}

// Counts the AllItemId entry too, unlike selectedItemIds(): with only that entry marked the header
// shows 1 while the ids handed back can be empty.
qint64 ECCustomerFiliterSubController::selectedCount() const
{
    qint64 count = 0;
    for (const ECCustomerFiliterConditionPtr &option : m_dataListArr)
        count += option->isSelected ? 1 : 0;
    return count;
}

int ECCustomerFiliterSubController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataListArr.size());
}

QNTableViewCell *ECCustomerFiliterSubController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerSubFiliterCell>(tableView);
    cell->isLocalData = isLocalData;
    if (indexPath.row >= 0 && indexPath.row < m_dataListArr.size())
        cell->setBaseModel(m_dataListArr.at(indexPath.row));
    return cell;
}

double ECCustomerFiliterSubController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return CFS::kSubRowHeight;
}

double ECCustomerFiliterSubController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // The table starts at the very top of the page, so the header also has to cover the status
    // bar's height.
    return CFS::kSubHeaderHeight + CFS::statusBarHeight();
}

double ECCustomerFiliterSubController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return CFS::kFooterHeight;
}

QWidget *ECCustomerFiliterSubController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECCustomerSubFiliterSectionHeaderView(CFS::statusBarHeight());
    header->setTitle(itemModel ? itemModel->title : QString());
    // Remembered so that a row tap can update the number shown in it.
    if (section == 0) {
        header->setCount(selectedCount());
        m_firstSectionHeaderView = header;
    }
    QPointer<ECCustomerFiliterSubController> self(this);
    header->backBlock = [self] {
        if (self)
            self->backAction();
    };
    return header;
}

QWidget *ECCustomerFiliterSubController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

void ECCustomerFiliterSubController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(tableView, indexPath);
    // The marks must change before the reload and the count, which both read them. The row needs
    // no check here, as setSelectedStatus() ignores one out of range.
    setSelectedStatus(m_dataListArr, indexPath.row, isLocalData);
    tableView->reloadData();
    if (m_firstSectionHeaderView)
        m_firstSectionHeaderView->setCount(selectedCount());
}

// Closes the panel on a swipe to the right. If kSwipeDistance were 50, a move of 80 right and 30
// down would close it; 80 right and 90 down would not, being more vertical than horizontal.
bool ECCustomerFiliterSubController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // An application-wide filter also sees events sent to objects that are not widgets, so the
    // type is checked before the cast.
    if (m_isShow && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == this || isAncestorOf(widget)) {
            // Global coordinates, because press and release can arrive at different widgets.
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                m_pressAt = at;
            } else if (at != m_pressAt) {
                const QPoint delta = at - m_pressAt;
                m_pressAt = at; // a release passed on to the parents counts once
                if (delta.x() >= CFS::kSwipeDistance && std::abs(delta.y()) < delta.x()) {
                    backAction();
                    // Consumes the release, so the widget under the pointer does not also act on
                    // it as a tap.
                    return true;
                }
            }
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

#include "moc_ECCustomerFiliterSubController.cpp"
