#pragma once
// The quick-bind request: what binds the chosen card to the customer. The open-membership flow
// builds it as the dictionary "quickBindCardParams" (toParams), payment collection adds "orderNo"
// once it has committed a paid opening, and the add-data form reads the dictionary back
// (fromParams) and sends the record's JSON form (QNModelMapper::toJson) as the bind body. The
// dictionary holds plain JSON-like values only (records in their JSON form), so it survives the
// mediator and the transaction module unchanged. Never persisted. Value type, any thread.

#include "ECOpenMemeberCartTypeModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

struct ECOMQucikBindCardRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString regionCode MEMBER regionCode)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString checkCode MEMBER checkCode)
    Q_PROPERTY(qint64 membershipCardTemplateId MEMBER membershipCardTemplateId)
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(ECSettlementGuideInfoModel guiderInfo MEMBER guiderInfo)
    Q_PROPERTY(ECOpenMemeberCartTypeModel offlineCardWay MEMBER offlineCardWay)
    Q_PROPERTY(bool isPaySuccess MEMBER isPaySuccess)
    Q_PROPERTY(bool isQuickBindCard MEMBER isQuickBindCard)

public:
    QString regionCode;
    QString phone;
    QString checkCode;
    qint64 membershipCardTemplateId = 0;
    qint64 customerWid = 0;
    // Parent order number of the paid opening order; 0 until payment collection committed one.
    qint64 orderNo = 0;
    ECSettlementGuideInfoModel guiderInfo;
    ECOpenMemeberCartTypeModel offlineCardWay;
    bool isPaySuccess = false;
    bool isQuickBindCard = false;

    // The record read from the dictionary (unknown keys ignored, wrong types leave defaults).
    static ECOMQucikBindCardRequestModel fromParams(const QVariantMap &params);

    bool operator==(const ECOMQucikBindCardRequestModel &) const = default;
};

Q_DECLARE_METATYPE(ECOMQucikBindCardRequestModel)
