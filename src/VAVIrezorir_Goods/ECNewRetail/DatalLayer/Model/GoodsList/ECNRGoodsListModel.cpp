#include "ECNRGoodsListModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <cmath>

namespace {
// The double value of a price as the server sends it: a number, or a text holding one. Anything
// else (no value, a text that is no number, infinity) reads 0, as a missing price means.
double nrListPriceValue(const QVariant &value)
{
    bool ok = false;
    double number = 0;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&ok);
    else
        number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}
} // namespace

void ECNRGoodsListModel::setMaxPrice(const QVariant &value)
{
    m_maxPrice = QNString::decimalNumberWithDouble(nrListPriceValue(value));
}

void ECNRGoodsListModel::setMinPrice(const QVariant &value)
{
    m_minPrice = QNString::decimalNumberWithDouble(nrListPriceValue(value));
}

QString ECNRGoodsListModel::storeStockNum() const
{
    return QNString::isEmpty(m_storeStockNum) ? QStringLiteral("~") : m_storeStockNum;
}

QString ECNRGoodsListModel::avaliableStockNum() const
{
    return QNString::isEmpty(m_avaliableStockNum) ? QStringLiteral("~") : m_avaliableStockNum;
}

ECNRGoodsListModel ECNRGoodsListModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    ECNRGoodsListModel model = QNModelMapper::map<ECNRGoodsListModel>(json);
    model.updateDisplayPrice(currencySign);
    return model;
}

void ECNRGoodsListModel::updateDisplayPrice(const QString &currencySign)
{
    disPlaySalePrice = displayPrice(m_minPrice, m_maxPrice, currencySign);
}

QString ECNRGoodsListModel::displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign)
{
    // Compared as the two-decimal texts they are shown as: 12.5 and 12.50 are one price.
    const QString low = QNString::decimalNumberWithDouble(nrListPriceValue(minPrice));
    const QString high = QNString::decimalNumberWithDouble(nrListPriceValue(maxPrice));
    if (low == high)
        return currencySign + high;
    return currencySign + low + QLatin1Char('~') + high;
}

#include "moc_ECNRGoodsListModel.cpp"
