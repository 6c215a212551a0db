/*
 * Ships one period of a cycle purchase, or sends its shipment again, from a table page with the
 * logistics form as header and one button in a bottom bar. Loading the delivery detail fills the
 * row view model and then creates the form, so the button can act only after that load has
 * succeeded. The picked period lives in the row view model: the picker changes it, the cells show
 * it and both requests read its package ID. The button checks period and form, asks, then takes
 * the ship or the resend path, and both end in the same closing step. Completions hold the page
 * through a QPointer and do nothing once it is gone.
 */
#include "ECOrderSendGoodsCycleController.h"

#include "ECCollectionDataViewModel.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECShipPageSetUp.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNFilterViewController.h"
#include "ECPackageTabsPage.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QVBoxLayout>
#include <QVariantList>

#include <cmath>

namespace {
// Rows are told apart by comparing their key with these two titles character for character. A row
// whose key differs is drawn as an ordinary row, without picker or delivery time.
const QString kCycleSendCurrentRow = QStringLiteral("当前期数");
const QString kCycleSendTimeRow = QStringLiteral("送达时间");

void cycleSendToast(const QString &message)
{
    QNSVP::showSVPWithType(ECOrderPickupStyle::kToastType, message, ECOrderPickupStyle::kToastSeconds, true, {});
}
} // namespace

ECOrderSendGoodsCycleController *ECOrderSendGoodsCycleController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderSendGoodsCycleController>(from, args, animated);
}

// Four fields are read from the map. deliveryOrderId is not among them, so Args built here leave
// it at its default.
ECOrderSendGoodsCycleController::Args ECOrderSendGoodsCycleController::fromVariantMap(const QVariantMap &params,
                                                                                      QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    ECPackageTabsPage::takeOrderKeys(map, args.orderNo, args.filterType, args.indexPath);
    map.take("cycleTypeName", args.cycleTypeName);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderSendGoodsCycleController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Has to run before viewDidLoad, which copies these values into the view models once and picks the
// button title from deliveryOrderId. A later call would change the page's fields but not those
// copies.
void ECOrderSendGoodsCycleController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    filterType = args.filterType;
    m_indexPath = args.indexPath;
    cycleTypeName = args.cycleTypeName;
    deliveryOrderId = args.deliveryOrderId;
}

// The style argument is ignored and the base is given 1 in every case.
ECOrderSendGoodsCycleController::ECOrderSendGoodsCycleController(int, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

// The picker is created without this page being passed as its owner, so it is released here. The
// QPointer reads null if the picker has already been destroyed.
ECOrderSendGoodsCycleController::~ECOrderSendGoodsCycleController()
{
    if (m_filter)
        m_filter->deleteLater();
}

// Built on first use and kept, so the period picked stays the same object for cells, picker and
// requests. rowAt and the row count test m_viewModel directly instead and treat a missing one as
// an empty table.
ECOrderCycleSendGoodsViewModel *ECOrderSendGoodsCycleController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCycleSendGoodsViewModel>(this);
    return m_viewModel.get();
}

ECQueryDeliveryDetailViewModel *ECOrderSendGoodsCycleController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECOrderSendGoodsViewModel *ECOrderSendGoodsCycleController::sendGoodsViewModel()
{
    if (!m_sendGoodsViewModel)
        m_sendGoodsViewModel = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
    return m_sendGoodsViewModel.get();
}

ECRetryExpressOrderViewModel *ECOrderSendGoodsCycleController::retryExpressOrderViewModel()
{
    if (!m_retryExpressOrderViewModel)
        m_retryExpressOrderViewModel = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
    return m_retryExpressOrderViewModel.get();
}

// Creates the form without a parent; addLogisticsView later puts it into the header container,
// which then owns it. sendAction takes the existence of this object as the sign that the form is
// on the page, so calling this getter early would defeat that check.
ECOrderLogisticsController *ECOrderSendGoodsCycleController::logisticsController()
{
    if (!m_logisticsController) {
        m_logisticsController = new ECOrderLogisticsController;
        QPointer<ECOrderSendGoodsCycleController> self(this);
        m_logisticsController->heightChangeBlock = [self](double height) {
            // A height reported before the container exists is dropped without loss, because
            // addLogisticsView reads the form's current height itself.
            if (!self || !self->m_logisticsView)
                return;
            // Rounded up so the last fraction of a pixel is not cut off: 210.3 becomes 211.
            const int h = int(std::ceil(height));
            self->m_logisticsView->resize(self->m_logisticsView->width(), h);
            self->tableView()->setTableHeaderViewHeight(h);
            self->tableView()->reloadData();
        };
    }
    return m_logisticsController;
}

void ECOrderSendGoodsCycleController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品发货"));
    hideRefreshHeader();
    // The view models get their inputs before the load starts, since the request and the rows
    // built from its answer depend on them.
    deliveryDetailViewModel()->orderNo = orderNo;
    viewModel()->cycleTypeName = cycleTypeName;
    viewModel()->deliveryOrderId = deliveryOrderId;
    addSendGoodsButton();
    loadDeliveryDetail();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->reloadData();
    loadNoticeMessage();
}

// On failure the message is shown and upDataAndUI is not run, so the form is not added to the
// page.
void ECOrderSendGoodsCycleController::loadDeliveryDetail()
{
    showLoading();
    QPointer<ECOrderSendGoodsCycleController> self(this);
    deliveryDetailViewModel()->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upDataAndUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            cycleSendToast(message);
            self->hideLoading();
        });
}

void ECOrderSendGoodsCycleController::upDataAndUI()
{
    // The detail goes into the row view model first, because the reload below reads rows and
    // current period from it.
    viewModel()->setDeliveryDetailModel(deliveryDetailViewModel()->deliveryDetailModel);
    addLogisticsView();
    tableView()->reloadData();
}

// The first call builds the header and later calls only adjust its height, so input already in the
// form survives another load.
void ECOrderSendGoodsCycleController::addLogisticsView()
{
    ECOrderLogisticsController *form = logisticsController();
    const int height = int(std::ceil(form->viewModel()->viewHeitht));
    if (!m_logisticsView) {
        m_logisticsView = new QWidget;
        m_logisticsView->resize(UIView_Extension::screenWidth(), height);
        // The form fills its container edge to edge, whatever width the table gives it.
        auto *fill = new QVBoxLayout(m_logisticsView);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
        // Adding the form to the layout makes the container its parent, which settles the
        // ownership left open in logisticsController.
        fill->addWidget(form);
        form->show();
        tableView()->setTableHeaderView(m_logisticsView);
    } else {
        m_logisticsView->resize(m_logisticsView->width(), height);
        tableView()->setTableHeaderViewHeight(height);
    }
}

void ECOrderSendGoodsCycleController::addSendGoodsButton()
{
    m_bottomBar = new QWidget(this);
    QNStylePalette::setBackground(m_bottomBar, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    const QString title = deliveryOrderId.isEmpty() ? QStringLiteral("发货") : QStringLiteral("重新发单");
    QPointer<ECOrderSendGoodsCycleController> self(this);
    m_sendGoodBtn = ECShipPageSetUp::newBarButton(m_bottomBar, title, [self] {
        if (self)
            self->sendAction();
    });
    m_bottomBar->show();
    m_sendGoodBtn->show();
    layoutPage();
}

void ECOrderSendGoodsCycleController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

void ECOrderSendGoodsCycleController::layoutPage()
{
    // A resize can arrive before viewDidLoad has built the bar; there is nothing to place then.
    if (!m_bottomBar)
        return;
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECOrderSendGoodsCycleController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

// Returns null for any section but 0 and for a row outside the list; with 4 rows, 0 to 3 are
// valid. Callers have to handle null.
QNCommonCellModelPtr ECOrderSendGoodsCycleController::rowAt(const QNIndexPath &indexPath) const
{
    if (!m_viewModel || indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= m_viewModel->keyValues.size())
        return nullptr;
    return m_viewModel->keyValues.at(indexPath.row);
}

int ECOrderSendGoodsCycleController::numberOfSectionsInTableView(QNTableView *) { return 1; }

int ECOrderSendGoodsCycleController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 && m_viewModel ? int(m_viewModel->keyValues.size()) : 0;
}

QNTableViewCell *ECOrderSendGoodsCycleController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (row && row->key() == kCycleSendCurrentRow) {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        cell->setCellTitle(row->key());
        cell->setCellDetail(viewModel()->currentTitle());
        cell->setCellDetailColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainThreeId));
        cell->setShowBottomLine(true);
        // The arrow is shown just when a tap opens the picker; a resend is tied to its period, and
        // the selection handler applies the same test.
        cell->setShowArrows(!viewModel()->isResend());
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    // The time belongs to the picked period, so it is written into the row each time the cell is
    // drawn. The row is shared with the view model's list and keeps the value afterwards.
    if (row && row->key() == kCycleSendTimeRow && viewModel()->currentPackAgeModel)
        row->value = viewModel()->currentPackAgeModel->expectDeliveryTime();
    cell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, 0));
    return cell;
}

double ECOrderSendGoodsCycleController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                         const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    if (row->key() == kCycleSendCurrentRow)
        return ECOrderPickupStyle::kArrowRowHeight;
    // One off-screen cell is created on demand and reused to measure ordinary rows.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    m_measureCell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, 0));
    // The height is read from the row rather than from the cell, so the measuring cell can let go
    // of the row first.
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

double ECOrderSendGoodsCycleController::tableViewHeightForHeaderInSection(QNTableView *, int) { return 15; }

double ECOrderSendGoodsCycleController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderPickupStyle::kNoneHeight;
}

QWidget *ECOrderSendGoodsCycleController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderSendGoodsCycleController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderSendGoodsCycleController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                       const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return;
    if (row->key() == kCycleSendCurrentRow) {
        if (!viewModel()->isResend())
            showPeriodPicker();
    } else if (row->type() == QStringLiteral("tel")) {
        QNCallManagerVC::call(row->value, this, {});
    }
}

void ECOrderSendGoodsCycleController::showPeriodPicker()
{
    ECOrderCycleSendGoodsViewModel *model = viewModel();
    // The picker is built once with the titles and selection of that moment and only shown again
    // afterwards. The callback therefore reads the selected index and the title count afresh from
    // the view model.
    if (!m_filter) {
        QVariantList titles;
        for (const QString &title : std::as_const(model->cyclePurchaseMenuTitles))
            titles.append(title);
        QPointer<ECOrderSendGoodsCycleController> self(this);
        m_filter = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets(), titles, model->fillterSelectedIndex,
            [self](qint64 index, const QString &) {
                if (!self)
                    return;
                ECOrderCycleSendGoodsViewModel *vm = self->viewModel();
                // Picking the current period again changes nothing, and the last title does not
                // count as a period. With 4 titles, indexes 0 to 2 are accepted and 3 is ignored;
                // with an empty list the limit is -1, so every index from 0 up is refused.
                if (index == vm->fillterSelectedIndex || index >= vm->cyclePurchaseMenuTitles.size() - 1)
                    return;
                vm->setFillterSelectedIndex(index);
                self->tableView()->reloadData();
            },
            {});
        m_filter->setEnableTableViewScroll(true);
    }
    m_filter->show();
}

// The guards run in order: a period with a package ID, a form on the page, then valid form input.
// sendGoods and retryExpressOrder use currentPackAgeModel without testing it, so they must be
// reached through here.
void ECOrderSendGoodsCycleController::sendAction()
{
    if (!viewModel()->currentPackAgeModel || viewModel()->currentPackAgeModel->ID.isEmpty()) {
        // A ship without the period's package would not say which period goes.
        cycleSendToast(QStringLiteral("暂无待发货的期数"));
        return;
    }
    if (!m_logisticsController)
        return;
    // A number still being typed counts: the check reads the field as it is now.
    m_logisticsController->commitEditing();
    if (!m_logisticsController->valiuelogisticsSign())
        return;
    // Read once and captured by value, so the action taken after the answer matches the question
    // that was asked.
    const bool resend = viewModel()->isResend();
    const QString question = resend ? QStringLiteral("确定重新发单？") : QStringLiteral("确定发货?");
    const QString button = resend ? QStringLiteral("重新发单") : QStringLiteral("发货");
    QPointer<ECOrderSendGoodsCycleController> self(this);
    QNAlertView::ask(
        [self, resend](int index) {
            // Index 0 is the cancel button; the single action button comes after it.
            if (!self || index == 0)
                return;
            if (resend)
                self->retryExpressOrder();
            else
                self->sendGoods();
        },
        QString(), question, QStringLiteral("取消"), {button});
}

void ECOrderSendGoodsCycleController::sendGoods()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"), QStringLiteral("deliver"),
                                                                    {});
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECOrderSendGoodsViewModel *request = sendGoodsViewModel();
    request->orderNo = orderNo;
    request->deliveryNo = form->sacnNo;
    request->isSplitPackage = true;
    // Sign type 0 is the one that needs logistics data; any other type sends false. A missing
    // express company or service goes out as an empty model.
    request->isNeedLogistics = form->logisticsSignType() == 0;
    request->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    request->serviceModel = form->serviceModel().value_or(ECExpressServiceModel());
    request->shippAddressModel = form->shippAddressModel;
    request->deliveryOrderId = viewModel()->currentPackAgeModel->ID;
    // The request object is kept between attempts, so the item list is emptied each time; the
    // package ID alone says what is shipped.
    request->deliveryOrderItemList.clear();
    showLoading();
    QPointer<ECOrderSendGoodsCycleController> self(this);
    request->sendGoodsSuccess(
        [self](const QString &message) {
            if (self)
                self->finished(message);
        },
        [self](const QString &message) {
            // A failed request leaves the page and the form as they are, so the user can correct
            // the input and press the button again.
            if (!self)
                return;
            cycleSendToast(message);
            self->hideLoading();
        });
}

// Carries the same form values as sendGoods, but the package ID goes into deliveryId. It is taken
// from the current package, not from the page's own deliveryOrderId.
void ECOrderSendGoodsCycleController::retryExpressOrder()
{
    showLoading();
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECRetryExpressOrderViewModel *request = retryExpressOrderViewModel();
    request->isSplitPackage = true;
    request->orderNo = orderNo;
    request->deliveryId = viewModel()->currentPackAgeModel->ID;
    request->isNeedLogistics = form->logisticsSignType() == 0;
    request->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    request->shippAddressModel = form->shippAddressModel;
    request->serviceModel = form->serviceModel().value_or(ECExpressServiceModel());
    request->deliveryNo = form->sacnNo;
    QPointer<ECOrderSendGoodsCycleController> self(this);
    request->retryExpressOrderSuccessBlock(
        [self](const QString &message) {
            if (self)
                self->finished(message);
        },
        [self](const QString &message) {
            if (!self)
                return;
            cycleSendToast(message);
            self->hideLoading();
        });
}

void ECOrderSendGoodsCycleController::finished(const QString &message)
{
    hideLoading();
    cycleSendToast(message);
    // The other pages are told before the pop, while this page, from which the lookup starts, is
    // still on the navigation stack.
    refreshOrderList();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

// A value the page was not given is left out of the map instead of being sent as null. The order
// number is tested with isNull, so an empty but non-null string is still passed on.
void ECOrderSendGoodsCycleController::refreshOrderList()
{
    QVariantMap params;
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    if (!orderNo.isNull())
        params.insert(QStringLiteral("orderNo"), orderNo);
    // The receivers are found by class name, so renaming one of these classes means changing its
    // string here too.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECCyclePurchaseLogistcsViewController")},
        params);
}

#include "moc_ECOrderSendGoodsCycleController.cpp"
