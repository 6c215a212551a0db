#pragma once
// The recharge confirm-order request ("ZODud.recharge.updateOrInitRechargeConfirmOrder") and its
// recharge part. The amount is exact decimal text ("100", "99.5"; empty while none is set) and
// goes out as a JSON number; the key, when empty, and the recharge part, while absent, are left
// out of the body. Value types (copying one is the deep copy a rollback needs), any thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

struct ECRechargeRequestBizInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString rechargeBalance MEMBER rechargeBalance)
    Q_PROPERTY(bool isUserDefined MEMBER isUserDefined)
    Q_PROPERTY(qint64 guideWidId MEMBER guideWidId)
    Q_PROPERTY(bool isSelectGuide MEMBER isSelectGuide)

public:
    // The amount to recharge as exact decimal text; empty: none chosen yet.
    QString rechargeBalance;
    // Typed as an own amount (else a fixed amount).
    bool isUserDefined = false;
    // The guide's wid; 0 for no guide.
    qint64 guideWidId = 0;
    // True exactly when guideWidId is not 0.
    bool isSelectGuide = false;

    QJsonObject toJson() const;

    bool operator==(const ECRechargeRequestBizInfoModel &) const = default;
};

struct ECRechargeRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 bizLineType MEMBER bizLineType)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(qint64 channelType MEMBER channelType)
    Q_PROPERTY(qint64 entryType MEMBER entryType)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(qint64 ecBizWid MEMBER ecBizWid)

public:
    qint64 bizLineType = 2;
    qint64 source = 2;
    qint64 channelType = 9;
    qint64 entryType = 3;
    // Empty in a page's first request; afterwards the key of the last accepted answer.
    QString confirmOrderKey;
    // The customer's wid.
    qint64 ecBizWid = 0;
    // Absent until an amount or a guide was set.
    std::optional<ECRechargeRequestBizInfoModel> rechargeBizInfo;

    // The recharge part, created when missing.
    ECRechargeRequestBizInfoModel &bizInfo();
    // A copy whose recharge part is its own (value types: a plain copy already is).
    ECRechargeRequestModel cycleDeepCopy() const { return *this; }
    // The request body.
    QJsonObject toJson() const;

    bool operator==(const ECRechargeRequestModel &) const = default;
};

Q_DECLARE_METATYPE(ECRechargeRequestBizInfoModel)
Q_DECLARE_METATYPE(ECRechargeRequestModel)
