/*
 * Fills a two-section activity table from two requests, one per trade channel, and redraws it when
 * both have been answered. A header refresh raises both waiting flags before sending; success and
 * failure alike end in hiddenLoad(), which lowers one flag and finishes the refresh once neither
 * is up. A non-empty section keeps row 0 for its title, so activity n sits in row n + 1, a shift
 * that the row count, the cells and the taps must share. The event filter turns the release of a
 * drag into a scroll offset for the tab container.
 */
#include "ECNRGoodsMarketActivitiesListController.h"

#include "ECNRGoodsMarketingActivitiesPosterShareController.h"
#include "ECNRGoodsMarketingActivitiesShareController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailStyle.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsMarketingActivitiesCell.h"
#include "QNBasePageController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace nrActivityPageStyle = ECNRGoodsDetailStyle;
using nrActivities = ECNRGoodsMarketingActivitiesViewModel;
} // namespace

ECNRGoodsMarketActivitiesListController::ECNRGoodsMarketActivitiesListController(QWidget *parent)
    : ECNRGoodsMarketActivitiesListController(1, parent)
{
}

ECNRGoodsMarketActivitiesListController::ECNRGoodsMarketActivitiesListController(int style, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    Q_UNUSED(style);
    setObjectName(QStringLiteral("ECNRGoodsMarketActivitiesListController"));
}

ECNRGoodsMarketActivitiesListController::~ECNRGoodsMarketActivitiesListController() = default;

ECNRGoodsMarketingActivitiesViewModel *ECNRGoodsMarketActivitiesListController::viewModel()
{
    // Made on first use, so viewDidLoad() can set goodsId on it before the base starts the
    // refresh.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsMarketingActivitiesViewModel>(this);
    return m_viewModel.get();
}

void ECNRGoodsMarketActivitiesListController::viewDidLoad()
{
    // The base starts the refresh while it loads, and the refresh sends at once: the goods and
    // the share permission are taken from the detail page first, so the first requests carry them.
    if (m_pageManage && m_pageManage->goodDetail()) {
        // Without a container or its detail page this is skipped: the view model keeps its own
        // goodsId and showArrow stays false by default, which also turns off the taps.
        viewModel()->goodsId = m_pageManage->goodDetail()->goodsId;
        showArrow = m_pageManage->goodDetail()->canShare();
    }
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setRowHeight(nrActivityPageStyle::kActivityRowEstimate);
    nrActivityPageStyle::setBackground(table, nrActivityPageStyle::theme(nrActivityPageStyle::kAssistSexId));
    // The release of a drag is the fling: its offset (below the top when pulled down) decides.
    table->viewport()->installEventFilter(this);
    // Qt delivers mouse events over the content to the viewport, so a filter on the table alone
    // would miss them.
    table->installEventFilter(this);
    QNBaseGeneralTableController::viewDidLoad();
}

// Empty, so the base's own footer set-up does not run; this page has no further page to ask for.
void ECNRGoodsMarketActivitiesListController::setRefreshFooter() {}

void ECNRGoodsMarketActivitiesListController::tableViewDidTriggerHeaderRefresh()
{
    // Both flags go up before either request is sent. Were the second raised later, an immediate
    // first answer would find no flag left and redraw the table with the other section still old.
    isOnlineRequset = true;
    isOfflineRequset = true;
    loadDataType(nrActivities::ChannelOnline);
    loadDataType(nrActivities::ChannelOffline);
}

void ECNRGoodsMarketActivitiesListController::loadDataType(quint64 channel)
{
    // tradeChannel is one field shared by both requests, and the second call overwrites it right
    // after the first. The callbacks therefore capture their own channel instead of reading the
    // field when the answer comes.
    viewModel()->tradeChannel = channel;
    QPointer<ECNRGoodsMarketActivitiesListController> self(this);
    viewModel()->queryGoodsDetailSuccessBlock(
        [self, channel](const QJsonValue &) {
            if (self)
                self->hiddenLoad(channel);
        },
        [self, channel](const QString &message) {
            if (!self)
                return;
            // A failure counts as an answer too. Otherwise its flag would stay up, the refresh
            // header would keep turning and the other section's new rows would not be drawn.
            self->hiddenLoad(channel);
            if (!message.isEmpty())
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECNRGoodsMarketActivitiesListController::hiddenLoad(quint64 channel)
{
    if (channel == nrActivities::ChannelOnline)
        isOnlineRequset = false;
    else
        isOfflineRequset = false;
    // When the online answer comes first, isOfflineRequset is still true and the method stops
    // here; the offline answer then clears the last flag and goes on to the redraw. The reverse
    // order works the same way.
    if (isOnlineRequset || isOfflineRequset)
        return;
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->endRefreshing();
    ++m_reloadCount;
    tableView()->reloadData();
}

int ECNRGoodsMarketActivitiesListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The extra row is the section's title: 3 activities give 4 rows, and none gives 0, so a title
    // does not stand alone.
    const qsizetype count = viewModel()->activitiesOfSection(section).size();
    return count == 0 ? 0 : int(count + 1);
}

QNTableViewCell *ECNRGoodsMarketActivitiesListController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                          const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECNRGoodsMarketingActivitiesCell>(tableView);
    const QList<ECNRGoodsMarketingActivitiesListModel> activities = viewModel()->activitiesOfSection(indexPath.section);
    if (indexPath.row == 0) {
        cell->setIsFirst(true);
        cell->setFirstTitle(indexPath.section == 0 ? QStringLiteral("线上营销") : QStringLiteral("线下营销"));
    } else {
        cell->setIsFirst(false);
        const qsizetype index = indexPath.row - 1;
        // The list is read anew for each cell, so a row past the end of a list that has since
        // become shorter gets no model instead of an index out of range.
        if (index < activities.size())
            cell->setBaseModel(std::make_shared<ECNRGoodsMarketingActivitiesListModel>(activities.at(index)));
        cell->setShowArrow(showArrow);
    }
    // The title's shift makes the last row equal to the count: with 3 activities that is row 3,
    // holding index 2.
    cell->setIsLast(indexPath.row == activities.size());
    return cell;
}

double ECNRGoodsMarketActivitiesListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return nrActivityPageStyle::kActivityRowEstimate;
}

double ECNRGoodsMarketActivitiesListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return nrActivityPageStyle::kActivityHeaderHeight;
}

double ECNRGoodsMarketActivitiesListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.01;
}

QWidget *ECNRGoodsMarketActivitiesListController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    // Made without a parent, so whoever receives the header has to take ownership of it.
    auto *header = new QWidget;
    header->resize(int(QNBasePageController::screenWidth()), nrActivityPageStyle::kActivityHeaderHeight);
    nrActivityPageStyle::setBackground(header, nrActivityPageStyle::theme(nrActivityPageStyle::kAssistSexId));
    return header;
}

QWidget *ECNRGoodsMarketActivitiesListController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECNRGoodsMarketActivitiesListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Row 0 is the title and opens nothing. Without sharing permission the rows show no arrow, and
    // their taps are ignored as well.
    if (indexPath.row == 0 || !showArrow)
        return;
    const QList<ECNRGoodsMarketingActivitiesListModel> activities = viewModel()->activitiesOfSection(indexPath.section);
    // Undoes the title's shift: a tap on row 2 means index 1, the section's second activity.
    const qsizetype index = indexPath.row - 1;
    if (index < 0 || index >= activities.size())
        return;
    // Refers into the local list above, which lives until the method returns; args takes the
    // values it needs from it.
    const ECNRGoodsMarketingActivitiesListModel &activity = activities.at(index);
    const ECNRActivityPosterController::Args args{activity.activityId, int(activity.activityType),
                                                  int(activity.activityLevel), viewModel()->goodsId, store};
    // From the activity page (inside the detail's tab container) onto the detail page's stack.
    if (activity.activityLevel == ECNRGoodsMarketingActivitiesListModel::LevelShare)
        ECNRGoodsMarketingActivitiesShareController::open(this, args);
    else if (activity.activityLevel == ECNRGoodsMarketingActivitiesListModel::LevelPoster)
        ECNRGoodsMarketingActivitiesPosterShareController::open(this, args);
}

void ECNRGoodsMarketActivitiesListController::scrollViewWillBeginDragging(QNTableView *tableView)
{
    // Tells the release in eventFilter() that a drag took place; a plain click leaves it false and
    // reports no offset.
    m_dragged = true;
    if (m_pageManage)
        m_pageManage->scrollViewHasScroll(tableView);
}

bool ECNRGoodsMarketActivitiesListController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Global coordinates, because the filter serves two widgets with different local origins
        // and the table itself may move during the drag.
        m_pressY = mouse->globalPosition().toPoint().y();
        m_pressOffset = tableView()->verticalScrollBar()->value();
        m_dragged = false;
    } else if (event->type() == QEvent::MouseButtonRelease && m_dragged) {
        // Cleared first, so one release seen on both the viewport and the table is reported once.
        m_dragged = false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Where the content would stand had it followed the finger (negative past the top).
        const int y = m_pressOffset - (mouse->globalPosition().toPoint().y() - m_pressY);
        // Pressed at 300 with offset 0 and released at 380, y is 0 - 80 = -80, a pull of 80 past
        // the top. Pressed at 300 with offset 40 and released at 250, y is 40 + 50 = 90.
        if (m_pageManage)
            m_pageManage->scrollViewHasScrollOffset(y);
    }
    // The filter only watches; whether the event is consumed is left to the base.
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

ECNRGoodsMarketActivitiesListController::Args ECNRGoodsMarketActivitiesListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("pageManage", args.pageManage);
    // Entered by name: the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsMarketActivitiesListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsMarketActivitiesListController::setArgs(const Args &args)
{
    // An empty optional keeps the present container, while a filled one holding a null pointer
    // clears it.
    if (args.pageManage)
        setPageManage(*args.pageManage);
    if (args.store)
        store = *args.store;
}

#include "moc_ECNRGoodsMarketActivitiesListController.cpp"
