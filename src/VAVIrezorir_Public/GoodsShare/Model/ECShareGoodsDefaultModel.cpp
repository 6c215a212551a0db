/*
 * Turns one goods object into a model in three steps: settle which of two alternative keys
 * supplies a value, map the result, then build the price text from the mapped prices.
 */
#include "ECShareGoodsDefaultModel.h"

#include "ECCurrencySetting.h"
#include "QNModelMapper.h"

#include <charconv>
#include <cmath>

namespace {
QString shareGoodsMoney(double value)
{
    // printf's "%.2f" in the C locale, whatever the user's locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the length comes from the returned end pointer: 12.5
    // gives "12.50", length 5.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QJsonValue shareGoodsFirstOf(const QJsonObject &json, const char *first, const char *second)
{
    const QJsonValue value = json.value(QLatin1String(first));
    // Only a missing or null first key falls back; a price of 0 or an empty text counts as
    // present.
    return value.isUndefined() || value.isNull() ? json.value(QLatin1String(second)) : value;
}
} // namespace

QString ECShareGoodsDefaultModel::priceText(double minPrice, double maxPrice, const QString &currencySign)
{
    // Prices are compared before rounding, so 9.991 and 9.994 still print as a range, "9.99~9.99".
    if (minPrice != maxPrice || std::isnan(minPrice) || std::isnan(maxPrice))
        return currencySign + shareGoodsMoney(minPrice) + QLatin1Char('~') + shareGoodsMoney(maxPrice);
    return currencySign + shareGoodsMoney(maxPrice);
}

ECShareGoodsDefaultModel ECShareGoodsDefaultModel::fromJson(const QJsonObject &json)
{
    QJsonObject normalised = json;
    normalised.insert(QStringLiteral("imageUrl"), shareGoodsFirstOf(json, "defaultImageUrl", "imageUrl"));
    normalised.insert(QStringLiteral("maxPrice"), shareGoodsFirstOf(json, "maxPrice", "maxSalePrice"));
    normalised.insert(QStringLiteral("minPrice"), shareGoodsFirstOf(json, "minPrice", "minSalePrice"));
    ECShareGoodsDefaultModel model = QNModelMapper::map<ECShareGoodsDefaultModel>(normalised);
    // Set after mapping, so it replaces any price text the answer itself carried.
    model.disPlaySalePrice =
        priceText(model.minPrice, model.maxPrice, ECCurrencySetting::sharedmanager().currencySign());
    return model;
}

#include "moc_ECShareGoodsDefaultModel.cpp"
