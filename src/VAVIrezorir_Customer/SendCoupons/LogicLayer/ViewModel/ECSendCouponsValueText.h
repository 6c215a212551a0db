#pragma once
// The texts a coupon row shows, worked out from the coupon alone so they can be checked without
// a screen: the value ("10.5 元", "8.5 折", "5~20 元"), its fractional part (drawn smaller), the
// spending threshold ("满100元可用", "每满100元可用"), the stock and per-customer lines, and the most
// copies of the coupon one send may take. Amounts are decimal text and are rounded and stripped in
// decimal, so no binary rounding shows ("0.30000000000000004" reads "0.3"). Stateless; any thread.

#include "ECSendCouponsPageListModel.h"

#include <QString>

class ECSendCouponsValueText
{
public:
    // One send never takes more than this many copies of one coupon.
    static constexpr qint64 kMaxPerCoupon = 20;

    // The amount rounded to `decimals` places, without trailing zeros or a trailing point
    // ("10.50" -> "10.5", "10.00" -> "10"). Text that is no number reads "0".
    static QString stripped(const QString &amount, int decimals = 2);

    struct Value
    {
        QString text;     // the whole value text; empty for the picture kind and unknown kinds
        QString fraction; // the part from the decimal point on that is drawn smaller; may be empty
        QString unit;     // the unit at the end; empty when there is no text
        bool picture = false;
        bool shrinkToFit = false; // the range kind shrinks to the value area's width
    };
    static Value value(const ECSendCouponsPageListModel &coupon, const QString &currencyName);

    // "满" or, for a cash coupon of the every-step kind, "每满", the threshold, the currency, "可用".
    static QString condition(const ECSendCouponsPageListModel &coupon, const QString &currencyName);
    static QString stockText(const ECSendCouponsPageListModel &coupon);
    static QString limitText(const ECSendCouponsPageListModel &coupon);
    // The smallest of the stock, the per-customer limit and kMaxPerCoupon; never below 0.
    static qint64 couponLimitNumber(const ECSendCouponsPageListModel &coupon);
};
