/*
 * Works out a coupon row's texts and its largest count from the coupon's own fields. Amounts pass
 * through stripped first, and value then picks the layout by coupon type, cutting the fraction
 * from the finished number so that both always agree.
 */
#include "ECSendCouponsValueText.h"

#include "NSDecimalNumber_QNExtension.h"

#include <algorithm>

QString ECSendCouponsValueText::stripped(const QString &amount, int decimals)
{
    // Surrounding blanks are trimmed first, so they alone do not make an amount unreadable.
    const std::optional<QNDecimalNumber> number = QNDecimalNumber::fromString(amount.trimmed());
    if (!number)
        return QStringLiteral("0");
    return number->rounded(decimals).toString();
}

ECSendCouponsValueText::Value ECSendCouponsValueText::value(const ECSendCouponsPageListModel &coupon,
                                                            const QString &currencyName)
{
    // Starts with empty texts and both flags off, which is what an unknown type returns.
    Value result;
    switch (coupon.type) {
    case ECSendCouponsPageListModel::CashType: {
        const QString amount = stripped(coupon.cashTicketAmt);
        result.text = QStringLiteral("%1 %2").arg(amount, currencyName);
        // For "10.50" the amount is "10.5", the point is at index 2 and the fraction is ".5",
        // point included. A whole amount has no point and leaves the fraction empty.
        const qsizetype point = amount.indexOf(QLatin1Char('.'));
        if (point >= 0)
            result.fraction = amount.mid(point);
        result.unit = currencyName;
        break;
    }
    case ECSendCouponsPageListModel::DiscountType: {
        // Keeps up to six places where amounts keep two, so a finer discount is not rounded to
        // two.
        const QString discount = stripped(coupon.discount, 6);
        result.text = QStringLiteral("%1 折").arg(discount);
        const qsizetype point = discount.indexOf(QLatin1Char('.'));
        if (point >= 0)
            result.fraction = discount.mid(point);
        result.unit = QStringLiteral("折");
        break;
    }
    case ECSendCouponsPageListModel::PictureType:
        result.picture = true;
        break;
    case ECSendCouponsPageListModel::RangeType:
        // All three texts go in with one arg call, which fills the places in a single pass; a "%1"
        // inside the currency name would stay as it is.
        result.text = QStringLiteral("%1~%2 %3")
                          .arg(stripped(coupon.minCashTicketAmt), stripped(coupon.maxCashTicketAmt), currencyName);
        result.unit = currencyName;
        result.shrinkToFit = true;
        break;
    default:
        break;
    }
    return result;
}

QString ECSendCouponsValueText::condition(const ECSendCouponsPageListModel &coupon, const QString &currencyName)
{
    // Both conditions are needed: the same sub type on a coupon that is not cash reads "满".
    const bool everyStep = coupon.type == ECSendCouponsPageListModel::CashType
        && coupon.subCouponType == ECSendCouponsPageListModel::EveryStepSubType;
    return QStringLiteral("%1%2%3可用")
        .arg(everyStep ? QStringLiteral("每满") : QStringLiteral("满"), stripped(coupon.cashTicketCondition), currencyName);
}

QString ECSendCouponsValueText::stockText(const ECSendCouponsPageListModel &coupon)
{
    return QStringLiteral("库存：%1张").arg(coupon.stock);
}

QString ECSendCouponsValueText::limitText(const ECSendCouponsPageListModel &coupon)
{
    return QStringLiteral("限领：%1张/人").arg(coupon.userTakeLimit);
}

qint64 ECSendCouponsValueText::couponLimitNumber(const ECSendCouponsPageListModel &coupon)
{
    // Stock 50 with a limit of 5 per customer gives 5, and stock 50 with a limit of 30 gives 20. A
    // negative stock or limit gives 0.
    return std::max<qint64>(0, std::min({coupon.stock, coupon.userTakeLimit, kMaxPerCoupon}));
}
