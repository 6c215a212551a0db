#pragma once
// The texts a coupon card of the management list shows, from its record: the price with the
// sign, the limit per customer, the description, the validity by style and the remaining
// stock over the total. Amounts go through decimal rounding, never binary floats. Stateless;
// any thread (dates in the local time zone).

#include "ECCouponsManagePageListModel.h"

#include <QString>

class ECCouponsManageCardText
{
public:
    static constexpr const char *kPriceSign = "￥";

    // "￥" and the amount rounded half up to 2 decimals, trailing zeros dropped ("￥0" without one).
    static QString priceText(const ECCouponsManagePageListModel &coupon);
    // The amount alone, as priceText writes it.
    static QString amountText(const ECCouponsManagePageListModel &coupon);
    static QString conditionText(const ECCouponsManagePageListModel &coupon);
    static QString limitedText(const ECCouponsManagePageListModel &coupon);
    static QString descriptionText(const ECCouponsManagePageListModel &coupon);
    // By style: fixed dates, days from receipt (with or without a delay), no limit; empty for
    // any other style.
    static QString assemblyTimeLabelText(const ECCouponsManagePageListModel &coupon);
    // "剩余：<stock>/<total>".
    static QString assemblyRemainingLabelText(const ECCouponsManagePageListModel &coupon);
};
