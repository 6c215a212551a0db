#pragma once
// What a recharge grants (points, extra stored value, growth, coupons), the one line naming it
// (worked out on every read) and the accepted amount the bottom bar shows. Value type, any
// thread.

#include "ECOpenMemberSingleCouponModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECRechargeRewardInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rewardPoints MEMBER rewardPoints)
    Q_PROPERTY(double rewardBalance MEMBER rewardBalance)
    Q_PROPERTY(qint64 rewardGrowth MEMBER rewardGrowth)
    Q_PROPERTY(QList<ECOpenMemberSingleCouponModel> rewardCouponList MEMBER rewardCouponList)
    Q_PROPERTY(QString activityDesc READ activityDesc WRITE setActivityDesc)
    Q_PROPERTY(bool enableShowCouponList READ enableShowCouponList WRITE setEnableShowCouponList)
    Q_PROPERTY(QString rechargeValue MEMBER rechargeValue)

public:
    qint64 rewardPoints = 0;
    // Shown only, never summed.
    double rewardBalance = 0;
    qint64 rewardGrowth = 0;
    QList<ECOpenMemberSingleCouponModel> rewardCouponList;
    // The accepted amount as plain decimal text; empty before one was accepted.
    QString rechargeValue;

    // "100积分，5.00余额，3成长值，优惠券2张" with only the grants there are; empty without any.
    QString activityDesc() const;
    void setActivityDesc(const QString &) {}
    // The line is not blank and at least one coupon is granted.
    bool enableShowCouponList() const;
    void setEnableShowCouponList(bool) {}

    bool operator==(const ECRechargeRewardInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECRechargeRewardInfoModel)
