#pragma once
// What the collection module hands the scan-to-collect page (ECScanCollectViewController::Args).
// Kept free of widgets so the collection module's header can name it. A value type.

#include "ECSettlementOrderModel.h"

#include <QVariantMap>

#include <memory>

class ECCartSession;

struct ECScanCollectArgs
{
    // The committed order whose money is taken.
    ECSettlementOrderModel orderModel;
    // 0: counter sale or consume (ends on the payment result page); 1: recharge and 2: opening a
    // membership, whose result pages another module shows through the mediator.
    qint64 sourceType = 0;
    // Those pages' parameters, handed on to the mediator with the payment's result.
    QVariantMap paramsForPush;
    // The billing the order was settled in (none for a consume, a recharge or a membership): the
    // page shows its currency and names its store.
    std::shared_ptr<ECCartSession> cartSession = nullptr;
};
