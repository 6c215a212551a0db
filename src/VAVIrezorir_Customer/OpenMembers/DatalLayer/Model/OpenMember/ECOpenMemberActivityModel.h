#pragma once
// What a customer is given on opening a membership: points, stored value, growth and coupons,
// with the one-line summary the bottom bar shows (computed on every read; a summary the server
// sends is never shown). Value type, any thread.

#include "ECOpenMemberSingleCouponModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECOpenMemberActivityModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 score MEMBER score)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(qint64 growth MEMBER growth)
    Q_PROPERTY(QString growthName MEMBER growthName)
    Q_PROPERTY(QList<ECOpenMemberSingleCouponModel> coupons MEMBER coupons)
    Q_PROPERTY(QString activityDesc READ activityDesc WRITE setActivityDesc)
    Q_PROPERTY(bool enableShowCouponList READ enableShowCouponList WRITE setEnableShowCouponList)

public:
    qint64 score = 0;
    double balance = 0;
    qint64 growth = 0;
    QString growthName;
    QList<ECOpenMemberSingleCouponModel> coupons;

    // "10积分，5.00余额，20成长值，优惠券2张" with only the parts that apply; empty when none.
    QString activityDesc() const;
    void setActivityDesc(const QString &) {}
    // The summary is not blank and there are coupons.
    bool enableShowCouponList() const;
    void setEnableShowCouponList(bool) {}

    bool operator==(const ECOpenMemberActivityModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemberActivityModel)
