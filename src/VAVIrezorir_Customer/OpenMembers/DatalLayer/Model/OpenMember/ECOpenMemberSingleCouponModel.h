#pragma once
// One coupon granted on opening a membership (also the recharge rewards' coupon). The server
// names some fields two ways; the first key present wins. The condition text, when the server
// sent none, is built from the minimum spend on first read and kept. Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECOpenMemberSingleCouponModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.type", "type|couponType")
    Q_CLASSINFO("qn.key.storeAndGoodsType", "applyScope|storeAndGoodsType")
    Q_CLASSINFO("qn.key.applyDate", "validateDate|applyDate")
    Q_PROPERTY(QString coupon MEMBER coupon)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(double cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(double cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QString cashTicketConditionDesc READ cashTicketConditionDesc WRITE setCashTicketConditionDesc)
    Q_PROPERTY(QString storeAndGoodsType MEMBER storeAndGoodsType)
    Q_PROPERTY(QString applyDate MEMBER applyDate)

public:
    QString coupon;
    // 0 cash coupon, 1 discount coupon.
    qint64 type = 0;
    double cashTicketAmt = 0;
    double discount = 0;
    // Minimum spend.
    double cashTicketCondition = 0;
    QString storeAndGoodsType;
    QString applyDate;

    // The server's text, else "满%@可用" with the minimum spend to two decimals (then kept).
    QString cashTicketConditionDesc() const;
    void setCashTicketConditionDesc(const QString &desc) { m_conditionDesc = desc; }

    bool operator==(const ECOpenMemberSingleCouponModel &) const = default;

private:
    mutable QString m_conditionDesc;
};

Q_DECLARE_METATYPE(ECOpenMemberSingleCouponModel)
