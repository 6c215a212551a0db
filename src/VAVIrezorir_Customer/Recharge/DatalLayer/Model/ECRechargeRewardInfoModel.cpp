/*
 * Composes the display lines for grants and for activities, the latter belonging to a struct from
 * another header.
 */
#include "ECRechargeRewardInfoModel.h"

#include "ECRechargeActivityInfoModel.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QStringList>

QString ECRechargeRewardInfoModel::activityDesc() const
{
    // Collected first and joined last, so skipped grants leave no stray separator: 100 points and
    // 2 coupons give "100积分，优惠券2张".
    QStringList parts;
    if (rewardPoints > 0)
        parts.append(QStringLiteral("%1积分").arg(rewardPoints));
    if (rewardBalance > 0)
        parts.append(QStringLiteral("%1余额").arg(QNString::decimalNumberWithDouble(rewardBalance)));
    if (rewardGrowth > 0)
        parts.append(QStringLiteral("%1成长值").arg(rewardGrowth));
    if (!rewardCouponList.isEmpty())
        parts.append(QStringLiteral("优惠券%1张").arg(rewardCouponList.size()));
    return parts.join(QStringLiteral("，"));
}

bool ECRechargeRewardInfoModel::enableShowCouponList() const
{
    // Any coupon already puts text in the line, so points alone give false.
    return !activityDesc().trimmed().isEmpty() && !rewardCouponList.isEmpty();
}

QString ECRechargeActivityInfoModel::activityDetailDesc() const
{
    QString line;
    // The signed index starts at -1 for an empty list, which skips the loop.
    for (qsizetype i = activityDetailList.size() - 1; i >= 0; --i) {
        const QVariantMap entry = activityDetailList.at(i).toMap();
        line += QStringLiteral("%1； ").arg(QNModelMapper::textOf(entry.value(QStringLiteral("awardDetailInfo"))));
    }
    return line;
}

#include "moc_ECRechargeRewardInfoModel.cpp"
