/*
 * Turns a suit goods' figures into its display texts and answers whether it is limited and how
 * much is left. Both money texts pass through one helper, so sign and rounding agree. A chosen
 * SKU's figures replace the goods' own, and the goods' highest price fills in for one that is not
 * above zero.
 */
#include "ECPromotionSuitDetailModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

namespace {
QString suitPriceText(const QString &currencySign, double amount)
{
    return currencySign + QNString::deleteUnnecessaryZero(QNString::decimalNumberWithDouble(amount));
}
} // namespace

QString ECPromotionSuitDetailGoodsModel::adaptShowSkuAttrVo() const
{
    return skuAttrVoList.join(QLatin1Char('/'));
}

QString ECPromotionSuitDetailGoodsModel::adaptShowPrice(const QString &currencySign) const
{
    double price = 0;
    if (skuVoModel)
        price = skuVoModel->activityPrice > 0 ? skuVoModel->activityPrice : skuVoModel->salePrice;
    else
        price = lowPrice;
    // Without a price of its own (SKU or lowest), the goods' highest suit price stands.
    if (price <= 0)
        price = highPrice;
    return suitPriceText(currencySign, price);
}

ECPromotionSuitStockText ECPromotionSuitDetailGoodsModel::adaptShowStock(const QString &currencySign) const
{
    double sale = 0;
    qint64 stock = remainingCountValue();
    bool stockKnown = hasRemainingCount();
    if (skuVoModel) {
        sale = skuVoModel->salePrice;
        stock = skuVoModel->maxCanBuyNum;
        stockKnown = true;
    } else {
        sale = lowSalePrice;
    }
    // This also covers a chosen SKU whose sale price is 0, not just a goods without a lowest
    // price.
    if (sale <= 0)
        sale = highSalePrice;
    ECPromotionSuitStockText line;
    line.text = suitPriceText(currencySign, sale);
    // Taken before the stock is appended, so the strike ends with the price: "¥12.5" gives 5.
    line.struckLength = line.text.size();
    // Counts are capped at four digits: 999 shows as 999, 1000 as "999+".
    if (stockKnown)
        line.text += QStringLiteral("｜库存%1").arg(stock >= 1000 ? QStringLiteral("999+") : QString::number(stock));
    return line;
}

bool ECPromotionSuitDetailGoodsModel::adaptIsLimit() const
{
    // Only the first limit entry decides.
    if (goodsLimits.isEmpty())
        return false;
    const QJsonValue limit = goodsLimits.first().toObject().value(QStringLiteral("limitNUm"));
    QVariant flag;
    // true, 1 and "true" alike, the mapper's way.
    return QNModelMapper::convert(limit, QMetaType::fromType<bool>(), flag) && flag.toBool();
}

qint64 ECPromotionSuitDetailGoodsModel::remainingCountValue() const
{
    QVariant count;
    // An unreadable count also gives 0, so a real zero is told from an absent count by
    // hasRemainingCount().
    if (!QNModelMapper::convert(remainingCount, QMetaType::fromType<qint64>(), count))
        return 0;
    return count.toLongLong();
}

#include "moc_ECPromotionSuitDetailModel.cpp"
