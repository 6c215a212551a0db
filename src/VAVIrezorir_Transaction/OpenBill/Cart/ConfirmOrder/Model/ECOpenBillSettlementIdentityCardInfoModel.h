#pragma once
// The buyer's ID card: read from the confirm-order answer and sent back inside the request.
// Value; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECOpenBillSettlementIdentityCardInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString idCardId MEMBER idCardId)
    Q_PROPERTY(QString idCardName MEMBER idCardName)
    Q_PROPERTY(QString idCardNo MEMBER idCardNo)
    Q_PROPERTY(QString idCardFrontUrl MEMBER idCardFrontUrl)
    Q_PROPERTY(QString idCardBackUrl MEMBER idCardBackUrl)
    Q_PROPERTY(bool authenticated MEMBER authenticated)

public:
    QString idCardId; // id of the stored ID-card record
    QString idCardName;
    QString idCardNo;
    QString idCardFrontUrl;
    QString idCardBackUrl;
    bool authenticated = false;

    // A name or a record id that is not blank: the answer's card replaces the request's.
    bool hasIdentity() const { return !idCardName.trimmed().isEmpty() || !idCardId.trimmed().isEmpty(); }

    bool operator==(const ECOpenBillSettlementIdentityCardInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenBillSettlementIdentityCardInfoModel)
