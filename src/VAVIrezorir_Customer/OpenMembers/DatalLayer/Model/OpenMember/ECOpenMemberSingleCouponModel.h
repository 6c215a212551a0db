#pragma once
// One coupon granted on opening a membership (also the recharge rewards' coupon). The server
// names some fields two ways; the first key present wins. The condition text, when the server
// sent none, is built from the minimum spend on first read and kept. Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

struct ECOpenMemberSingleCouponModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.type", "type|couponType")
    Q_CLASSINFO("qn.key.storeAndGoodsType", "applyScope|storeAndGoodsType")
    Q_CLASSINFO("qn.key.applyDate", "validateDate|applyDate")
    Q_PROPERTY(QString coupon MEMBER coupon)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QVariant cashTicketAmt READ cashTicketAmtValue WRITE setCashTicketAmtValue)
    Q_PROPERTY(QVariant discount READ discountValue WRITE setDiscountValue)
    Q_PROPERTY(double cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QString cashTicketConditionDesc READ cashTicketConditionDesc WRITE setCashTicketConditionDesc)
    Q_PROPERTY(QString storeAndGoodsType MEMBER storeAndGoodsType)
    Q_PROPERTY(QString applyDate MEMBER applyDate)

public:
    QString coupon;
    // 0 cash coupon, 1 discount coupon.
    qint64 type = 0;
    // The sum off (type 0) and the rate (type 1); absent when the server sent none (or no number),
    // which the row shows as no value at all.
    std::optional<double> cashTicketAmt;
    std::optional<double> discount;
    // Minimum spend.
    double cashTicketCondition = 0;
    QString storeAndGoodsType;
    QString applyDate;

    // The server's text, else "满%@可用" with the minimum spend to two decimals (then kept).
    QString cashTicketConditionDesc() const;
    void setCashTicketConditionDesc(const QString &desc) { m_conditionDesc = desc; }
    QVariant cashTicketAmtValue() const { return cashTicketAmt ? QVariant(*cashTicketAmt) : QVariant(); }
    void setCashTicketAmtValue(const QVariant &value) { cashTicketAmt = numberOf(value); }
    QVariant discountValue() const { return discount ? QVariant(*discount) : QVariant(); }
    void setDiscountValue(const QVariant &value) { discount = numberOf(value); }
    // A number, or a text holding one, as the mapper reads numbers; none otherwise.
    static std::optional<double> numberOf(const QVariant &value);

    bool operator==(const ECOpenMemberSingleCouponModel &) const = default;

private:
    mutable QString m_conditionDesc;
};

Q_DECLARE_METATYPE(ECOpenMemberSingleCouponModel)
