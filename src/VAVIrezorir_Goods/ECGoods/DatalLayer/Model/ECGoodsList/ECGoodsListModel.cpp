#include "ECGoodsListModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <cmath>

namespace {
// The value of a price text; text that is no number (or nothing) reads 0, as the server's
// missing prices mean.
double goodsListPriceValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}
} // namespace

ECGoodsListModel ECGoodsListModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    ECGoodsListModel model = QNModelMapper::map<ECGoodsListModel>(json);
    model.maxPrice = QNString::decimalNumberWithDouble(goodsListPriceValue(model.maxPrice));
    model.minPrice = QNString::decimalNumberWithDouble(goodsListPriceValue(model.minPrice));
    model.updateDisplayPrice(currencySign);
    return model;
}

void ECGoodsListModel::updateDisplayPrice(const QString &currencySign)
{
    disPlaySalePrice = displayPrice(minPrice, maxPrice, currencySign);
}

QString ECGoodsListModel::displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign)
{
    // Compared as the two-decimal texts they are shown as, so 12.001 and 12 count as equal.
    const QString low = QNString::decimalNumberWithDouble(goodsListPriceValue(minPrice));
    const QString high = QNString::decimalNumberWithDouble(goodsListPriceValue(maxPrice));
    if (low == high)
        return currencySign + high;
    return currencySign + low + QLatin1Char('~') + high;
}

#include "moc_ECGoodsListModel.cpp"
