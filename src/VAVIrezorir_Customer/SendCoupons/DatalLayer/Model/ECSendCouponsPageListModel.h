#pragma once
// One coupon template the coupon pages offer for sending, as "ec/guideCoupon/queryGuideCouponList"
// lists it, plus how many of it the user chose. It is the one coupon record of the sending pages:
// the lists hold their rows as shared objects (ECSendCouponsRow), and the chosen-coupon lists, the
// sending bar, the chosen-coupon sheet and the search result list hold those same objects, so a
// count changed in one is the count the others show and send. A refreshed list makes new objects,
// whose counts start at 0.
//
// Amounts (cashTicketAmt, the range bounds, the spending threshold and the discount) are kept as
// the decimal text the server sent, never as binary floating point: 0.1 + 0.2 stays "0.3" and a
// large amount keeps every digit (ECSendCouponsValueText formats them). Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECSendCouponsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString expireDateString MEMBER expireDateString)
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(qint64 startDayCount MEMBER startDayCount)
    Q_PROPERTY(QString cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(QString couponTitle MEMBER couponTitle)
    Q_PROPERTY(qint64 couponTemplateId MEMBER couponTemplateId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 exDayCount MEMBER exDayCount)
    Q_PROPERTY(QString maxDiscount MEMBER maxDiscount)
    Q_PROPERTY(QString minDiscount MEMBER minDiscount)
    Q_PROPERTY(qint64 expireDate MEMBER expireDate)
    Q_PROPERTY(QString isGuideCoupon MEMBER isGuideCoupon)
    Q_PROPERTY(QString cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 checkNumber MEMBER checkNumber)
    Q_PROPERTY(bool isAddCoupons MEMBER isAddCoupons)
    Q_PROPERTY(quint64 selectBtnStatus MEMBER selectBtnStatus)
    Q_PROPERTY(qint64 userTakeLimit MEMBER userTakeLimit)
    Q_PROPERTY(quint64 subCouponType MEMBER subCouponType)
    Q_PROPERTY(QString maxCashTicketAmt MEMBER maxCashTicketAmt)
    Q_PROPERTY(QString minCashTicketAmt MEMBER minCashTicketAmt)

public:
    // What `type` says the row shows as the coupon's value.
    static constexpr quint64 CashType = 0;
    static constexpr quint64 DiscountType = 1;
    static constexpr quint64 PictureType = 2;
    static constexpr quint64 RangeType = 5;
    // With CashType: the threshold holds for every step of spending ("每满").
    static constexpr quint64 EveryStepSubType = 3;

    QString expireDateString;
    QString discount; // decimal text, e.g. "8.5" (折)
    qint64 startDayCount = 0;
    QString cashTicketAmt; // decimal text
    qint64 expireDateType = 0;
    quint64 type = CashType;
    QString couponTitle;
    qint64 couponTemplateId = 0;
    QString imageUrl;
    qint64 exDayCount = 0;
    QString maxDiscount;
    QString minDiscount;
    qint64 expireDate = 0;
    QString isGuideCoupon;
    QString cashTicketCondition; // decimal text
    qint64 startDate = 0;
    qint64 stock = 0;
    qint64 status = 0;
    // How many of this coupon are to be sent; 0 while not chosen, at least 1 while chosen.
    qint64 checkNumber = 0;
    // Set by a count stepper before it asks whether a change stands: YES for an increase.
    bool isAddCoupons = false;
    quint64 selectBtnStatus = 0;
    qint64 userTakeLimit = 0;
    quint64 subCouponType = 0;
    QString maxCashTicketAmt; // decimal text
    QString minCashTicketAmt; // decimal text

    bool operator==(const ECSendCouponsPageListModel &) const = default;
};

using ECSendCouponsRow = std::shared_ptr<ECSendCouponsPageListModel>;
using ECSendCouponsRows = QList<ECSendCouponsRow>;

Q_DECLARE_METATYPE(ECSendCouponsPageListModel)
