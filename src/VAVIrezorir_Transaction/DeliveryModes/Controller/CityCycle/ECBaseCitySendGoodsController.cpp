#include "ECBaseCitySendGoodsController.h"

#include "ECCitySendOrder.h"
#include "ECOrderCityViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECShipPageSetUp.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIResponder_Callback.h"

#include <QVariantList>

namespace {
const QString kCityCyclePeriodRow = QStringLiteral("当前期数");
const QString kCityCycleTimeRow = QStringLiteral("送达时间");
constexpr double kCityCyclePeriodRowHeight = 50;
} // namespace

ECBaseCitySendGoodsController::ECBaseCitySendGoodsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECBaseCitySendGoodsController::~ECBaseCitySendGoodsController()
{
    if (m_filter)
        m_filter->deleteLater();
}

void ECBaseCitySendGoodsController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    deliveryOrderId = args.deliveryOrderId;
    filterType = args.filterType;
    keyValues = args.keyValues;
    indexPath = args.indexPath;
    isRecreate = args.isRecreate;
    logisticsOrderList = args.logisticsOrderList;
    controlPage = args.controlPage;
}

ECOrderCityViewModel *ECBaseCitySendGoodsController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
        m_viewModel->isRecreate = isRecreate;
        m_viewModel->logisticsOrderList = logisticsOrderList;
    }
    return m_viewModel.get();
}

void ECBaseCitySendGoodsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    ECOrderCityViewModel *model = viewModel();
    model->deliveryOrderId = deliveryOrderId;
    if (!isRecreate)
        model->setUpSelectedCycleNumArray();
    tableView()->reloadData();
    loadNoticeMessage();
}

void ECBaseCitySendGoodsController::loadDataAdnUI()
{
    tableView()->reloadData();
}

void ECBaseCitySendGoodsController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

QNFilterViewController *ECBaseCitySendGoodsController::cyclePurchaseFilterViewController()
{
    if (!m_filter) {
        ECOrderCityViewModel *model = viewModel();
        QVariantList titles;
        for (const QString &title : std::as_const(model->cyclePurchaseMenuTitles))
            titles.append(title);
        QPointer<ECBaseCitySendGoodsController> self(this);
        m_filter = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets(), titles, model->cyclePurchaseSelectedIndex(),
            [self](qint64 index, const QString &) {
                if (!self)
                    return;
                ECOrderCityViewModel *vm = self->viewModel();
                // "取消" (the last row) and the period already chosen change nothing.
                if (index == vm->cyclePurchaseSelectedIndex() || index >= vm->cyclePurchaseMenuTitles.size() - 1)
                    return;
                vm->setCyclePurchaseSelectedIndex(index);
                self->reloadTableViewAction();
            },
            {});
        m_filter->setEnableTableViewScroll(true);
    }
    return m_filter;
}

void ECBaseCitySendGoodsController::showPeriodMenu()
{
    cyclePurchaseFilterViewController()->show();
}

void ECBaseCitySendGoodsController::reloadTableViewAction()
{
    tableView()->reloadData();
}

bool ECBaseCitySendGoodsController::canSend()
{
    ECOrderCityViewModel *model = viewModel();
    if (!isRecreate && deliveryOrderId.isEmpty() && !model->currentLogisticsModel) {
        // Without a period the create request would hand the whole order to the rider.
        QNSVP::showSVPWithType(ECOrderPickupStyle::kToastType, ECOrderCityViewModel::noDispatchablePeriodMessage(),
                               ECOrderPickupStyle::kToastSeconds, true, {});
        return false;
    }
    return true;
}

void ECBaseCitySendGoodsController::askSend(std::function<void()> confirmed)
{
    QPointer<ECBaseCitySendGoodsController> self(this);
    QNAlertView::ask(
        [self, confirmed](int index) {
            if (self && index != 0 && confirmed)
                confirmed();
        },
        QString(), isRecreate ? QStringLiteral("确定重新发单?") : QStringLiteral("确定发单?"), QStringLiteral("取消"),
        {isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单")});
}

QString ECBaseCitySendGoodsController::periodDeliveryOrderId()
{
    if (!deliveryOrderId.isEmpty())
        return deliveryOrderId;
    const auto &current = viewModel()->currentLogisticsModel;
    return current ? current->ID : QString();
}

void ECBaseCitySendGoodsController::sendOrder()
{
    ECCitySendOrder::send(this, viewModel(), isRecreate, orderNo, [this] { opListVC(); });
}

void ECBaseCitySendGoodsController::opListVC()
{
    refreshOrderList();
    popViewController();
}

void ECBaseCitySendGoodsController::refreshOrderList()
{
    const QVariantMap params = ECCitySendOrder::handBackParams(orderNo, filterType, indexPath);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECCyclePurchaseLogistcsViewController")},
        params);
}

void ECBaseCitySendGoodsController::popViewController()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // The stack entry is found by identity: whatever pages a hand-back or the user added or
    // removed meanwhile, the merchant lands on the page below the cycle city send page.
    const QList<QWidget *> stack = nav->viewControllers();
    const qsizetype control = controlPage ? stack.indexOf(controlPage.data()) : -1;
    if (control > 0) {
        nav->popToViewController(stack.at(control - 1), true);
        return;
    }
    nav->popViewControllerAnimated(true);
}

QNCommonCellModelPtr ECBaseCitySendGoodsController::rowAt(int row) const
{
    return row >= 0 && row < keyValues.size() ? keyValues.at(row) : nullptr;
}

QNTableViewCell *ECBaseCitySendGoodsController::keyValueCell(QNTableView *table, int row, int rowCount)
{
    const QNCommonCellModelPtr model = rowAt(row);
    ECOrderCityViewModel *vm = viewModel();
    if (model && model->key() == kCityCyclePeriodRow && !isRecreate) {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        cell->setCellTitle(model->key());
        cell->setCellDetail(vm->currentLogisticsModel ? vm->currentLogisticsModel->packageName : QString());
        cell->setCellDetailColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainThreeId));
        cell->setShowBottomLine(true);
        return cell;
    }
    if (model && model->key() == kCityCycleTimeRow && !isRecreate && vm->currentLogisticsModel)
        model->value = vm->currentLogisticsModel->expectDeliveryTime();
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(model, row, rowCount);
    return cell;
}

double ECBaseCitySendGoodsController::keyValueHeight(int row, int rowCount)
{
    const QNCommonCellModelPtr model = rowAt(row);
    if (!model)
        return 0;
    if (model->key() == kCityCyclePeriodRow)
        return kCityCyclePeriodRowHeight;
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    m_measureCell->setModel(model, row, rowCount);
    m_measureCell->setModel(nullptr, 0, 0);
    return model->cellHeight();
}

void ECBaseCitySendGoodsController::keyValueTapped(int row)
{
    const QNCommonCellModelPtr model = rowAt(row);
    if (!model)
        return;
    if (model->key() == kCityCyclePeriodRow && !isRecreate)
        showPeriodMenu();
    if (model->type() == QStringLiteral("tel"))
        QNCallManagerVC::call(model->value, this, {});
}

#include "moc_ECBaseCitySendGoodsController.cpp"
