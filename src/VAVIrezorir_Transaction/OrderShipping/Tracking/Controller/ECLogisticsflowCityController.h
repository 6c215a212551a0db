#pragma once
// The city delivery trace page "查看物流" the order-operation dispatcher opens for operation 12 of
// a city-delivery order, with "deliveryNo", "isCityDelivery", "beginStar" and "showDelivery": the
// rider rows above the steps, loaded at once. Only those keys (and "deliveryCompanyCode",
// "deliveryCompanyName") reach the page.
// Behaves as every trace page does (ECLogisticsTraceTableController). GUI thread.

#include "ECLogisticsTraceTableController.h"

class ECLogisticsflowCityController : public ECLogisticsTraceTableController
{
    Q_OBJECT
public:
    using Args = TraceArgs;
    static ECLogisticsflowCityController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr)
    {
        return traceArgsFromVariantMap(params, taken);
    }
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args) { setTraceArgs(args); }

    Q_INVOKABLE explicit ECLogisticsflowCityController(QWidget *parent = nullptr);
    ~ECLogisticsflowCityController() override;
};
