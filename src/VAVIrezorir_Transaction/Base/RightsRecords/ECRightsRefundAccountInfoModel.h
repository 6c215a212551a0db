#pragma once
// The account an after-sale refund goes to. Carried with the record, not shown. A value filled
// by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightsRefundAccountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 refundType MEMBER refundType)
    Q_PROPERTY(QString refundTypeName MEMBER refundTypeName)
    Q_PROPERTY(QString refundAccount MEMBER refundAccount)
    Q_PROPERTY(QString refundName MEMBER refundName)

public:
    qint64 refundType = 0;
    QString refundTypeName;
    QString refundAccount;
    QString refundName; // the account holder

    bool operator==(const ECRightsRefundAccountInfoModel &) const = default;
};
