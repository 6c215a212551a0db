#pragma once
// The data of a successful coupon add: the new coupon's id and its sync code. Read from the
// answer and not used further. Value type.

#include "QNBaseModel.h"

#include <QMetaType>

struct ECAddMerchantCouponDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 syncCode MEMBER syncCode)
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)

public:
    qint64 syncCode = 0;
    qint64 cardTemplateId = 0;

    bool operator==(const ECAddMerchantCouponDataModel &) const = default;
};

Q_DECLARE_METATYPE(ECAddMerchantCouponDataModel)
