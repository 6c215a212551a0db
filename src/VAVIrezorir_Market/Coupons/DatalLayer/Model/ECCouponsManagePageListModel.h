#pragma once
// One merchant coupon template as the server sends it: a row of the management list and the
// answer of the detail request map to the same record. The list shares one record per row
// (std::shared_ptr) with the form, which writes its input into it and hands it back after a
// save, so a stock change or an edit shows in the row without a copy. The record computes
// nothing.
//
// Amounts are decimal text (the server's digits, "12.5", "100"), never a binary float; a
// missing amount or text stays a null QString, a missing number 0. Value type; main thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECCouponsManagePageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QString cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 userTakeLimit MEMBER userTakeLimit)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expireDate MEMBER expireDate)
    Q_PROPERTY(qint64 startDayCount MEMBER startDayCount)
    Q_PROPERTY(qint64 expDayCount MEMBER expDayCount)
    Q_PROPERTY(QString useNotice MEMBER useNotice)
    Q_PROPERTY(QString couponDesc MEMBER couponDesc)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 settingVersion MEMBER settingVersion)
    Q_PROPERTY(qint64 version MEMBER version)

public:
    // Validity styles (expireDateType). The form writes only the first two.
    static constexpr qint64 kExpireFixedDates = 1;
    static constexpr qint64 kExpireAfterReceipt = 2;
    static constexpr qint64 kExpireNever = 3;
    // Template states (status).
    static constexpr qint64 kStatusValid = 5;
    static constexpr qint64 kStatusExpired = 6;

    qint64 cardTemplateId = 0;   // the key of detail, update, stock change and deletion
    QString name;                // the card's title
    QString cashTicketCondition; // threshold: order amount from which the coupon applies
    QString cashTicketAmt;       // amount taken off
    qint64 stock = 0;            // coupons still available
    qint64 totalCount = 0;       // moves with stock on a stock change
    qint64 userTakeLimit = 0;    // coupons one customer may take
    qint64 expireDateType = 0;
    qint64 startDate = 0;        // fixed period: first day, ms since 1970
    qint64 expireDate = 0;       // fixed period: last day, ms since 1970
    qint64 startDayCount = 0;    // after receipt: days before it becomes usable
    qint64 expDayCount = 0;      // after receipt: days it stays usable
    QString useNotice;
    QString couponDesc;
    qint64 status = 0;
    qint64 settingVersion = 0;   // carried back unchanged with an update
    qint64 version = 0;          // carried back unchanged with an update

    bool operator==(const ECCouponsManagePageListModel &) const = default;
};

Q_DECLARE_METATYPE(ECCouponsManagePageListModel)

// The list and the form share one record per coupon.
using ECCouponsManagePageListModelPtr = std::shared_ptr<ECCouponsManagePageListModel>;
