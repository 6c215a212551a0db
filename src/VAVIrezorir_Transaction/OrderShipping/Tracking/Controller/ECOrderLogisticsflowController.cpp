/*
 * Carries the fields of one shipment's trace from the opener to the view model that requests it. A
 * parameter map is read into Args, setArgs copies those onto the page's public fields, and
 * handFieldsToViewModel copies the four fields this class adds into the model. A host that embeds
 * the trace sets the fields directly instead. Either way the model gets copies, so a field changed
 * after the hand-over does not reach it until the next one.
 */
#include "ECOrderLogisticsflowController.h"

#include "ECLoadLogisticsViewModel.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECOrderLogisticsflowController *ECOrderLogisticsflowController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderLogisticsflowController>(from, args, animated);
}

ECOrderLogisticsflowController::Args ECOrderLogisticsflowController::fromVariantMap(const QVariantMap &params,
                                                                                    QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    map.take("phoneNo", args.phoneNo);
    map.take("isNewInterface", args.isNewInterface);
    map.take("deliveryNo", args.deliveryNo);
    map.take("deliveryCompanyCode", args.deliveryCompanyCode);
    map.take("deliveryCompanyName", args.deliveryCompanyName);
    map.take("channelCode", args.channelCode);
    map.take("showDelivery", args.showDelivery);
    map.take("isCityDelivery", args.isCityDelivery);
    map.take("beginStar", args.beginStar);
    // The list of keys read is optional: a caller that only wants the Args leaves the pointer
    // null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderLogisticsflowController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Overwrites every field, including those left at their defaults in the Args: applying Args that
// hold only a deliveryNo empties an orderNo set earlier and turns isNewInterface off.
void ECOrderLogisticsflowController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    phoneNo = args.phoneNo;
    isNewInterface = args.isNewInterface;
    deliveryNo = args.deliveryNo;
    deliveryCompanyCode = args.deliveryCompanyCode;
    deliveryCompanyName = args.deliveryCompanyName;
    channelCode = args.channelCode;
    showDelivery = args.showDelivery;
    isCityDelivery = args.isCityDelivery;
    beginStar = args.beginStar;
}

ECOrderLogisticsflowController::ECOrderLogisticsflowController(QWidget *parent)
    : ECLogisticsTraceTableController(parent)
{
}

ECOrderLogisticsflowController::~ECOrderLogisticsflowController() = default;

void ECOrderLogisticsflowController::handFieldsToViewModel()
{
    // The base implementation runs first, so the assignments below have the last word on these
    // four fields of the model.
    ECLogisticsTraceTableController::handFieldsToViewModel();
    ECLoadLogisticsViewModel *model = viewModel();
    model->orderNo = orderNo;
    model->phoneNo = phoneNo;
    model->channelCode = channelCode;
    model->isNewInterface = isNewInterface;
}

#include "moc_ECOrderLogisticsflowController.cpp"
