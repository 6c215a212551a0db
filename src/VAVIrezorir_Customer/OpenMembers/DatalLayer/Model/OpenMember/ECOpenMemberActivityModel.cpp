/*
 * Derives the gift summary and the coupon-list switch from the stored gifts.
 */
#include "ECOpenMemberActivityModel.h"

#include "QNString.h"

#include <QStringList>

QString ECOpenMemberActivityModel::activityDesc() const
{
    QStringList parts;
    if (score > 0)
        parts.append(QStringLiteral("%1积分").arg(score));
    if (balance > 0)
        parts.append(QStringLiteral("%1余额").arg(QNString::decimalNumberWithDouble(balance)));
    if (growth > 0)
        parts.append(QStringLiteral("%1%2").arg(growth).arg(growthName));
    if (!coupons.isEmpty())
        parts.append(QStringLiteral("优惠券%1张").arg(coupons.size()));
    // Joining last leaves no stray separator: score 10, balance 0, growth 20 named "成长值" and no
    // coupons give "10积分，20成长值".
    return parts.join(QStringLiteral("，"));
}

bool ECOpenMemberActivityModel::enableShowCouponList() const
{
    return !activityDesc().trimmed().isEmpty() && !coupons.isEmpty();
}

#include "moc_ECOpenMemberActivityModel.cpp"
