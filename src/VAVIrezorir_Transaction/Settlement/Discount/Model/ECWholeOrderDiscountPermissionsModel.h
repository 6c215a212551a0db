#pragma once
// The permissions answer for one confirm order: every whole-order discount permission that
// applies to it. Value; main thread.

#include "ECWholeOrderDiscountRoleInfo.h"

#include <QList>

struct ECWholeOrderDiscountPermissionsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECWholeOrderDiscountRoleInfo> roleInfo MEMBER roleInfo)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(bool hasDiscount MEMBER hasDiscount)

public:
    QList<ECWholeOrderDiscountRoleInfo> roleInfo;
    QString confirmOrderKey;
    bool hasDiscount = false;

    bool operator==(const ECWholeOrderDiscountPermissionsModel &) const = default;
};

Q_DECLARE_METATYPE(ECWholeOrderDiscountPermissionsModel)
