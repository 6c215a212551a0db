/*
 * Normalises the price and stock texts of a goods detail record. The price setters and
 * displayPrice() share one parser and one formatter, so stored and shown prices agree. Stock texts
 * are stored as received and replaced by "~" only on reading.
 */
#include "ECNRGoodsDetailModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <cmath>

namespace {
double nrDetailPriceValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString nrDetailStockText(const QString &text)
{
    return QNString::isEmpty(text) ? QStringLiteral("~") : text;
}
} // namespace

QString ECNRGoodsDetailModel::onlineStockNum() const { return nrDetailStockText(m_onlineStockNum); }

QString ECNRGoodsDetailModel::offlineStockNum() const { return nrDetailStockText(m_offlineStockNum); }

void ECNRGoodsDetailModel::setMinSalePrice(const QString &text)
{
    m_minSalePrice = QNString::decimalNumberWithDouble(nrDetailPriceValue(text));
}

void ECNRGoodsDetailModel::setMaxSalePrice(const QString &text)
{
    m_maxSalePrice = QNString::decimalNumberWithDouble(nrDetailPriceValue(text));
}

ECNRGoodsDetailModel ECNRGoodsDetailModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    ECNRGoodsDetailModel model = QNModelMapper::map<ECNRGoodsDetailModel>(json);
    // Has to follow the mapping, since it reads the mapped prices; it also overwrites any
    // disPlaySalePrice the answer carried.
    model.disPlaySalePrice = displayPrice(model.minSalePrice(), model.maxSalePrice(), currencySign);
    return model;
}

QString ECNRGoodsDetailModel::displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign)
{
    // Compared as the two-decimal texts they are shown as, so 12.001 and 12 count as equal.
    const QString low = QNString::decimalNumberWithDouble(nrDetailPriceValue(minPrice));
    const QString high = QNString::decimalNumberWithDouble(nrDetailPriceValue(maxPrice));
    if (low == high)
        return currencySign + high;
    // The sign stands once, before the first price: "10" and "12.5" with "¥" give "¥10.00~12.50".
    // The two are not sorted.
    return currencySign + low + QLatin1Char('~') + high;
}

#include "moc_ECNRGoodsDetailModel.cpp"
