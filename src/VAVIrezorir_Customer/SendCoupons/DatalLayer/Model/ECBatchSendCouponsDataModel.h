#pragma once
// The result of a batch coupon send ("VAVIrezorir.customer.batchSendCoupon"'s data): how many
// sends succeeded and failed, whether the server made the send a background task, its error code
// and one record per failed send. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One failed send: which customer, which coupon and why.
struct ECBatchSendCouponsFailureAsyncIssueCouponVoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)
    Q_PROPERTY(QString cardTemplateName MEMBER cardTemplateName)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString widName MEMBER widName)
    Q_PROPERTY(qint64 failureNum MEMBER failureNum)
    Q_PROPERTY(qint64 reasonId MEMBER reasonId)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    qint64 cardTemplateId = 0;
    QString cardTemplateName;
    qint64 wid = 0;
    QString widName;
    qint64 failureNum = 0;
    qint64 reasonId = 0;
    QString reason;

    bool operator==(const ECBatchSendCouponsFailureAsyncIssueCouponVoModel &) const = default;
};

struct ECBatchSendCouponsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 successCount MEMBER successCount)
    Q_PROPERTY(qint64 failedCount MEMBER failedCount)
    Q_PROPERTY(bool isAsync MEMBER isAsync)
    Q_PROPERTY(qint64 sendCouponErrorCode MEMBER sendCouponErrorCode)
    Q_PROPERTY(QList<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> failureAsyncIssueCouponVoList MEMBER
                   failureAsyncIssueCouponVoList)

public:
    // What sendCouponErrorCode says.
    static constexpr qint64 NoError = 0;
    static constexpr qint64 TooManyTasks = 1; // with isAsync: the running sending tasks are at their limit
    static constexpr qint64 OverLimits = 2;   // over the limits on customers and coupons

    qint64 successCount = 0;
    qint64 failedCount = 0;
    bool isAsync = false;
    qint64 sendCouponErrorCode = NoError;
    QList<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> failureAsyncIssueCouponVoList;
};

Q_DECLARE_METATYPE(ECBatchSendCouponsFailureAsyncIssueCouponVoModel)
Q_DECLARE_METATYPE(ECBatchSendCouponsDataModel)
