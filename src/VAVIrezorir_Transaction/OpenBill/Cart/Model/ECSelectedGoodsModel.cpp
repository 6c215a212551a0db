/*
 * Turns the mapped goods figures into the price, stock and tag texts of a goods row, and checks
 * whether a page of goods can be read. Figures are optional numbers, so a missing price stays
 * distinct from a price of 0 until a text is made. A text the server sent wins over a derived one.
 */
#include "ECSelectedGoodsModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

QString ECSkuSelectSumModel::priceText(double amount, const QString &currencySign)
{
    QString number = QNString::decimalNumberWithDouble(amount);
    // Only a number with a decimal point is trimmed, so the zeros of 100 are never at stake.
    if (number.contains(QLatin1Char('.')))
        number = QNString::deleteUnnecessaryZero(number);
    return currencySign + number;
}

QJsonValue ECSelectedGoodsModel::numberJson(const std::optional<double> &number)
{
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

void ECSelectedGoodsModel::assignNumber(std::optional<double> &number, const QJsonValue &json)
{
    QVariant converted;
    // A value that does not convert empties the field, so no earlier number survives it.
    if (QNModelMapper::convert(json, QMetaType::fromType<double>(), converted))
        number = converted.toDouble();
    else
        number.reset();
}

QString ECSelectedGoodsModel::appShowPrice(const QString &currencySign) const
{
    if (!m_appShowPrice.isEmpty())
        return m_appShowPrice;
    // The pair is chosen by the highest front price alone: a lowest front price without a
    // highest one is not used.
    const bool front = maxFrontPrice.has_value();
    const std::optional<double> low = front ? minFrontPrice : minSalePrice;
    const std::optional<double> high = front ? maxFrontPrice : maxSalePrice;
    // The low price falls back to the high one, then to 0. With sale prices 12.5 and 20 and no
    // front price this shows 12.5; a highest front price of 18 without a lowest one shows 18.
    return ECSkuSelectSumModel::priceText(low ? *low : high.value_or(0), currencySign);
}

QString ECSelectedGoodsModel::stockDesc() const
{
    if (!m_stockDesc.isEmpty() || !avaliableStockNum)
        return m_stockDesc;
    const double stock = *avaliableStockNum;
    // The whole part decides: 999.5 is still written as a number, 1000 becomes "999+".
    const QString count = qint64(stock) < 1000 ? QNModelMapper::textOf(QJsonValue(stock)) : QStringLiteral("999+");
    m_stockDesc = QStringLiteral(" | 库存%1").arg(count);
    return m_stockDesc;
}

void ECSelectedGoodsModel::setActivityTagList(const QList<ECSelectedGoodsTagInfoModel> &tags)
{
    m_activityTagList = tags;
    if (tags.isEmpty())
        return;
    // Cleared first, so setting tags again does not add to the labels of the earlier ones.
    tagList.clear();
    for (const ECSelectedGoodsTagInfoModel &tag : tags) {
        QNLabelModel label;
        label.textColor = tag.color;
        label.borderColor = tag.color;
        label.tagText = tag.tagText;
        tagList.append(label);
    }
}

bool ECSelectedGoodsTotalModel::readableAnswer(const QJsonValue &data)
{
    // Built once, on the first call. goodsId stands in the first two lists because it must be both
    // present and a number.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId"), QStringLiteral("pageList.minSalePrice"),
         QStringLiteral("pageList.maxSalePrice"), QStringLiteral("pageList.avaliableStockNum")},
        {QStringLiteral("pageList.title")}};
    return QNModelShape::readable<ECSelectedGoodsTotalModel>(data, needs);
}

#include "moc_ECSelectedGoodsModel.cpp"
