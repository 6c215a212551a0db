#pragma once
// The operator of an after-sale the merchant started. Carried as sent; nothing reads it. A value
// filled by the model mapper; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightMerchantsLaunchedRightsMerchantInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString operatorId MEMBER operatorId)
    Q_PROPERTY(QString operatorPhoneNo MEMBER operatorPhoneNo)
    Q_PROPERTY(QString operatorName MEMBER operatorName)
    Q_PROPERTY(QString operatorPhone MEMBER operatorPhone)

public:
    QString operatorId;
    QString operatorPhoneNo;
    QString operatorName;
    QString operatorPhone;

    bool operator==(const ECRightMerchantsLaunchedRightsMerchantInfoModel &) const = default;
};
