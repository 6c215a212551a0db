#pragma once
// One page of the coupon choice list: its coupons and how many the server has. A value; main thread.

#include "ECSelectCouponsModel.h"

#include <QList>

struct ECSelectCouponsSumModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECSelectCouponsModel> list MEMBER list)
    Q_PROPERTY(qint64 total MEMBER total)

public:
    QList<ECSelectCouponsModel> list;
    qint64 total = 0;

    bool operator==(const ECSelectCouponsSumModel &) const = default;
};
