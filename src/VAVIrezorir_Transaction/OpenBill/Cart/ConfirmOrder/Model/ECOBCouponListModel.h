#pragma once
// A coupon or a coupon code of a counter-billing confirm order. The same record travels back in
// the request's used lists, so every field is also a request key. Value; any thread.

#include "ECDecimal.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct ECOBCouponListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 subCouponType MEMBER subCouponType)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expDate MEMBER expDate)
    Q_PROPERTY(ECDecimal cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(ECDecimal discount MEMBER discount)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isValid MEMBER isValid)
    // Before the activity type, whose setter decides it for coupons (6) and codes (9).
    Q_PROPERTY(bool isCoupon MEMBER isCoupon)
    Q_PROPERTY(qint64 activityType READ activityType WRITE setActivityType)
    Q_PROPERTY(QStringList reasonList MEMBER reasonList)
    Q_PROPERTY(ECDecimal cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(QVariant order READ orderValue WRITE setOrderValue)
    Q_PROPERTY(qint64 usedType MEMBER usedType)

public:
    QString name;
    qint64 type = 0;          // 0 cash coupon, 1 discount coupon, other exchange voucher
    qint64 subCouponType = 0; // 3: the threshold repeats ("每满")
    QString code;
    qint64 startDate = 0; // Unix time, seconds or milliseconds
    qint64 expDate = 0;
    ECDecimal cashTicketAmt;
    ECDecimal discount;
    bool isSelected = false;
    bool isValid = false;
    QStringList reasonList;
    ECDecimal cashTicketCondition;
    std::optional<qint64> order; // 0-based position among the chosen coupons
    qint64 usedType = 0;
    bool isCoupon = false; // true for a coupon, false for a coupon code

    qint64 activityType() const { return m_activityType; }
    // 6 marks a coupon, 9 a coupon code; other types leave isCoupon as it is.
    void setActivityType(qint64 type);

    QVariant orderValue() const { return ECSettlementRecordJson::variantOf(order); }
    void setOrderValue(const QVariant &value) { order = ECSettlementRecordJson::integerFrom(value); }

    bool operator==(const ECOBCouponListModel &) const = default;

private:
    qint64 m_activityType = 0;
};

Q_DECLARE_METATYPE(ECOBCouponListModel)
