/*
 * Runs one status tab of the order list, where a table section stands for an order and its rows
 * for the goods lines. pVerificationType ties the parts together: it goes to the view model before
 * the first load, picks the tab title and the header's time, and decides whether a reported change
 * concerns this tab. Taps on header, row or footer meet in tableViewDidSelectSecion(), while
 * footer operations go through the operation view model. A change reported to operationCallback()
 * makes reloadOrder() fetch that order alone and then replace or remove it.
 */
#include "ECPVerificationListController.h"

#include "ECOrderDetailController.h"
#include "ECPVericationGoodsCell.h"
#include "ECPVerificationListHeader.h"
#include "ECPVerificationListPageController.h"
#include "QNJumpVCViewModel.h"
#include "QNTableView.h"

#include <QColor>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr double kPVListHeaderHeight = 60;
} // namespace

ECPVerificationListController::ECPVerificationListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECPVerificationListController::~ECPVerificationListController() = default;

ECPVerificationListViewModel *ECPVerificationListController::viewModel()
{
    // Created on first use and owned by the page, so callers may ask for it at any time and get
    // the same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPVerificationListViewModel>(this);
    return m_viewModel.get();
}

ECPVersionOpListViewModel *ECPVerificationListController::opListViewModel()
{
    // Made when the first footer operation needs it; a tab on which no operation is tapped never
    // builds one.
    if (!m_opListViewModel)
        m_opListViewModel = QNBaseViewModel::viewModelWithVC<ECPVersionOpListViewModel>(this);
    return m_opListViewModel.get();
}

// The tab type is copied to the view model once, here, so it has to be set on the page before the
// view loads.
void ECPVerificationListController::viewDidLoad()
{
    // Before the base starts the first refresh, so its request carries the tab type.
    viewModel()->pVerificationType = pVerificationType;
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECPVerificationListController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    // The base has finished its own handling by now. Without a reload the title keeps the count it
    // had.
    if (reload)
        upMenuTitle();
}

void ECPVerificationListController::upMenuTitle()
{
    if (!pageController)
        return;
    // Index 0 is the stock-up tab and index 1 the verification tab, and they must match the order
    // of tabs in the page controller. Any other type returns before a title is sent, so index -1
    // never gets out.
    QString title;
    int index = -1;
    if (pVerificationType == ECPVerificationListViewModel::AwaitingVerification) {
        title = QStringLiteral("待核销");
        index = 1;
    } else if (pVerificationType == ECPVerificationListViewModel::AwaitingStockUp) {
        title = QStringLiteral("待备货");
        index = 0;
    } else {
        return;
    }
    // A count of 12 gives "待核销(12)". A count of 0 sends the bare title, which also clears a number
    // left from an earlier load.
    if (viewModel()->totalCount > 0)
        title = QStringLiteral("%1(%2)").arg(title).arg(viewModel()->totalCount);
    pageController->updateTitle(index, title);
}

QString ECPVerificationListController::headerTimeText(const ECPVerificationListModel &order) const
{
    // Each tab shows the time of the step that brought the order there; an unknown type gives an
    // empty line.
    switch (pVerificationType) {
    case ECPVerificationListViewModel::AwaitingVerification:
        return QStringLiteral("备货时间:%1").arg(order.deliveryTime());
    case ECPVerificationListViewModel::AwaitingStockUp:
        return QStringLiteral("下单时间:%1").arg(order.createTime());
    case ECPVerificationListViewModel::Verified:
        return QStringLiteral("核销时间:%1").arg(order.confirmReceivedTime());
    default:
        return QString();
    }
}

// --- table

int ECPVerificationListController::numberOfSectionsInTableView(QNTableView *)
{
    // One section per order, so a section number is also the index in dataList(). reloadOrder()
    // relies on this when it edits the list.
    return int(viewModel()->dataList().size());
}

int ECPVerificationListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECPVerificationListModelPtr order = viewModel()->orderAt(section);
    // An index with no order behind it gives 0 rows, so the table asks for no cells there.
    return order ? int(order->itemList.size()) : 0;
}

QNTableViewCell *ECPVerificationListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECPVericationGoodsCell *>(
        table->dequeueReusableCellWithIdentifier(QString::fromLatin1(ECPVericationGoodsCell::kReuseIdentifier)));
    if (!cell)
        cell = new ECPVericationGoodsCell;
    cell->isPVericationList = true;
    cell->currencySign = store.currencySign;
    const ECPVerificationListModelPtr order = viewModel()->orderAt(indexPath.section);
    const qint64 lines = order ? order->itemList.size() : 0;
    cell->indexPath(indexPath, lines);
    // The row is checked against the goods lines because at() requires a valid index. With 3
    // lines, rows 0 to 2 are filled; row 3 would get a cell without a line.
    if (order && indexPath.row >= 0 && indexPath.row < lines)
        cell->setBaseModel(order->itemList.at(indexPath.row));
    return cell;
}

double ECPVerificationListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return viewModel()->heightForRowAtIndexPath(indexPath);
}

double ECPVerificationListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kPVListHeaderHeight;
}

double ECPVerificationListController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    const ECPVerificationListModelPtr order = viewModel()->orderAt(section);
    // The height depends on whether the order has operations, so a reloaded order whose operations
    // changed needs the table laid out again. A section without an order gets the lower height.
    return order && !order->operationList.isEmpty() ? ECPVerificationListFooter::kHeightWithOperations
                                                    : ECPVerificationListFooter::kHeightWithoutOperations;
}

QWidget *ECPVerificationListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    const ECPVerificationListModelPtr order = viewModel()->orderAt(section);
    if (!order)
        return nullptr;
    auto *header = new ECPVerificationListHeader;
    header->setSection(section);
    header->setTime(headerTimeText(*order));
    header->setStateDes(order->orderStatusName);
    QPointer<ECPVerificationListController> self(this);
    // The header hands back the section stored by setSection(), and the order is looked up at the
    // time of the tap. The QPointer covers a header that outlives the page.
    header->setTapCallback([self](qint64 tapped) {
        if (self)
            self->tableViewDidSelectSecion(tapped);
    });
    return header;
}

QWidget *ECPVerificationListController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    const ECPVerificationListModelPtr order = viewModel()->orderAt(section);
    if (!order)
        return nullptr;
    auto *footer = ECPVerificationListFooter::xibView();
    footer->setSection(section);
    footer->currencySign = store.currencySign;
    footer->setDelegate(this, this);
    footer->setListModel(order);
    return footer;
}

void ECPVerificationListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // The row number is dropped on purpose of the lookup: every goods line of a card opens the
    // same order.
    tableViewDidSelectSecion(indexPath.section);
}

void ECPVerificationListController::tableViewDidSelectSecion(qint64 section)
{
    const ECPVerificationListModelPtr order = viewModel()->orderAt(section);
    if (!order)
        return;
    // The page's own store is passed on, so the detail works for the same store as the list it was
    // opened from.
    ECOrderDetailController::open(this, {.orderNo = order->orderNo, .showOpBtns = false, .store = store});
}

void ECPVerificationListController::clickFooterBtns(ECPVerificationListFooter *, const ECPVerificationListModelPtr &model,
                                                    qint64 section, const std::optional<ECOrderOpListModel> &opModel)
{
    // A footer tap that names no operation counts as a tap on the card and opens the detail.
    if (!opModel) {
        tableViewDidSelectSecion(section);
        return;
    }
    ECPVersionOpListViewModel *operations = opListViewModel();
    // Set before every operation, so the operation view model works with the type of the tab the
    // tap came from.
    operations->filterType = pVerificationType;
    QPointer<ECPVerificationListController> self(this);
    operations->opAction(*opModel, model, section,
                         [self](quint64 actionType, const QString &vcName, const QVariantMap &params,
                                const ECOrderOpListModel &) {
                             // PushPage is the one action type answered here, by opening the named
                             // page with the given parameters; other types pass through this
                             // callback without effect.
                             if (self && actionType == ECPVersionOpListViewModel::PushPage)
                                 QNJumpVCViewModel::viewController(self, vcName, params);
                         });
}

void ECPVerificationListController::operationCallback(const QVariantMap &params)
{
    const QVariant reported = params.value(QStringLiteral("filterType"));
    // The missing value is tested separately, because toInt() would turn it into 0, which equals
    // the default pVerificationType. A report for another tab is dropped here.
    if (!reported.isValid() || reported.isNull() || quint64(reported.toInt()) != pVerificationType)
        return;
    // The list may have been refreshed or paged since the operation began: the order is found
    // again by its number, and a number it no longer shows is ignored.
    QString orderNo = params.value(QStringLiteral("orderNo")).toString();
    // Without a number the order is taken from the reported position, which is right only as long
    // as the list has not moved since.
    if (orderNo.isEmpty()) {
        const QNIndexPath indexPath = params.value(QStringLiteral("indexPath")).value<QNIndexPath>();
        if (const ECPVerificationListModelPtr order = viewModel()->orderAt(indexPath.section))
            orderNo = order->orderNo;
    }
    if (viewModel()->sectionOfOrder(orderNo) < 0)
        return;
    reloadOrder(orderNo);
}

void ECPVerificationListController::reloadOrder(const QString &orderNo)
{
    showLoading();
    // The request takes its order number from this field, so it has to be set before the call
    // below.
    viewModel()->orderNo = orderNo;
    QPointer<ECPVerificationListController> self(this);
    viewModel()->orderSingleInfoSuccessBlock(
        [self, orderNo](const ECPVerificationListModelPtr &reloaded) {
            if (!self)
                return;
            self->hideLoading();
            // Looked up again because the list may have changed while the request was running; a
            // section remembered from before could now point at another order. A negative result
            // means the order is gone and nothing is replaced.
            const qsizetype section = self->viewModel()->sectionOfOrder(orderNo);
            if (section < 0)
                return;
            // A reference, so the changes below act on the view model's own list and not on a
            // copy.
            QList<QNBaseModelPtr> &list = self->viewModel()->dataList();
            const ECPVerificationListModelPtr old = self->viewModel()->orderAt(section);
            // The status decides. For an order in section 3, an equal status swaps the new data
            // into place 3; a different one removes it, and the former section 4 moves up to 3.
            // Since sections can shift, the whole table is reloaded afterwards.
            if (reloaded->orderStatus == old->orderStatus)
                list[section] = reloaded;
            else
                list.removeAt(section); // the order has left this tab
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            // On failure the list stays as it was; just the loading sign is taken away.
            if (self)
                self->hideLoading();
        });
}

ECPVerificationListController::Args ECPVerificationListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("pVerificationType", args.pVerificationType);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Reports the keys that were recognised, for callers that want to know; nullptr skips this.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVerificationListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPVerificationListController::setArgs(const Args &args)
{
    // A field left empty keeps the current value. Call this before the view loads, since
    // viewDidLoad() hands the type to the view model.
    if (args.store)
        store = *args.store;
    if (args.pVerificationType)
        pVerificationType = *args.pVerificationType;
}

#include "moc_ECPVerificationListController.cpp"
