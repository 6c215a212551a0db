/*
 * Loads the delivery detail of an order, shows it as a table and sends the shipment, for normal
 * orders and for exchanges. viewDidLoad hands the order number to the view model and starts the
 * request; the answer fills the item list and goes through upDataAndUI, which rebuilds the header
 * and the rows. A tap runs through sendAction, continueSendAction and confirmSend before sendGoods
 * or sendExchangeGoods, and each of the first three can stop it. Success informs earlier pages
 * first and then leaves. The arguments must be set before viewDidLoad, and the header height is
 * the sum of the cached list height and the form height.
 */
#include "ECOrderSendGoodsSingleController.h"

#include "ECAlertController.h"
#include "ECCollectionDataViewModel.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrdersGoodsListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipPageLeave.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNString.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPalette>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
QColor shipPageColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

void shipPagePaint(QWidget *view, const char *id)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, shipPageColor(id));
    view->setPalette(palette);
}

bool shipPageHasValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    // Only strings are looked into. A valid number 0 or bool false counts as a value, so presence
    // decides here and not truth.
    if (value.metaType() == QMetaType::fromType<QString>())
        return !QNString::isNullString(value.toString());
    return true;
}
} // namespace

ECOrderSendGoodsSingleController *ECOrderSendGoodsSingleController::open(QWidget *from, const Args &args,
                                                                         bool animated)
{
    return qnOpenPage<ECOrderSendGoodsSingleController>(from, args, animated);
}

ECOrderSendGoodsSingleController::Args ECOrderSendGoodsSingleController::fromVariantMap(const QVariantMap &params,
                                                                                        QStringList *taken)
{
    Args args = ECShipPageSetUp::handOffArgs<Args>(params, taken);
    // Entered by name (the order operations, a route): the store of the moment.
    args.store = ECStoreContext::current();
    return args;
}

QStringList ECOrderSendGoodsSingleController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECOrderSendGoodsSingleController::setArgs(const Args &args)
{
    // These assignments fill the page's own fields. The view model gets the order number only in
    // viewDidLoad, so a later setArgs does not reach it.
    orderNo = args.orderNo;
    filterType = args.filterType;
    indexPath = args.indexPath;
    isExchange = args.isExchange;
    rightsModel = args.rightsModel;
    status = args.status;
    // Without a store the view model keeps the one it already has. Writing it here also creates
    // the view model, if nothing has asked for it yet.
    if (args.store)
        viewModel()->store = *args.store;
}

ECOrderSendGoodsSingleController::ECOrderSendGoodsSingleController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

// Defaulted here and not in the header, because the unique_ptr to the delivery detail view model
// needs the complete type to delete it, and the header only forward-declares that class.
ECOrderSendGoodsSingleController::~ECOrderSendGoodsSingleController() = default;

bool ECOrderSendGoodsSingleController::isExchangeMode() const
{
    return shipPageHasValue(isExchange);
}

ECOrderSendGoodsViewModel *ECOrderSendGoodsSingleController::viewModel()
{
    // Made on first use and kept, so whatever one step writes into it, such as the item list or
    // the store, is there for the steps that follow.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
    return m_viewModel.get();
}

ECQueryDeliveryDetailViewModel *ECOrderSendGoodsSingleController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECOrderLogisticsController *ECOrderSendGoodsSingleController::logisticsController()
{
    // The form starts without a parent and is taken over by the header's layout in
    // addTableHeaderView. The QPointer turns null if the form is destroyed, and the next call
    // would then build a new one.
    if (!m_logisticsController) {
        auto *form = new ECOrderLogisticsController;
        // An order of the distribution channel always goes with logistics.
        const ECQueryDeliveryDetailViewModel *detail = deliveryDetailViewModel();
        // Before the detail has answered this passes false; addTableHeaderView sets the flag again
        // from the loaded detail.
        form->setIsDistribution(detail->hasDeliveryDetail() && detail->deliveryDetailModel.isDistributionOrder());
        // The call goes through the virtual method, so a subclass's own header height applies to
        // form changes as well.
        ECShipPageSetUp::followFormHeight(form, this,
                                          [this](double height) { reloadTableHeaderViewHeight(height); });
        m_logisticsController = form;
    }
    return m_logisticsController;
}

ECOrdersGoodsListController *ECOrderSendGoodsSingleController::goodsListController()
{
    if (!m_goodsListController)
        m_goodsListController = new ECOrdersGoodsListController;
    return m_goodsListController;
}

void ECOrderSendGoodsSingleController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品发货"));
    hideRefreshHeader();
    // Must precede loadDeliveryDetail, which takes the order number from the view model and not
    // from the page.
    viewModel()->orderNo = orderNo;
    // The request starts before the button is made, so upDataAndUI has to cope with a null button.
    loadDeliveryDetail();
    addSendGoodsButton();
    loadNoticeMessage();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECOrderSendGoodsSingleController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

void ECOrderSendGoodsSingleController::toast(const QString &message)
{
    ECShipPageSetUp::toast(message);
}

void ECOrderSendGoodsSingleController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

void ECOrderSendGoodsSingleController::loadDeliveryDetail()
{
    // Bound to the page by the loader: it runs only while the page lives.
    ECShipPageSetUp::loadDeliveryDetail(this, deliveryDetailViewModel(), viewModel()->orderNo, [this] {
        // Starts with all undelivered lines as the items to ship. A ship tap replaces them with
        // the selection in the goods list.
        viewModel()->deliveryOrderItemList = deliveryDetailViewModel()->deliveryDetailModel.unDeliveryGoodsList;
        upDataAndUI();
    });
}

bool ECOrderSendGoodsSingleController::canEnableSendGoods()
{
    return deliveryDetailViewModel()->canEnableSendGoods();
}

bool ECOrderSendGoodsSingleController::canSplitPackage()
{
    return deliveryDetailViewModel()->canSplitPackage();
}

void ECOrderSendGoodsSingleController::upDataAndUI()
{
    // In exchange mode the button keeps its state, since the undelivered lines of the order do not
    // decide whether an exchange can be sent.
    if (!isExchangeMode() && m_sendGoodBtn)
        m_sendGoodBtn->setEnabled(canEnableSendGoods());
    // The row count, cells and row heights all read these key values, so they must be in place
    // before reloadData.
    viewModel()->setKeyValues(deliveryDetailViewModel()->deliveryDetailModel.keyValues);
    addTableHeaderView();
    tableView()->reloadData();
}

double ECOrderSendGoodsSingleController::formHeight()
{
    return logisticsController()->viewModel()->viewHeitht;
}

double ECOrderSendGoodsSingleController::goodsListHeight()
{
    // The cached height may be above 0 in exchange mode too, because addTableHeaderView measures
    // the list before hiding it. Returning 0 here keeps the hidden list out of each height sum.
    return isExchangeMode() ? 0 : m_goodsListHeight;
}

// Runs after each detail load. The first call builds the header and its layout; later ones reuse
// the widgets and only refresh data, sizes and visibility.
void ECOrderSendGoodsSingleController::addTableHeaderView()
{
    const ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    ECOrdersGoodsListController *goods = goodsListController();
    // The list lays its items out by the split flag: it goes first.
    goods->setCanSplitPackage(canSplitPackage());
    goods->setBisSignType(viewModel()->store.bisSignType);
    goods->setItemList(detail.unDeliveryGoodsList);
    // Read only after the split flag, the sign type and the items are set, so that the height
    // belongs to the content now shown. Later form changes reuse this cached value without
    // measuring the list again.
    m_goodsListHeight = goods->viewHeight();

    ECOrderLogisticsController *form = logisticsController();
    form->setIsDistribution(detail.isDistributionOrder());
    // Read after the distribution flag is set, so that a height change caused by the flag is
    // included.
    const double formH = formHeight();

    if (!m_tableHeaderView) {
        m_tableHeaderView = new QWidget;
        shipPagePaint(m_tableHeaderView, ECShipPageStyle::kGreyFill);
        // The list over the form, both as wide as the header, which the table gives the width of
        // its rows (less the scroll indicator's strip when the page scrolls).
        auto *stack = new QVBoxLayout(m_tableHeaderView);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        // Adding the two embedded pages to the layout makes them children of the header, which
        // from then on owns and deletes them.
        stack->addWidget(goods);
        stack->addWidget(form);
        // Takes the height left over under the form: the extra that the split page adds, or a
        // pixel lost in rounding.
        stack->addStretch(1);
    }
    // The viewport can still have no width before the table is first laid out; the page's width
    // stands in for it then.
    const int width = tableView()->viewport()->width() > 0 ? tableView()->viewport()->width() : this->width();
    if (isExchangeMode()) {
        goods->hide();
    } else {
        goods->setFixedHeight(int(std::lround(m_goodsListHeight)));
        goods->show();
    }
    form->setFixedHeight(int(std::lround(formH)));
    form->show();
    // The sum is rounded once, while list and form are rounded separately. With a form of 100.4
    // and a list of 50.4 the header is 151 high and its parts are 100 and 50, so the stretch takes
    // 1. The table itself is given the unrounded 150.8.
    m_tableHeaderView->resize(width, int(std::lround(formH + goodsListHeight())));
    tableView()->setTableHeaderView(m_tableHeaderView);
    tableView()->setTableHeaderViewHeight(formH + goodsListHeight());
    m_tableHeaderView->show();
}

void ECOrderSendGoodsSingleController::reloadTableHeaderViewHeight(double height)
{
    // The form can report a height before the header exists. Nothing is lost by returning, as
    // addTableHeaderView reads the form's current height when it builds the header.
    if (!m_tableHeaderView)
        return;
    ECOrderLogisticsController *form = logisticsController();
    form->setFixedHeight(int(std::lround(height)));
    // With a list of 200, a form growing from 300 to 340 gives a header of 540; in exchange mode
    // the list counts as 0 and the header is 340.
    const double header = height + goodsListHeight();
    m_tableHeaderView->resize(m_tableHeaderView->width(), int(std::lround(header)));
    tableView()->setTableHeaderViewHeight(header);
    tableView()->reloadData();
}

// Can be called again without making a second bar or button: each is created only while its
// pointer is null, then shown and laid out.
void ECOrderSendGoodsSingleController::addSendGoodsButton()
{
    if (!m_bottomBar)
        m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("sendGoodsBar"));
    if (!m_sendGoodBtn) {
        QPointer<ECOrderSendGoodsSingleController> self(this);
        // The tap calls the virtual sendAction, so a subclass's override runs from this same
        // button.
        m_sendGoodBtn = ECShipPageSetUp::newBarButton(m_bottomBar, QStringLiteral("发货"), [self] {
            if (self)
                self->sendAction();
        });
    }
    m_bottomBar->show();
    m_sendGoodBtn->show();
    layoutBottomBar();
}

void ECOrderSendGoodsSingleController::layoutBottomBar()
{
    // A resize can arrive before viewDidLoad has made the bar.
    if (!m_bottomBar)
        return;
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECOrderSendGoodsSingleController::sendAction()
{
    ECOrdersGoodsListController *goods = goodsListController();
    // An empty selection is refused only when the list reports batch sending. Otherwise it passes,
    // and the empty selection becomes the item list.
    if (goods->isBeatchSend() && goods->selectGoodsArray().isEmpty()) {
        toast(QStringLiteral("请选择要发货的商品"));
        return;
    }
    viewModel()->deliveryOrderItemList = goods->selectGoodsArray();
    continueSendAction();
}

void ECOrderSendGoodsSingleController::continueSendAction()
{
    ECOrderLogisticsController *form = logisticsController();
    // A number still being typed counts: the field's text goes into the form before it is checked.
    form->commitEditing();
    // Stops without a message from this page when the form does not accept its own input.
    if (!form->valiuelogisticsSign())
        return;
    // Comes before the selection check and applies in both modes, whereas the selection check is
    // left out for exchanges, which show no goods list.
    if (viewModel()->hasActivistGoods()) {
        sendGoodsError(QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
        return;
    }
    // A chosen line the request would leave out (another after-sale state, a distribution line)
    // is refused here: shipping the rest silently would report the whole choice as shipped.
    if (!isExchangeMode()) {
        const QString refusal = goodsListController()->unshippableSelectionMessage();
        if (!refusal.isEmpty()) {
            sendGoodsError(refusal);
            return;
        }
    }
    confirmSend();
}

void ECOrderSendGoodsSingleController::confirmSend()
{
    QPointer<ECOrderSendGoodsSingleController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // The page may have gone while the question was open. Index 0 means cancel; any other
            // answer ships.
            if (!self || index == 0)
                return;
            if (self->isExchangeMode())
                self->sendExchangeGoods();
            else
                self->sendGoods();
        },
        QString(), QStringLiteral("确定发货?"), QStringLiteral("取消"), {QStringLiteral("发货")});
}

void ECOrderSendGoodsSingleController::sendGoods()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"),
                                                                     QStringLiteral("deliver"), std::nullopt);
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECOrderSendGoodsViewModel *model = viewModel();
    // The form is copied into the request only now, after the confirmation, so the request carries
    // the form as it stands at the moment of sending.
    model->deliveryNo = form->sacnNo;
    // Sign type 0 is the choice that ships with logistics; any other value sends the request with
    // this flag false.
    model->isNeedLogistics = form->logisticsSignType() == 0;
    // With nothing chosen an empty model is written. This also clears the express company left by
    // an earlier failed attempt on the same view model.
    model->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    model->serviceModel = form->serviceModel().value_or(ECExpressServiceModel());
    model->shippAddressModel = form->shippAddressModel;
    model->isSplitPackage = canSplitPackage();
    showLoading();
    QPointer<ECOrderSendGoodsSingleController> self(this);
    // Both completions test the page first, since the answer may come after it has closed. Success
    // leaves the page; failure keeps it open with its form, so the user can correct it and tap
    // again.
    model->sendGoodsSuccess(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(message);
            self->opListVC();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->sendGoodsError(message);
        });
}

void ECOrderSendGoodsSingleController::sendExchangeGoods()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"),
                                                                     QStringLiteral("deliver"), std::nullopt);
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECOrderSendGoodsViewModel *model = viewModel();
    model->deliveryNo = form->sacnNo;
    // The exchange's own order and id, not the page's order number.
    model->orderNo = QString::number(rightsModel.orderNo);
    model->exchangeNo = QString::number(rightsModel.exchangeRightsId);
    model->isNeedLogistics = form->logisticsSignType() == 0;
    // Unlike sendGoods, nothing is written here for the service, the shipping address or the split
    // flag, so the view model keeps what it held for them.
    model->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    showLoading();
    QPointer<ECOrderSendGoodsSingleController> self(this);
    model->exchangeSendGoodsSuccess(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(message);
            self->opListExchangeVC();
        },
        [self](const QString &) {
            // The network layer has shown the server's reason.
            if (self)
                self->hideLoading();
        });
}

void ECOrderSendGoodsSingleController::sendGoodsError(const QString &message)
{
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("发货失败"), message, QStringLiteral("取消"), 0, QStringLiteral("确定"), 2, nullptr);
    alert->showFromParentVC(this);
}

void ECOrderSendGoodsSingleController::refreshOrderList()
{
    QVariantMap params;
    // A missing value leaves its key out of the map, so a receiver sees no key instead of an empty
    // value.
    if (shipPageHasValue(filterType))
        params.insert(QStringLiteral("filterType"), filterType);
    if (indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    // The receivers are found by class name, so renaming one of those pages means changing its
    // string here too.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECPackageManagePageController")},
        params);
}

void ECOrderSendGoodsSingleController::refreshExchangeOrderList()
{
    const QVariantMap params{{QStringLiteral("operationType"), QStringLiteral("listRefreshAllItem")},
                             {QStringLiteral("status"), status}};
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECExchangeRightsListViewController"), QStringLiteral("ECExchangeRightsDetailViewController")},
        params);
}

void ECOrderSendGoodsSingleController::opListVC()
{
    // Sent before leaving, because the message starts from this page and the pop takes the page
    // off the stack.
    refreshOrderList();
    leavePage();
}

void ECOrderSendGoodsSingleController::opListExchangeVC()
{
    // Gives the refresh a number when the opener passed no status, so the receivers find 0 under
    // that key and not an invalid value.
    if (!shipPageHasValue(status))
        status = qint64(0);
    refreshExchangeOrderList();
    leavePage();
}

void ECOrderSendGoodsSingleController::leavePage()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // A pop asked for during a running transition would be lost. The call is repeated once the
    // stack has settled, and the page positions below are then read afresh.
    if (nav->viewTransitionInProgress() || nav->isTransitionRunning()) {
        QPointer<ECOrderSendGoodsSingleController> self(this);
        ECShipPageLeave::whenSettled(this, [self] {
            if (self)
                self->leavePage();
        });
        return;
    }
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype at = pages.indexOf(this);
    // With the stack list, shipping page, split page, this page is at 2 and the one below is a
    // shipping page, so the pop goes to index 0. At index 1 there is nothing two below, and a
    // plain pop follows. The cast accepts subclasses too, and only one shipping page is skipped.
    if (at >= 2 && qobject_cast<ECOrderSendGoodsSingleController *>(pages.at(at - 1))) {
        nav->popToViewController(pages.at(at - 2), true);
        return;
    }
    nav->popViewControllerAnimated(true);
}

int ECOrderSendGoodsSingleController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->keyValues().size());
}

QNTableViewCell *ECOrderSendGoodsSingleController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    const auto &rows = viewModel()->keyValues();
    // The cell and tableViewHeightForRowAtIndexPath use the same row, index and count. Keep the
    // two calls alike, or heights and contents can disagree.
    cell->setModel(rows.value(indexPath.row), indexPath.row, int(rows.size()));
    return cell;
}

double ECOrderSendGoodsSingleController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &rows = viewModel()->keyValues();
    return QNCommonCell::heightOfRow(rows.value(indexPath.row), indexPath.row, int(rows.size()));
}

double ECOrderSendGoodsSingleController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECShipPageStyle::kSpacerHeight;
}

double ECOrderSendGoodsSingleController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECOrderSendGoodsSingleController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderSendGoodsSingleController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderSendGoodsSingleController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                       const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // An index outside the rows gives an empty pointer, which the test below catches before the
    // type is read.
    const auto row = viewModel()->keyValues().value(indexPath.row);
    // Only a phone row dials, and only through the call manager's number filter.
    if (row && row->type() == QLatin1String("tel"))
        QNCallManagerVC::call(row->value, this, nullptr);
}

#include "moc_ECOrderSendGoodsSingleController.cpp"
