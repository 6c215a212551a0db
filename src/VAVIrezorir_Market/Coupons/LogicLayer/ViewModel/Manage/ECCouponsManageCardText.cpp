#include "ECCouponsManageCardText.h"

#include "NSDecimalNumber_QNExtension.h"
#include "QNString.h"

namespace {
QString mcCardDate(qint64 stamp) { return QNString::dateWithTimeInterval(stamp, QStringLiteral("yyyy.MM.dd")); }
} // namespace

QString ECCouponsManageCardText::amountText(const ECCouponsManagePageListModel &coupon)
{
    return NSDecimalNumber_QNExtension::formatSmartDecimalNumber(QNDecimalNumber::fromString(coupon.cashTicketAmt.trimmed()));
}

QString ECCouponsManageCardText::priceText(const ECCouponsManagePageListModel &coupon)
{
    return QString::fromUtf8(kPriceSign) + amountText(coupon);
}

QString ECCouponsManageCardText::conditionText(const ECCouponsManagePageListModel &coupon)
{
    // A missing notice shows as an empty line.
    return coupon.useNotice.isNull() ? QString(QLatin1String("")) : coupon.useNotice;
}

QString ECCouponsManageCardText::limitedText(const ECCouponsManagePageListModel &coupon)
{
    return QStringLiteral("限领 %1").arg(coupon.userTakeLimit);
}

QString ECCouponsManageCardText::descriptionText(const ECCouponsManagePageListModel &coupon)
{
    return QStringLiteral("券描述：") + coupon.couponDesc;
}

QString ECCouponsManageCardText::assemblyTimeLabelText(const ECCouponsManagePageListModel &coupon)
{
    switch (coupon.expireDateType) {
    case ECCouponsManagePageListModel::kExpireFixedDates:
        return QStringLiteral("有效期：%1-%2").arg(mcCardDate(coupon.startDate), mcCardDate(coupon.expireDate));
    case ECCouponsManagePageListModel::kExpireAfterReceipt:
        if (coupon.startDayCount > 0)
            return QStringLiteral("有效期：领取%1天后%2天内有效").arg(coupon.startDayCount).arg(coupon.expDayCount);
        return QStringLiteral("有效期：领取后%1天内有效").arg(coupon.expDayCount);
    case ECCouponsManagePageListModel::kExpireNever:
        return QStringLiteral("有效期：无限期");
    default:
        return QString();
    }
}

QString ECCouponsManageCardText::assemblyRemainingLabelText(const ECCouponsManagePageListModel &coupon)
{
    return QStringLiteral("剩余：%1/%2").arg(coupon.stock).arg(coupon.totalCount);
}
