#pragma once
// The parameters of one payment attempt, whose JSON form (ECSettlementJsonForm) is the body of
// the pay request. The customer's pay code lives here only for the attempt it belongs to: it is
// never logged or stored. Decimal fields are exact texts. Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECSettlementPayParamModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.json.decimal", "payAmount")
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(qint64 partnerMode MEMBER partnerMode)
    Q_PROPERTY(qint64 ecBizWid MEMBER ecBizWid)
    Q_PROPERTY(qint64 parentOrderNo MEMBER parentOrderNo)
    Q_PROPERTY(QString payAmount MEMBER payAmount)
    Q_PROPERTY(qint64 productNo MEMBER productNo)
    Q_PROPERTY(QString authCode MEMBER authCode)
    Q_PROPERTY(qint64 paymentId MEMBER paymentId)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)

public:
    QString channelType;
    QString tradeId;
    qint64 partnerMode = 0;
    qint64 ecBizWid = 0;
    qint64 parentOrderNo = 0;
    // Rounded to exactly two decimals ("12.35", "12.00").
    QString payAmount;
    qint64 productNo = 0;
    QString authCode;
    qint64 paymentId = 0;
    QString tradeTrackId;

    bool operator==(const ECSettlementPayParamModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementPayParamModel)
