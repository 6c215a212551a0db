/*
 * Fetches stored network-log records in batches and shows them in a table. A load runs from the
 * refresh header or footer through refreshData to the log manager, waits on a timer and ends in
 * queryDataFinished, which replaces or extends m_dataList and sets the footer's state. The table
 * callbacks read m_dataList, so its size is both the row count and the offset of the next load.
 * Clearing the log ends in queryDataFinished too, while switching the filter starts a new refresh.
 * Callbacks hold the page through a QPointer, as they may run after it is gone.
 */
#include "PZNetworkLogListViewController.h"

#include "PZNetworkLogDetailViewController.h"
#include "PZNetworkLogStyle.h"
#include "QNAlertController.h"
#include "PZNetworkLogTableViewCell.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "UIButton_Block.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kNetworkLogPageSize = 10;
constexpr int kNetworkLogApplyDelayMs = 700;
const QString kNetworkLogCellId = QStringLiteral("PZNetworkLogTableViewCell");

QNButton *networkLogBarButton(const QString &imageName, std::function<void(QAbstractButton *)> action)
{
    auto *button = new QNButton;
    button->setImage(QNImageAsset::imageNamed(imageName), QNControlState::Normal);
    button->resize(40, 40);
    button->setFixedSize(40, 40);
    UIButton_Block::setActionBlock(button, std::move(action));
    return button;
}
} // namespace

PZNetworkLogListViewController::PZNetworkLogListViewController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

void PZNetworkLogListViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("网络日志列表"));
    m_filterType = PZNetworkLogManager::All;
    // A child widget paints its palette's Window colour only with auto-fill on, so the page colour
    // below depends on this.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, pz_colorWithHexString(QLatin1String(PZNetworkLogStyle::kPage)));
    setPalette(palette);
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    // Fewer than two pages on the stack means this page is the navigation's root, so it gets a
    // button that dismisses the whole navigation.
    if (navigation && navigation->viewControllers().size() < 2) {
        QPointer<PZNetworkLogListViewController> self(this);
        auto *stop = networkLogBarButton(QStringLiteral("PZNetworkLog_Stop_Icon"), [self](QAbstractButton *) {
            if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
                nav->pushDismiss();
        });
        stop->setObjectName(QStringLiteral("PZNetworkLogStop"));
        QNNavigationViewController::setLeftBarButtonItem(this, new QNBarButtonItem(stop, this));
    }
    setUpRightBarButtonItems();
    tableView()->setSeparatorColor(Qt::transparent);
    QPointer<PZNetworkLogListViewController> self(this);
    tableView()->setRefreshHeader(new QNRefreshHeader([self] {
        if (self)
            self->refreshData(true);
    }));
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->refreshData(false);
    });
    tableView()->setRefreshFooter(footer);
    // Hidden until queryDataFinished shows it, so no further load can be pulled before the first
    // result is in.
    footer->setRefreshHidden(true);
    // The first load starts here, through the header's callback; both refresh controls must be in
    // place by now.
    tableView()->refreshHeader()->beginRefreshing();
}

QString PZNetworkLogListViewController::filterImageName() const
{
    return m_filterType != PZNetworkLogManager::All ? QStringLiteral("PZNetworkLog_Failed_Icon")
                                                    : QStringLiteral("PZNetworkLog_UnFailed_Icon");
}

// Builds both buttons anew on every call, because a button gets its picture and action when it is
// made. m_filterType must hold its new value before this runs.
void PZNetworkLogListViewController::setUpRightBarButtonItems()
{
    QPointer<PZNetworkLogListViewController> self(this);
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // From the outer edge inwards: clear, then the filter.
    refreshFilterItem();
    // refreshFilterItem has just replaced m_filterButton, so the pointer added here is the new
    // button.
    layout->addWidget(m_filterButton);
    m_clearButton = networkLogBarButton(QStringLiteral("PZNetworkLog_Clear_Icon"), [self](QAbstractButton *) {
        if (self)
            self->clearClick();
    });
    m_clearButton->setObjectName(QStringLiteral("PZNetworkLogClear"));
    layout->addWidget(m_clearButton);
    // Two 40-wide buttons with no margins or spacing fill the 80 exactly.
    bar->resize(80, 40);
    QNNavigationViewController::setRightBarButtonItem(this, new QNBarButtonItem(bar, this));
}

void PZNetworkLogListViewController::refreshFilterItem()
{
    QPointer<PZNetworkLogListViewController> self(this);
    m_filterButton = networkLogBarButton(filterImageName(), [self](QAbstractButton *) {
        if (self)
            self->filterSwitch();
    });
    m_filterButton->setObjectName(QStringLiteral("PZNetworkLogFilter"));
    m_filterButton->setProperty("imageName", filterImageName());
}

// A refresh asks from offset 0; otherwise the rows already held are skipped: with 20 in m_dataList
// the request covers the records at offsets 20 to 29.
void PZNetworkLogListViewController::refreshData(bool refresh)
{
    const qint64 offset = refresh ? 0 : m_dataList.size();
    QPointer<PZNetworkLogListViewController> self(this);
    PZNetworkLogManager::loadDataListWithOffset(
        offset, kNetworkLogPageSize, m_filterType, this,
        [self, refresh](const std::optional<QList<PZNetworkLogModel>> &list, bool haveMore) {
            // The inner lambda copies the list, because the reference passed to the callback need
            // not outlive it. With the page as the timer's context, its destruction cancels a
            // pending result.
            QTimer::singleShot(kNetworkLogApplyDelayMs, self, [self, refresh, list, haveMore] {
                if (self)
                    self->queryDataFinished(refresh, list, haveMore);
            });
        });
}

// Puts a finished load on screen. A list without a value counts as empty: a refresh then clears
// the table, while a further load leaves the rows as they were. Example: 10 rows shown and 10 more
// appended give 20, which becomes the next offset.
void PZNetworkLogListViewController::queryDataFinished(bool refresh, const std::optional<QList<PZNetworkLogModel>> &list,
                                                       bool haveMore)
{
    QNRefreshFooter *footer = tableView()->refreshFooter();
    const QList<PZNetworkLogModel> rows = list.value_or(QList<PZNetworkLogModel>());
    if (refresh) {
        footer->resetNoMoreData();
        m_dataList = rows;
        // The data is assigned before the reload, since the table asks back for row counts,
        // heights and cells from m_dataList.
        tableView()->reloadData();
        footer->setRefreshHidden(false);
        if (haveMore)
            footer->resetNoMoreData();
        else
            footer->endRefreshingWithNoMoreData();
        tableView()->refreshHeader()->endRefreshing();
        return;
    }
    m_dataList.append(rows);
    tableView()->reloadData();
    footer->setRefreshHidden(false);
    if (haveMore)
        footer->endRefreshing();
    else
        footer->endRefreshingWithNoMoreData();
}

void PZNetworkLogListViewController::clearClick()
{
    QPointer<PZNetworkLogListViewController> self(this);
    // Completion is handled as a refresh that found nothing and has no more to come: this empties
    // the table and puts the footer in its no-more-data state without asking the store again.
    PZNetworkLogManager::clearNetWorkLogcomplete([self] {
        if (!self)
            return;
        self->queryDataFinished(true, std::nullopt, false);
        self->showClearAlert();
    });
}

void PZNetworkLogListViewController::showClearAlert()
{
    QNAlertController::showPassing(QStringLiteral("清空成功"), this, 1000);
}

// The type changes before the bar is rebuilt and the refresh begins, because the new button's
// picture and the query both read m_filterType.
void PZNetworkLogListViewController::filterSwitch()
{
    tableView()->setContentOffsetY(0, true);
    m_filterType = m_filterType == PZNetworkLogManager::All ? PZNetworkLogManager::Failed : PZNetworkLogManager::All;
    setUpRightBarButtonItems();
    tableView()->refreshHeader()->beginRefreshing();
}

// One hidden cell, made on first use, measures rows for the height callback. It never enters the
// table's reuse pool, and as a child of the page it is deleted with it.
PZNetworkLogTableViewCell *PZNetworkLogListViewController::sizingCell()
{
    if (!m_cell) {
        m_cell = new PZNetworkLogTableViewCell(QStringLiteral("textCell"));
        m_cell->setParent(this);
        m_cell->hide();
    }
    return m_cell;
}

int PZNetworkLogListViewController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

QNTableViewCell *PZNetworkLogListViewController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = static_cast<PZNetworkLogTableViewCell *>(table->dequeueReusableCellWithIdentifier(kNetworkLogCellId));
    if (!cell)
        cell = new PZNetworkLogTableViewCell(kNetworkLogCellId);
    // A row outside the list yields a cell without a new model, matching the height of 0 given for
    // such a row below.
    if (indexPath.row >= 0 && indexPath.row < m_dataList.size())
        cell->setModel(m_dataList.at(indexPath.row));
    return cell;
}

double PZNetworkLogListViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataList.size())
        return 0;
    // The cell must be filled first, as heightForWidth measures the texts its labels hold at that
    // moment.
    sizingCell()->setModel(m_dataList.at(indexPath.row));
    // Before the table has a width, the page's own width stands in.
    return sizingCell()->heightForWidth(table->width() > 0 ? table->width() : width());
}

void PZNetworkLogListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= m_dataList.size())
        return;
    PZNetworkLogDetailViewController::Args args;
    // The record is copied into the arguments, so a later refresh or clear of m_dataList does not
    // change what the detail page shows.
    args.model = m_dataList.at(indexPath.row);
    PZNetworkLogDetailViewController::open(this, args);
}

#include "moc_PZNetworkLogListViewController.cpp"
