/*
 * Works out a SKU's price and stock limits and the values a save sends. Limits come from the
 * server's fields, while stockChange() and priceToSend() read the pending edits; nothing is
 * cached, so each call reflects the current fields.
 */
#include "ECGoodsSkuItemModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace {
// An integer field of the coupon entry: a JSON number or a numeric text; anything else reads 0.
qint64 skuItemIntegerOf(const QJsonValue &value)
{
    QVariant out = QVariant::fromValue<qint64>(0);
    if (!QNModelMapper::convert(value, QMetaType::fromType<qint64>(), out))
        return 0;
    return out.toLongLong();
}

} // namespace

qint64 ECGoodsSkuItemModel::leadingDigits(const QString &text)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined. "12a3" gives 12, and a
        // number above the largest qint64 gives that largest value.
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

void ECGoodsSkuItemModel::setSalePrice(const QString &price)
{
    // Only a null text means no price; an empty but non-null one is still converted.
    m_salePrice = price.isNull() ? QString() : QNString::decimalNumberWithDouble(QNString::leadingDoubleValue(price));
}

std::pair<double, double> ECGoodsSkuItemModel::priceRange() const
{
    if (lockPriceStatus == kLockedPriceStatus)
        return {QNString::leadingDoubleValue(adviseSalePriceMin), QNString::leadingDoubleValue(adviseSalePriceMax)};
    return {QNString::leadingDoubleValue(costPrice), QNString::leadingDoubleValue(originalPrice)};
}

bool ECGoodsSkuItemModel::priceInRange(double price) const
{
    const auto [minimum, maximum] = priceRange();
    // If the minimum lies above the maximum, no price passes.
    return price >= minimum && price <= maximum;
}

std::optional<qint64> ECGoodsSkuItemModel::couponAddMax() const
{
    if (!bizSkuVo.isObject())
        return std::nullopt;
    const QJsonValue virtualSku = bizSkuVo.toObject().value(QLatin1String("virtualSkuVo"));
    if (!virtualSku.isObject())
        return std::nullopt;
    const QJsonValue coupons = virtualSku.toObject().value(QLatin1String("couponVoList"));
    if (!coupons.isArray() || coupons.toArray().isEmpty())
        return std::nullopt;
    // Only the first coupon entry counts. One that is not an object becomes an empty object, so
    // its per-unit count reads 0 and there is no limit.
    const QJsonObject entry = coupons.toArray().first().toObject();
    const qint64 couponStock = skuItemIntegerOf(entry.value(QLatin1String("couponStockNum")));
    const qint64 perUnit = skuItemIntegerOf(entry.value(QLatin1String("issueNum")));
    if (perUnit == 0)
        return std::nullopt;
    // The one quotient that overflows: the smallest value divided by -1.
    const qint64 units = (perUnit == -1 && couponStock == std::numeric_limits<qint64>::min())
                             ? std::numeric_limits<qint64>::max()
                             : couponStock / perUnit;
    qint64 addMax = 0;
    // With 100 coupons, 3 per unit and 10 in stock, 33 - 10 leaves 23. On overflow the result is
    // held at the end it passed: the smallest value for positive stock, otherwise the largest.
    if (__builtin_sub_overflow(units, availableStockNum, &addMax))
        addMax = availableStockNum > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return addMax;
}

qint64 ECGoodsSkuItemModel::stockChange() const
{
    if (editStock.isEmpty())
        return 0;
    const qint64 amount = leadingDigits(editStock);
    // Any index other than kAdd reduces. The amount is never negative, so negating it cannot
    // overflow.
    return moreLessIndex != kAdd ? -amount : amount;
}

QString ECGoodsSkuItemModel::priceToSend() const
{
    // A typed price goes out as typed, without the two-decimal form of the stored one.
    return editPrice.isEmpty() ? m_salePrice : editPrice;
}

#include "moc_ECGoodsSkuItemModel.cpp"
