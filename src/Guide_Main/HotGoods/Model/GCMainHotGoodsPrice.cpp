#include "GCMainHotGoodsPrice.h"

#include "GCCurrencySetting.h"

#include <charconv>

namespace GCMainHotGoodsPrice {
QString fixed2(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return QStringLiteral("0.00");
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign)
{
    const QString maxText = fixed2(maxSalePrice);
    const QString minText = fixed2(minSalePrice);
    // Two prices whose printed texts read back as the same number are one price ("-0.00" and
    // "0.00" too). Read as double, not single precision: money is never a 32-bit float, which
    // would print two different prices (16777216 and 16777217) as one.
    if (minText.toDouble() == maxText.toDouble())
        return currencySign + maxText;
    return currencySign + minText + QLatin1Char('~') + maxText;
}

void fill(GCMainHotGoodInfoModel &model)
{
    model.disPlaySalePrice = displaySalePrice(model.minSalePrice, model.maxSalePrice,
                                              GCCurrencySetting::sharedmanager().currencySign());
}
} // namespace GCMainHotGoodsPrice
