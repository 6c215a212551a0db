/*
 * Narrows the inherited shipping page to a chosen part of the order. Loading, form checks,
 * confirmation and sending stay with the parent; these overrides only gate the button, enlarge the
 * header and refuse an empty choice. Each page override but the tap runs the parent first, since
 * the parent creates the button and header used afterwards.
 */
#include "ECOrderBeatchSendGoodsController.h"

#include "ECOrderBeatchSendModel.h"
#include "ECOrdersGoodsListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipPageStyle.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNPageOpen.h"

#include <cmath>

ECOrderBeatchSendGoodsController *ECOrderBeatchSendGoodsController::open(QWidget *from, const Args &args,
                                                                         bool animated)
{
    return qnOpenPage<ECOrderBeatchSendGoodsController>(from, args, animated);
}

ECOrderBeatchSendGoodsController::ECOrderBeatchSendGoodsController(QWidget *parent)
    : ECOrderSendGoodsSingleController(parent)
{
}

void ECOrderBeatchSendGoodsController::viewDidLoad()
{
    ECOrderSendGoodsSingleController::viewDidLoad();
    setWindowTitle(QStringLiteral("拆包发货"));
    if (sendGoodBtn())
        sendGoodBtn()->setEnabled(canEnableSendGoods());
}

bool ECOrderBeatchSendGoodsController::canEnableSendGoods()
{
    // Before the detail has answered there is nothing to ship.
    ECQueryDeliveryDetailViewModel *detail = deliveryDetailViewModel();
    if (!detail->hasDeliveryDetail())
        return false;
    // One line with a goodsSourceType other than 2 is enough: types 2 and 0 together enable the
    // button, while only 2s, or an empty list, leave it disabled.
    for (const ECOrderGoodsModel &line : detail->deliveryDetailModel.unDeliveryGoodsList)
        if (line.goodsSourceType != 2)
            return true;
    return false;
}

void ECOrderBeatchSendGoodsController::upDataAndUI()
{
    ECOrderSendGoodsSingleController::upDataAndUI();
    if (sendGoodBtn())
        sendGoodBtn()->setEnabled(canEnableSendGoods());
}

void ECOrderBeatchSendGoodsController::reloadTableHeaderViewHeight(double height)
{
    ECOrderSendGoodsSingleController::reloadTableHeaderViewHeight(height);
    if (!tableHeaderView())
        return;
    // The parent has just set the height without the extra, so this total has to be applied after
    // it.
    const double header = height + goodsListHeight() + ECShipPageStyle::kSplitHeaderExtra;
    tableHeaderView()->resize(tableHeaderView()->width(), int(std::lround(header)));
    tableView()->setTableHeaderViewHeight(header);
    tableView()->reloadData();
}

void ECOrderBeatchSendGoodsController::sendAction()
{
    ECOrdersGoodsListController *goods = goodsListController();
    if (goods->selectGoodsArray().isEmpty()) {
        toast(QStringLiteral("请选择要发货的商品"));
        return;
    }
    // Stored before the shared checks, because the send later reads the same view model.
    viewModel()->deliveryOrderItemList = goods->selectGoodsArray();
    continueSendAction();
}

#include "moc_ECOrderBeatchSendGoodsController.cpp"
