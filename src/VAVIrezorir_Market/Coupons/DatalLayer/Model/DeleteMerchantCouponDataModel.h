#pragma once
// The answer of a coupon deletion ("ZODud.couponsManage.deleteMerchantCoupon", its data): whether
// the template went, and why not. A missing success reads as not deleted. Value type; main
// thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct DeleteMerchantCouponDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)

public:
    bool success = false;
    QString reason; // shown to the merchant when not empty
    qint64 cardTemplateId = 0;

    bool isSuccess() const { return success; }

    bool operator==(const DeleteMerchantCouponDataModel &) const = default;
};

Q_DECLARE_METATYPE(DeleteMerchantCouponDataModel)
