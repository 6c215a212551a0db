#pragma once
// The body of the coupon add and update requests. An add carries the whole form (the dates
// only for fixed dates, the day counts only for days after receipt); an update carries only
// what an existing coupon may change, with the id and both versions as the detail gave them.
// Amounts are decimal text and go out as JSON numbers with their decimals; texts and amounts
// not set are left out of the body, numbers always go (0 when not set). Value type.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

struct ECUpdateCouponsRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QString cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 userTakeLimit MEMBER userTakeLimit)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expireDate MEMBER expireDate)
    Q_PROPERTY(qint64 startDayCount MEMBER startDayCount)
    Q_PROPERTY(qint64 expDayCount MEMBER expDayCount)
    Q_PROPERTY(QString useNotice MEMBER useNotice)
    Q_PROPERTY(QString couponDesc MEMBER couponDesc)
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)
    Q_PROPERTY(qint64 settingVersion MEMBER settingVersion)
    Q_PROPERTY(qint64 version MEMBER version)

public:
    ECUpdateCouponsRequestModel() = default;
    // An add: `name` only when not empty; the dates only for style 1, the day counts only for
    // style 2 (the other pair stays 0).
    static ECUpdateCouponsRequestModel initWithName(const QString &name, const QString &cashTicketCondition,
                                                    const QString &cashTicketAmt, qint64 stock, qint64 userTakeLimit,
                                                    qint64 expireDateType, qint64 startDate, qint64 expireDate,
                                                    qint64 startDayCount, qint64 expDayCount,
                                                    const QString &useNotice, const QString &couponDesc);
    // An update of an existing coupon.
    static ECUpdateCouponsRequestModel initWithCardTemplateId(qint64 cardTemplateId, qint64 expireDateType,
                                                              qint64 expireDate, const QString &useNotice,
                                                              const QString &couponDesc, qint64 settingVersion,
                                                              qint64 version);

    // The business parameters: every field under its own name (the base's cellHeight too),
    // texts and amounts only when set.
    QVariantMap toParams() const;

    QString name;
    QString cashTicketCondition;
    QString cashTicketAmt;
    qint64 stock = 0;
    qint64 userTakeLimit = 0;
    qint64 expireDateType = 0;
    qint64 startDate = 0;
    qint64 expireDate = 0;
    qint64 startDayCount = 0;
    qint64 expDayCount = 0;
    QString useNotice;
    QString couponDesc;
    qint64 cardTemplateId = 0;
    qint64 settingVersion = 0;
    qint64 version = 0;

    bool operator==(const ECUpdateCouponsRequestModel &) const = default;
};

Q_DECLARE_METATYPE(ECUpdateCouponsRequestModel)
