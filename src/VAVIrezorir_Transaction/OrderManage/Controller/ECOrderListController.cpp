/*
 * Lists orders as a table: one section per order, one row per goods line, with the order's header
 * above and its operations footer below. The filter view model holds the orders; viewDidLoad and
 * filtrateReloadData copy the page's conditions into it and start the load. A footer tap goes
 * through runOperation to the dispatcher, which answers with a page to open or a confirmed
 * operation that this class sends itself. After a successful operation, or a report from another
 * page, a single order is read again and replaced in the list or removed from it. Callbacks hold
 * the page through QPointer and find the order again by its number, since page and positions can
 * change before an answer comes.
 */
#include "ECOrderListController.h"

#include "ECOrderDetailController.h"

#include "ECCancleLogisticsViewModel.h"
#include "ECGoodsCell.h"
#include "ECGoodsCellViewModel.h"
#include "ECOrderCommomOpViewModel.h"
#include "ECOrderOpBtnListViewModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECOrderSingliInfoViewModel.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECTSTableSections.h"
#include "QNAlertView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Goods of this type are measured with a cell of their own; other types share the cell built for
// type 0.
constexpr qint64 kOrderListVirtualGoods = 3;
constexpr double kOrderListToastSeconds = 2;
// The operations the dispatcher reports as confirmed that the list sends itself.
constexpr qint64 kOrderListSelfPickupVerification = 15;
constexpr qint64 kOrderListNoDeliveryHandover = 18;
constexpr qint64 kOrderListCancelLogistics = 21;
constexpr qint64 kOrderListSweepCodeVerification = 29;
// Section views are recycled under these names, like the goods cells.
const QString kOrderListHeaderReuse = QStringLiteral("ECOrderListHeaderView");
const QString kOrderListFooterReuse = QStringLiteral("ECOrderListFooterView");
} // namespace

ECOrderListController::ECOrderListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

// Defined here, where the included headers make the view model types complete, as unique_ptr needs
// in order to delete them.
ECOrderListController::~ECOrderListController() = default;

ECOrderFilterViewModel *ECOrderListController::viewModel()
{
    // Created on first use, which may be before the view loads, because setArgs calls this too.
    // The store is copied in at creation, so a later change of m_store has to be passed on
    // separately, as setArgs does.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderFilterViewModel>(this);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

ECOrderCommomOpViewModel *ECOrderListController::commonOpViewModel()
{
    if (!m_commonOpViewModel)
        m_commonOpViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
    return m_commonOpViewModel.get();
}

ECOrderOpBtnListViewModel *ECOrderListController::opListBtnViewModel()
{
    if (!m_opListBtnViewModel)
        m_opListBtnViewModel = QNBaseViewModel::viewModelWithVC<ECOrderOpBtnListViewModel>(this);
    return m_opListBtnViewModel.get();
}

ECCancleLogisticsViewModel *ECOrderListController::cancleLogisticsViewModel()
{
    if (!m_cancleLogisticsViewModel)
        m_cancleLogisticsViewModel = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
    return m_cancleLogisticsViewModel.get();
}

ECSweepCodeBuyViewModel *ECOrderListController::sweepCodeViewModel()
{
    if (!m_sweepCodeViewModel)
        m_sweepCodeViewModel = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
    return m_sweepCodeViewModel.get();
}

// The page keeps one shared object: what a caller changes in it is what filtrateReloadData hands
// to the view model at the next load.
ECOrderManageTypesModelPtr ECOrderListController::orderManageTypesModel()
{
    if (!m_orderManageTypesModel)
        m_orderManageTypesModel = std::make_shared<ECOrderManageTypesModel>();
    return m_orderManageTypesModel;
}

void ECOrderListController::viewDidLoad()
{
    // The base installs the refresh controls; its automatic first refresh is switched off here.
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    ECOrderFilterViewModel *model = viewModel();
    // The customer's order page loads itself at the end of this method. Otherwise nothing is
    // requested here, and the first load comes through filtrateReloadData.
    if (isCustomerOrders()) {
        setWindowTitle(QStringLiteral("客户订单"));
        model->wid = wid;
    }
    if (!guiderWid.isEmpty())
        model->guiderWid = guiderWid;
    // This is where filterType, wid and guiderWid reach the view model; filtrateReloadData does
    // not copy them, so they have to be set before the view loads.
    model->filterType = filterType;
    // Only now, with every field in place, so the first request carries them all.
    if (isCustomerOrders()) {
        if (QNRefreshHeader *header = tableView()->refreshHeader())
            header->beginRefreshing();
    }
}

// Empty, so that no request goes out before the conditions are in place; viewDidLoad or
// filtrateReloadData starts the first load instead.
void ECOrderListController::tableHeaderBeginRefreshing()
{
}

void ECOrderListController::filtrateReloadData()
{
    // The view must exist first: viewDidLoad installs the refresh header used below and copies
    // filterType. On a customer page this call may itself start a refresh without the search
    // conditions, and the isRefreshing branch below then asks again with them.
    loadViewIfNeeded();
    ECOrderFilterViewModel *model = viewModel();
    model->orderManageTypesModel = orderManageTypesModel();
    model->searchType = searchType;
    model->searchString = searchString;
    model->ecBizStoreId = ecBizStoreId;
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A refresh already running would keep its old conditions: ask again (the view model
    // applies only the answer to the latest request).
    if (!header || header->isRefreshing())
        loadData(true);
    else
        header->beginRefreshing();
}

// --- table

int ECOrderListController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECOrderListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // A section without an order counts 0 rows, so a stale section number does not reach into an
    // item list.
    const ECOrderModelPtr order = viewModel()->orderAt(section);
    return order ? int(order->itemList.size()) : 0;
}

// The goods pointer given to the cell shares ownership of the whole order while pointing at one
// line inside it. The order therefore stays alive as long as the cell holds the line, even after
// the list has dropped it.
QNTableViewCell *ECOrderListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // The table must get a cell whatever happens, so an index outside the list or the order yields
    // an unfilled cell of type 0. The height method uses the same test and answers 0 for it.
    const ECOrderModelPtr order = viewModel()->orderAt(indexPath.section);
    if (!order || indexPath.row < 0 || indexPath.row >= order->itemList.size())
        return ECGoodsCell::cellFromTableView(table, 0);
    const qint64 goodsType = order->itemList.at(indexPath.row).goodsType;
    ECGoodsCell *cell = ECGoodsCell::cellFromTableView(table, goodsType);
    ECGoodsCellViewModel *cellViewModel = cell->viewModel();
    // Cells are recycled, so these settings are written on every use and before the goods model is
    // set.
    cellViewModel->store = m_store;
    cellViewModel->showMoney = false;
    cellViewModel->showBottomRight = false;
    cellViewModel->isShowskuCombination = false;
    // The line inside its order: a height the cell measures lands on the order's own line.
    cell->setGoodsModel(ECOrderGoodsModelPtr(order, &order->itemList[indexPath.row]));
    return cell;
}

// Heights are measured once per goods line and read from the line afterwards. The line is taken by
// reference, not copied, so that a height stored during measuring stays with the order.
double ECOrderListController::measureGoodsHeight(const ECOrderModelPtr &order, const QNIndexPath &indexPath)
{
    ECOrderGoodsModel &goods = order->itemList[indexPath.row];
    // A negative cellHeight means not measured yet; 0 is a valid, finished height. A refreshed
    // order arrives as a new object with lines of its own, so its heights do not come from the old
    // one.
    if (goods.cellHeight >= 0)
        return goods.cellHeight;
    // Two off-screen cells serve the measuring, built when first needed. A line of type 3 uses
    // m_virtualCell; a line of type 5, for example, uses m_cell, which was built as type 0.
    std::unique_ptr<ECGoodsCell> &measuring = goods.goodsType == kOrderListVirtualGoods ? m_virtualCell : m_cell;
    if (!measuring) {
        const qint64 type = goods.goodsType == kOrderListVirtualGoods ? kOrderListVirtualGoods : 0;
        measuring.reset(ECGoodsCell::xibViewModelType(type));
        measuring->viewModel()->showBottomRight = false;
    }
    // These settings must match those in tableViewCellForRowAtIndexPath. If a cell showed the
    // money line but was measured without it, the row height would no longer fit its content.
    ECGoodsCellViewModel *measure = measuring->viewModel();
    measure->store = m_store;
    measure->showBottomRight = false;
    measure->showMoney = false;
    return measure->cellHeight(goods, indexPath, order->itemList.size());
}

double ECOrderListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECOrderModelPtr order = viewModel()->orderAt(indexPath.section);
    if (!order || indexPath.row < 0 || indexPath.row >= order->itemList.size())
        return 0;
    return measureGoodsHeight(order, indexPath);
}

double ECOrderListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

double ECOrderListController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    return viewModel()->heightForFooterInSection(section);
}

QWidget *ECOrderListController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // The cast gives null both when nothing is waiting for reuse and when the view is of another
    // class; a new header is built in either case.
    auto *header = qobject_cast<ECOrderListHeaderView *>(table->dequeueReusableHeaderFooterViewWithIdentifier(kOrderListHeaderReuse));
    if (!header) {
        header = ECOrderListHeaderView::xibView();
        QNTableView::setHeaderFooterReuseIdentifier(header, kOrderListHeaderReuse);
        // The delegate is set once, at creation, and stays with the recycled view; section and
        // order change and are set on every use.
        header->setDelegate(this, this);
    }
    header->section = section;
    header->setOrderModel(viewModel()->orderAt(section));
    return header;
}

QWidget *ECOrderListController::tableViewViewForFooterInSection(QNTableView *table, int section)
{
    auto *footer = qobject_cast<ECOrderListFooterView *>(table->dequeueReusableHeaderFooterViewWithIdentifier(kOrderListFooterReuse));
    if (!footer) {
        footer = ECOrderListFooterView::xibView();
        QNTableView::setHeaderFooterReuseIdentifier(footer, kOrderListFooterReuse);
        footer->setDelegate(this, this);
    }
    // Set on every use, not at creation, because setArgs can replace the store while recycled
    // footers still exist.
    footer->setCurrencySign(m_store.currencySign);
    footer->section = section;
    footer->setOrderModel(viewModel()->orderAt(section));
    return footer;
}

void ECOrderListController::tableViewDidAppendPage(QNTableView *table)
{
    // Passes the total number of sections now in the list, not the number of orders just added.
    ECTSTableSectionsInternal::appendSections(table, numberOfSectionsInTableView(table));
}

void ECOrderListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    openOrderDetail(viewModel()->orderAt(indexPath.section), indexPath);
}

void ECOrderListController::clickHeaderView(ECOrderListHeaderView *, const ECOrderModelPtr &order, qint64 section)
{
    // A header has no row of its own, so row 0 stands in; the section is what later identifies the
    // order's position.
    openOrderDetail(order, QNIndexPath::indexPathForRow(0, int(section)));
}

void ECOrderListController::openOrderDetail(const ECOrderModelPtr &order, const QNIndexPath &indexPath)
{
    if (!order)
        return;
    // The order number, index path and filter type given here are the same three values
    // operationCallback compares when a change is reported back. An invalid filterType is left
    // unset in the arguments.
    ECOrderDetailController::Args args;
    args.orderNo = order->orderNo;
    args.indexPath = indexPath;
    if (filterType.isValid())
        args.filterType = filterType;
    args.store = m_store;
    ECOrderDetailController::open(this, args);
}

// --- operations

void ECOrderListController::clickFooterView(ECOrderListFooterView *, const ECOrderModelPtr &order, qint64 section,
                                            const ECOrderOpListModel &opModel)
{
    if (!order)
        return;
    runOperation(opModel, order, section);
}

// Wraps the dispatch in a lambda so that it can run at once or after the merchant's confirmation.
// The lambda holds the order by shared pointer, so a list refresh while the question is open does
// not destroy it.
void ECOrderListController::runOperation(const ECOrderOpListModel &opModel, const ECOrderModelPtr &order,
                                         qint64 section)
{
    QPointer<ECOrderListController> self(this);
    auto dispatch = [self, opModel, order, section] {
        if (!self)
            return;
        // One dispatcher serves all orders of the page, so the filter type is written again before
        // each action.
        ECOrderOpBtnListViewModel *dispatcher = self->opListBtnViewModel();
        dispatcher->filterType = self->filterType;
        dispatcher->opAction(
            opModel, *order, section, std::nullopt,
            [self, order, section](quint64 type, const QString &vcName, const QVariantMap &parameter,
                                   const ECOrderOpListModel &entry) {
                if (!self)
                    return;
                // Only two kinds of answer lead to anything here: opening a page, and sending a
                // confirmed operation. Other types are ignored.
                if (type == ECOrderOpBtnListViewModel::OpenPage) {
                    // The edit pages work on the list's own order object, not the dispatcher's copy.
                    QVariantMap shared = parameter;
                    // The insert replaces any orderModel entry the dispatcher put into its
                    // parameters.
                    shared.insert(QStringLiteral("orderModel"), QVariant::fromValue(order));
                    QNJumpVCViewModel::viewController(self, vcName, shared);
                }
                else if (type == ECOrderOpBtnListViewModel::Confirmed)
                    self->performConfirmedOperation(entry, order, QNIndexPath::indexPathForRow(0, int(section)));
            });
    };
    // A pre-sale order whose shipping date has not come: the merchant confirms first.
    if (opListBtnViewModel()->cancleDeliveryinAdvance(*order, opModel)) {
        QNAlertView::ask(
            [dispatch](int index) {
                // Index 1 is the confirm button. Any other index, such as that of the cancel
                // button, sends nothing.
                if (index == 1)
                    dispatch();
            },
            QStringLiteral("此预售订单未到发货时间，确认提前发货？"), QString(), QStringLiteral("取消"),
            {QStringLiteral("确认")});
        // Without this return the operation would go out at once, before the question is answered.
        return;
    }
    dispatch();
}

// Sends the operations numbered 15, 18, 21 and 29; other types do nothing. The loading indicator
// goes up before each request and comes down in whichever answer arrives. Success re-reads the
// order from the server, so the list does not guess the new state.
void ECOrderListController::performConfirmedOperation(const ECOrderOpListModel &opModel, const ECOrderModelPtr &order,
                                                      const QNIndexPath &indexPath)
{
    if (!order)
        return;
    QPointer<ECOrderListController> self(this);
    // Copied, because the callbacks outlive this call and the order may have moved to another
    // section by then.
    const QString orderNo = order->orderNo;
    // Each answer re-reads the order it was sent for, found again by its number.
    auto refresh = [self, orderNo] {
        if (self)
            self->refreshOrderNumbered(orderNo);
    };
    auto failed = [self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        self->toast(2, message);
    };
    switch (opModel.operationType) {
    case kOrderListSelfPickupVerification: {
        ECOrderCommomOpViewModel *common = commonOpViewModel();
        // The view model works on a copy, so the verification uses the order as it is at this
        // moment.
        common->model = *order;
        showLoading();
        common->loadVericationSuccessBlock(
            [self, refresh](const QString &message) {
                if (!self)
                    return;
                // The indicator must be hidden before the refresh: re-reading the order shows it
                // again, and the reverse order would hide it while that read is still running.
                self->hideLoading();
                refresh();
                self->toast(2, message);
            },
            [self](const QString &) {
                if (self)
                    self->hideLoading();
            });
        break;
    }
    case kOrderListNoDeliveryHandover: {
        auto sendGoods = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        // A new one per handover, owned by the page; it goes once its answer has come.
        QPointer<ECOrderSendGoodsViewModel> handover = sendGoods.release();
        handover->setParent(this);
        handover->orderNo = orderNo;
        showLoading();
        handover->sendGoodsSuccess(
            [self, refresh, handover](const QString &message) {
                // Done before the page is checked, so the object is released on every path.
                // deleteLater keeps it alive until control returns to the event loop, so the code
                // delivering this answer can still finish using it.
                if (handover)
                    handover->deleteLater();
                if (!self)
                    return;
                self->hideLoading();
                refresh();
                self->toast(2, message);
            },
            [failed, handover](const QString &message) {
                if (handover)
                    handover->deleteLater();
                failed(message);
            });
        break;
    }
    case kOrderListCancelLogistics: {
        const QList<ECOrderBeatchLogisticsOrderModel> &packages =
            order->deliveryDetail->logisticsDeliveryDetail.logisticsOrderList;
        // Nothing to cancel without a logistics order: nothing is sent.
        if (packages.isEmpty())
            return;
        ECCancleLogisticsViewModel *cancel = cancleLogisticsViewModel();
        cancel->orderNo = orderNo;
        // The three identifiers come from the first logistics order. With two in the list, the
        // second is not sent.
        cancel->deliveryId = packages.constFirst().ID;
        cancel->referId = packages.constFirst().referId;
        cancel->deliveryNo = packages.constFirst().deliveryNo;
        showLoading();
        cancel->cancelLogisticsOrderSuccessBlock(
            [self, refresh](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                refresh();
                self->toast(2, message);
            },
            failed);
        break;
    }
    case kOrderListSweepCodeVerification:
        showLoading();
        sweepCodeViewModel()->orderVericationOrderNo(
            orderNo, order->deliveryNo, order->deliveryOrderId,
            [self, refresh](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                self->toast(1, message);
                refresh();
            },
            [self](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                // The failure message waits in an alert with a single button instead of a timed
                // toast. The empty callback means nothing follows the tap.
                QNAlertView::ask({}, QString(), message, QString(), {QStringLiteral("我知道了")});
            });
        break;
    default:
        break;
    }
    Q_UNUSED(indexPath);
}

void ECOrderListController::toast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, kOrderListToastSeconds, true, {});
}

// --- refreshing one order

void ECOrderListController::operationCallback(const QVariantMap &params)
{
    // A report without an index path yields a default-constructed one; the lookups by section
    // decide whether an order belongs to it.
    const QNIndexPath indexPath = params.value(QStringLiteral("indexPath")).value<QNIndexPath>();
    // The customer page is not one of the tabs, so it re-reads the reported section without
    // comparing filter type or order number.
    if (isCustomerOrders()) {
        opListModelIndexPath(indexPath);
        return;
    }
    // Every tab of the order-management page hears the report: only the tab the changed order
    // was opened from, still showing that order there, acts on it.
    const QVariant reportedType = params.value(QStringLiteral("filterType"));
    if (!filterType.isValid() || !reportedType.isValid() || !(filterType == reportedType))
        return;
    const ECOrderModelPtr order = viewModel()->orderAt(indexPath.section);
    // The position alone is not enough. If the report names section 4 but another order has moved
    // there since, the numbers differ and nothing is read.
    if (!order || order->orderNo != params.value(QStringLiteral("orderNo")).toString())
        return;
    opListModelIndexPath(indexPath);
}

// Turns an order number back into its current section. An order that has left the list since the
// operation began is skipped without a request.
void ECOrderListController::refreshOrderNumbered(const QString &orderNo)
{
    QList<QNBaseModelPtr> &list = viewModel()->dataList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (std::static_pointer_cast<ECOrderModel>(list.at(i))->orderNo == orderNo) {
            opListModelIndexPath(QNIndexPath::indexPathForRow(0, int(i)));
            return;
        }
    }
}

void ECOrderListController::opListModelIndexPath(const QNIndexPath &indexPath)
{
    const ECOrderModelPtr order = viewModel()->orderAt(indexPath.section);
    if (!order)
        return;
    loadOrderState(order, indexPath);
}

// Keeps at most one read per order number in m_singleInfo, while different orders can be read at
// the same time. The index path is unused, since the answer is placed by number.
void ECOrderListController::loadOrderState(const ECOrderModelPtr &order, const QNIndexPath &)
{
    const QString orderNo = order->orderNo;
    if (QPointer<ECOrderSingliInfoViewModel> earlier = m_singleInfo.take(orderNo))
        delete earlier.data(); // its answer is older than the one asked for now
    auto *single = new ECOrderSingliInfoViewModel(this);
    // The read carries the page's store, search type and store id, which have to be set before the
    // request starts below.
    single->store = m_store;
    m_singleInfo.insert(orderNo, single);
    single->orderNo = orderNo;
    single->searchType = searchType;
    single->ecBizStoreId = ecBizStoreId;
    showLoading();
    QPointer<ECOrderListController> self(this);
    QPointer<ECOrderSingliInfoViewModel> guard(single);
    auto finish = [self, guard, orderNo] {
        if (!self)
            return;
        self->hideLoading();
        // A newer read for the same order may already have taken this entry. Then the stored
        // pointer differs from this one and must stay, or a third read could not find and replace
        // the newer one.
        if (self->m_singleInfo.value(orderNo) == guard)
            self->m_singleInfo.remove(orderNo);
        if (guard)
            guard->deleteLater();
    };
    single->orderSingleInfoSuccessBlock(
        [self, finish, orderNo](const ECOrderModelPtr &fresh) {
            if (!self)
                return;
            // Copies of finish are held by both callbacks, so success and failure clean up alike;
            // on failure the list keeps the order as it was.
            finish();
            self->applyRefreshedOrder(orderNo, fresh);
        },
        [finish](const QString &) { finish(); });
}

void ECOrderListController::applyRefreshedOrder(const QString &orderNo, const ECOrderModelPtr &fresh)
{
    // The list may have been refreshed or shortened while the order was being read: the order
    // is found again by its number, never by the position it had when the read began.
    QList<QNBaseModelPtr> &list = viewModel()->dataList();
    qsizetype section = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto candidate = std::static_pointer_cast<ECOrderModel>(list.at(i));
        if (candidate && candidate->orderNo == orderNo) {
            section = i;
            break;
        }
    }
    // Nothing is changed when the order is gone from the list or the answer brought no order.
    if (section < 0 || !fresh)
        return;
    const auto shown = std::static_pointer_cast<ECOrderModel>(list.at(section));
    // Both values must be unchanged for the order to stay in a tab. If orderStatus is the same but
    // enableDelivery went from false to true, the order is removed here, while the customer page
    // replaces it.
    const bool stillInTab = shown->orderStatus == fresh->orderStatus && shown->enableDelivery == fresh->enableDelivery;
    if (isCustomerOrders() || stillInTab)
        list[section] = fresh;
    else
        list.removeAt(section); // the order has left this tab
    // A removal shifts the sections after it: with section 2 gone, the former section 3 becomes 2.
    // Reloading gives the headers and footers their new section numbers, which their taps report.
    tableView()->reloadData();
}

void ECOrderListController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The workbench hides its stack's bar while it is on top; on top of the stack this page
    // shows it again (as a tab inside the home page it leaves the bar alone).
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

ECOrderListController::Args ECOrderListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("wid", args.wid);
    map.take("guiderWid", args.guiderWid);
    map.take("filterType", args.filterType);
    map.take("searchString", args.searchString);
    map.take("searchType", args.searchType);
    map.take("ecBizStoreId", args.ecBizStoreId);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass null when it does not need the list of parameters that were taken.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Overwrites just the values present in the arguments and leaves the others as they are. Except
// for the store, they are kept in the page's fields until viewDidLoad or filtrateReloadData copies
// them to the view model.
void ECOrderListController::setArgs(const Args &args)
{
    if (args.ecBizStoreId)
        ecBizStoreId = *args.ecBizStoreId;
    if (args.filterType)
        filterType = *args.filterType;
    if (args.guiderWid)
        guiderWid = *args.guiderWid;
    if (args.searchString)
        searchString = *args.searchString;
    if (args.searchType)
        searchType = *args.searchType;
    if (args.wid)
        wid = *args.wid;
    if (args.store) {
        m_store = *args.store;
        // The store goes on at once, because the view model copied it at creation and would
        // otherwise keep the old one. If no view model exists yet, this call creates it.
        viewModel()->store = m_store;
    }
}

#include "moc_ECOrderListController.cpp"
