/*
 * Turns JSON from the server into operation and goods records. A readList hands its value to one
 * shared template, which walks the array and calls the record's own readJson, so a record comes
 * out the same whether read alone or in a list. The readers fill a default-constructed row key by
 * key. The out-of-stock code goes through a setter instead, because a display text is derived from
 * it.
 */
#include "ECGroupBuyOperationModel.h"

#include "ECGroupBuyJsonRead.h"

namespace {
// Elements that are no objects are dropped; each of the rest is read onto a fresh record.
template<class Row>
QList<Row> gbReadRows(const QJsonValue &value)
{
    QList<Row> rows;
    // A missing key, a null or a lone object gives an empty list, not an error.
    if (!value.isArray())
        return rows;
    const QJsonArray array = value.toArray();
    // The reserved size is an upper bound: [{...}, 5, {...}] yields two rows, so a row's index
    // need not match its place in the array.
    rows.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            rows.append(Row::readJson(element.toObject()));
    }
    return rows;
}
} // namespace

ECGroupBuyOperationModel ECGroupBuyOperationModel::readJson(const QJsonObject &json)
{
    using ECGroupBuyJsonRead::read;
    ECGroupBuyOperationModel row;
    read(json, QLatin1StringView("cellHeight"), row.cellHeight);
    read(json, QLatin1StringView("name"), row.name);
    read(json, QLatin1StringView("operationType"), row.operationType);
    return row;
}

QList<ECGroupBuyOperationModel> ECGroupBuyOperationModel::readList(const QJsonValue &value)
{
    return gbReadRows<ECGroupBuyOperationModel>(value);
}

ECGroupBuyActivityListGoodsModel ECGroupBuyActivityListGoodsModel::readJson(const QJsonObject &json)
{
    using ECGroupBuyJsonRead::read;
    ECGroupBuyActivityListGoodsModel row;
    read(json, QLatin1StringView("cellHeight"), row.cellHeight);
    read(json, QLatin1StringView("goodsTitle"), row.goodsTitle);
    read(json, QLatin1StringView("imageUrl"), row.imageUrl);
    read(json, QLatin1StringView("goodsId"), row.goodsId);
    read(json, QLatin1StringView("goodsCode"), row.goodsCode);
    read(json, QLatin1StringView("isSelected"), row.isSelected);
    read(json, QLatin1StringView("stockNum"), row.stockNum);
    read(json, QLatin1StringView("maxPrice"), row.maxPrice);
    read(json, QLatin1StringView("minPrice"), row.minPrice);
    read(json, QLatin1StringView("maxCommission"), row.maxCommission);
    read(json, QLatin1StringView("minCommission"), row.minCommission);
    read(json, QLatin1StringView("maxOriginalPrice"), row.maxOriginalPrice);
    read(json, QLatin1StringView("minOriginalPrice"), row.minOriginalPrice);
    read(json, QLatin1StringView("isCanOperation"), row.isCanOperation);
    // The code is read into a local first, since a direct write to the member would leave the text
    // behind. When nothing is read, the setter is not called and the code stays 0.
    qint64 noStock = 0;
    if (read(json, QLatin1StringView("noStockType"), noStock))
        row.setNoStockType(noStock);
    read(json, QLatin1StringView("operationType"), row.operationType);
    return row;
}

QList<ECGroupBuyActivityListGoodsModel> ECGroupBuyActivityListGoodsModel::readList(const QJsonValue &value)
{
    return gbReadRows<ECGroupBuyActivityListGoodsModel>(value);
}

void ECGroupBuyActivityListGoodsModel::setNoStockType(qint64 type)
{
    m_noStockType = type;
    if (type == 1)
        m_noStockTypeDes = QStringLiteral("已售罄");
    else if (type == 2)
        m_noStockTypeDes = QStringLiteral("已抢光");
    else
        m_noStockTypeDes = QStringLiteral("");
}

#include "moc_ECGroupBuyOperationModel.cpp"
