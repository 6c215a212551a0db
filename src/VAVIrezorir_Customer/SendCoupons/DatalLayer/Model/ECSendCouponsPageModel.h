#pragma once
// The answer of the coupon tab request: the tabs in the server's order. Value type.

#include "ECGuideCouponsTabList.h"

#include <QList>
#include <QMetaType>

struct ECSendCouponsPageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideCouponsTabList> guideCouponTabList MEMBER guideCouponTabList)

public:
    QList<ECGuideCouponsTabList> guideCouponTabList;
};

Q_DECLARE_METATYPE(ECSendCouponsPageModel)
