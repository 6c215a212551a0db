/*
 * Turns one ranking row's JSON into a record and adds the price text, which is computed from the
 * two mapped prices.
 */
#include "ECGoodsGoodsHotModel.h"

#include "QNModelMapper.h"
#include "QNMoney.h"

QString ECGoodsGoodsHotModel::displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign)
{
    // In cents: a single-precision number would print 1234567.89 as 1234567.88.
    const QNMoney low = QNMoney::fromAmountOrZero(minSalePrice);
    const QNMoney high = QNMoney::fromAmountOrZero(maxSalePrice);
    if (low.cents() == high.cents())
        return currencySign + low.toText();
    return currencySign + low.toText() + QLatin1Char('~') + high.toText();
}

ECGoodsGoodsHotModel ECGoodsGoodsHotModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    auto row = QNModelMapper::map<ECGoodsGoodsHotModel>(json);
    // Runs after the mapping because it needs both prices, and it overwrites any disPlaySalePrice
    // in the answer, which is a mapped property too.
    row.disPlaySalePrice = displaySalePrice(row.minSalePrice, row.maxSalePrice, currencySign);
    return row;
}

#include "moc_ECGoodsGoodsHotModel.cpp"
