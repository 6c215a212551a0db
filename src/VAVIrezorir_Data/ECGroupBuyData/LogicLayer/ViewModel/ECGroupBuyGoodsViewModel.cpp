/*
 * Supplies the goods-specific steps of the base ranking's load: the ranking type put into the
 * request, the check of an answer, and the mapping of its rows. The base calls rowsOf after
 * readable has accepted the data, and appends what it returns to the shared list.
 */
#include "ECGroupBuyGoodsViewModel.h"

#include "ECGroupBuyGoodsModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>

ECGroupBuyGoodsViewModel::ECGroupBuyGoodsViewModel(QObject *parent) : ECGroupBuyRankViewModel(parent) {}

// The type belongs in the query map, which the base nests under queryParameter afterwards. Without
// a valid choice bizType is left out altogether.
void ECGroupBuyGoodsViewModel::addChosenOption(QVariantMap &, QVariantMap &query) const
{
    if (const ECGroupBuyGoodsSortModelPtr option = chosenOption())
        query.insert(QStringLiteral("bizType"), option->type);
}

QList<QNBaseModelPtr> ECGroupBuyGoodsViewModel::rowsOf(const QJsonObject &data) const
{
    QList<QNBaseModelPtr> rows;
    for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
        // An entry that is no object is skipped, so the result can be shorter than pageList.
        if (row.isObject())
            rows.append(std::make_shared<ECGroupBuyGoodsModel>(QNModelMapper::map<ECGroupBuyGoodsModel>(row.toObject())));
    }
    return rows;
}

bool ECGroupBuyGoodsViewModel::readable(const QJsonValue &data) const
{
    // Every row with its rank (no rank of nothing); a row without its name shows it empty.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageList.sellSort")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.sellSort")},
        {QStringLiteral("pageList.goodsName")}};
    return QNModelShape::readableRows<ECGroupBuyGoodsModel>(data, QStringLiteral("pageList"), needs);
}

QString ECGroupBuyGoodsViewModel::malformedMessage() const
{
    return QStringLiteral("商品排行数据有误，请稍后重试");
}

#include "moc_ECGroupBuyGoodsViewModel.cpp"
