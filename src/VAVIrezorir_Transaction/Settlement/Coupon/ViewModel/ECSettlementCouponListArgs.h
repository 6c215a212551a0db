#pragma once
// What the deduction block hands the coupon choice page (ECSettlementCouponListContainer::Args).
// The deduction view model prepares it with its row, so it is kept free of widgets. A value type.

#include "ECOBCouponListModel.h"

#include <QList>
#include <QVariantMap>

struct ECSettlementCouponListArgs
{
    // The settlement's last request, which every preview of a tap is sent on.
    QVariantMap commonRequestModel;
    // 0 counter billing, 1 consume.
    int sourceFrom = 0;
    // The coupons in use.
    QList<ECOBCouponListModel> usedCouponList;

    bool operator==(const ECSettlementCouponListArgs &) const = default;
};
