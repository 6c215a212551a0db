#pragma once
// The express trace page "查看物流" behind the transaction router's action "Logistics": pushed from
// the router's "superController" with whatever the caller passes among "deliveryNo",
// "deliveryCompanyCode", "deliveryCompanyName", "showDelivery", "isCityDelivery" and "beginStar"
// (no other key reaches the page). It loads only when "beginStar" is set; an express trace here
// always goes by the old path ("ec/order/queryLogisticsInfo"): the page has no order, phone or
// channel to send.
// Behaves as every trace page does (ECLogisticsTraceTableController). GUI thread.

#include "ECLogisticsTraceTableController.h"

class ECLogisticsflowController : public ECLogisticsTraceTableController
{
    Q_OBJECT
public:
    using Args = TraceArgs;
    static ECLogisticsflowController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr)
    {
        return traceArgsFromVariantMap(params, taken);
    }
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args) { setTraceArgs(args); }

    Q_INVOKABLE explicit ECLogisticsflowController(QWidget *parent = nullptr);
    ~ECLogisticsflowController() override;
};
