#pragma once
// One coupon of the coupon choice list (its title, kind and value); the list answer is
// ECSelectCouponsSumModel. Shared rows (the choice holds the same records as the list); main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECSelectCouponsModel : QNBaseModel
{
    Q_GADGET
    // The wire's key for the coupon's id is either of these.
    Q_CLASSINFO("qn.key.hostId", "hostId|id")
    Q_PROPERTY(qint64 hostId MEMBER hostId)
    Q_PROPERTY(qint64 couponTemplateId MEMBER couponTemplateId)
    Q_PROPERTY(QString couponTitle MEMBER couponTitle)
    Q_PROPERTY(QString couponTypeString MEMBER couponTypeString)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(double cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(double cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QString maxCashTicketAmt MEMBER maxCashTicketAmt)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expireDate MEMBER expireDate)
    Q_PROPERTY(QString expireDateString MEMBER expireDateString)
    Q_PROPERTY(qint64 startDayCount MEMBER startDayCount)
    Q_PROPERTY(qint64 exDayCount MEMBER exDayCount)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
    Q_PROPERTY(QString miniUrl MEMBER miniUrl)
    Q_PROPERTY(QString isGuideCoupon MEMBER isGuideCoupon)
    Q_PROPERTY(qint64 solutionId MEMBER solutionId)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    qint64 hostId = 0;
    qint64 couponTemplateId = 0;
    QString couponTitle;
    QString couponTypeString;
    // 0 cash coupon, 1 discount coupon, 2 shown by its picture.
    qint64 type = 0;
    // Amounts as double, never a 32-bit float.
    double cashTicketAmt = 0;
    double cashTicketCondition = 0;
    QString maxCashTicketAmt;
    double discount = 0;
    QString imageUrl;
    qint64 expireDateType = 0;
    qint64 startDate = 0;
    qint64 expireDate = 0;
    QString expireDateString;
    qint64 startDayCount = 0;
    qint64 exDayCount = 0;
    qint64 stock = 0;
    qint64 status = 0;
    QString h5Url;
    QString miniUrl;
    QString isGuideCoupon;
    qint64 solutionId = 0;
    qint64 totalCount = 0;
    qint64 pageSize = 0;
    qint64 pageNum = 0;

    bool operator==(const ECSelectCouponsModel &) const = default;
};
using ECSelectCouponsRow = std::shared_ptr<ECSelectCouponsModel>;
