/*
 * Derives what can be bought, the price range and the coupon texts from a goods item's SKU detail.
 * canBuySkuList() matches the SKUs with the purchase limits on its first call, lowers their
 * buyable counts in place and remembers their positions; the total stock text is summed from its
 * result. Prices are read as optional amounts, so each fallback depends on whether a price is
 * there, not on its size.
 */
#include "ECSkuSelectSumModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QVariantList>

namespace {
std::optional<qint64> ecSkuCount(const QJsonValue &value)
{
    // Tested before the conversion, so an absent count means no limit and is not mistaken for 0.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QVariant out;
    if (!QNModelMapper::convert(value, QMetaType::fromType<qint64>(), out))
        return std::nullopt;
    return out.toLongLong();
}
} // namespace

std::optional<qint64> ECSkuLimitInfoModel::remaining() const
{
    return ecSkuCount(remainingCount);
}

std::optional<double> ECSkuSelectSumModel::amountOf(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QVariant out;
    if (!QNModelMapper::convert(value, QMetaType::fromType<double>(), out))
        return std::nullopt;
    return out.toDouble();
}

QString ECSkuSelectSumModel::stockText(qint64 count)
{
    const QString number = count < 1000 ? QString::number(count) : QStringLiteral("999+");
    return QStringLiteral(" | 库存%1").arg(number);
}

QString ECSkuSelectSkuValueVosModel::stockDesc() const
{
    return ECSkuSelectSumModel::stockText(maxCanBuyNum);
}

QString ECSkuSelectSkuValueVosModel::adaptSalePrice(const QString &currencySign) const
{
    // The activity price comes first, then the front price, then salePrice. An activity price of 0
    // is present and therefore used.
    const std::optional<double> amount = ECSkuSelectSumModel::amountOf(activityPriceValue)
                                              ? ECSkuSelectSumModel::amountOf(activityPriceValue)
                                              : ECSkuSelectSumModel::amountOf(frontPriceValue);
    return ECSkuSelectSumModel::priceText(amount.value_or(salePrice), currencySign);
}

double ECSkuSelectSkuValueVosModel::showPrice() const
{
    return ECSkuSelectSumModel::amountOf(showPriceValue).value_or(salePrice);
}

std::optional<QList<ECSkuLimitInfoModel>> ECSkuSelectSumModel::skuLimitInfoList() const
{
    // No array and an empty array differ for canBuySkuList(): without an array every SKU can be
    // bought, with an empty one none can.
    if (!skuLimitInfoJson.isArray())
        return std::nullopt;
    return QNModelMapper::mapList<ECSkuLimitInfoModel>(skuLimitInfoJson.toArray());
}

QList<ECSkuSelectSkuValueVosModel> ECSkuSelectSumModel::canBuySkuList()
{
    // The matching runs once per object, since it changes skuValueVos; limits set after the first
    // call have no effect on the list.
    if (!m_canBuyComputed) {
        m_canBuyComputed = true;
        m_canBuyIndexes.clear();
        const std::optional<QList<ECSkuLimitInfoModel>> limits = skuLimitInfoList();
        if (!limits) {
            for (qsizetype i = 0; i < skuValueVos.size(); ++i)
                m_canBuyIndexes.append(i);
        } else {
            // The limits lead, so the result follows their order, and a SKU that no limit names is
            // left out.
            for (const ECSkuLimitInfoModel &limit : *limits) {
                for (qsizetype i = 0; i < skuValueVos.size(); ++i) {
                    ECSkuSelectSkuValueVosModel &sku = skuValueVos[i];
                    if (sku.hostId != limit.skuId)
                        continue;
                    // A limit can only lower the count: 10 with 3 remaining becomes 3, 10 with 30
                    // stays 10. Without a readable remaining count it is left as it was.
                    if (const std::optional<qint64> left = limit.remaining())
                        sku.maxCanBuyNum = qMin(sku.maxCanBuyNum, *left);
                    m_canBuyIndexes.append(i);
                    // Only the first SKU with this id takes the limit.
                    break;
                }
            }
        }
    }
    QList<ECSkuSelectSkuValueVosModel> list;
    list.reserve(m_canBuyIndexes.size());
    for (qsizetype index : std::as_const(m_canBuyIndexes)) {
        // Positions were stored on the first call; the check keeps them in range if skuValueVos
        // has become shorter since.
        if (index < skuValueVos.size())
            list.append(skuValueVos.at(index));
    }
    return list;
}

QString ECSkuSelectSumModel::appShowPrice(const QString &sign) const
{
    // Each end of the range picks its own source, so the low price may be an activity price while
    // the high one is a sale price.
    const auto pick = [](const QJsonValue &activity, const QJsonValue &front, double sale) {
        if (const std::optional<double> a = amountOf(activity))
            return *a;
        if (const std::optional<double> f = amountOf(front))
            return *f;
        return sale;
    };
    // Formatted without a sign so that it appears once: 12.5 and 20 give the sign followed by
    // "12.5~20".
    const QString low = priceText(pick(minActivityPrice, minFrontPrice, minShowPrice), QString());
    const QString high = priceText(pick(maxActivityPrice, maxFrontPrice, maxShowPrice), QString());
    // Compared as shown: two amounts that print alike are one price.
    return low == high ? sign + low : sign + low + QLatin1Char('~') + high;
}

QString ECSkuSelectSumModel::allSkuStockDesc()
{
    qint64 total = 0;
    // Going through canBuySkuList() makes sure the limits are applied before the counts are added;
    // 600 and 500 make 1100, shown as "999+".
    for (const ECSkuSelectSkuValueVosModel &sku : canBuySkuList())
        total += sku.maxCanBuyNum;
    return stockText(total);
}

QString ECSkuSelectSumModel::couponText(const QString &key) const
{
    // first() must not be called on an empty list.
    if (skuValueVos.isEmpty())
        return QString();
    // A missing key or a value of another kind yields an empty map or list here, so a gap at
    // either level ends in the empty check below. Only the first SKU and its first coupon are
    // read.
    const QVariantMap virtualSku = skuValueVos.first().bizSkuVo.value(QStringLiteral("virtualSkuVo")).toMap();
    const QVariantList coupons = virtualSku.value(QStringLiteral("couponVoList")).toList();
    if (coupons.isEmpty())
        return QString();
    const QVariant text = coupons.first().toMap().value(key);
    return text.isNull() ? QString() : QNModelMapper::textOf(text);
}

QString ECSkuSelectSumModel::receiveDesc() const
{
    return couponText(QStringLiteral("receiveDesc"));
}

QString ECSkuSelectSumModel::discountDetail() const
{
    return couponText(QStringLiteral("discountDetail"));
}

#include "moc_ECSkuSelectSumModel.cpp"
