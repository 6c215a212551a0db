#include "ECGroupBuyGoodsViewModel.h"

#include "ECGroupBuyGoodsModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>

ECGroupBuyGoodsViewModel::ECGroupBuyGoodsViewModel(QObject *parent) : ECGroupBuyRankViewModel(parent) {}

void ECGroupBuyGoodsViewModel::addChosenOption(QVariantMap &, QVariantMap &query) const
{
    if (const ECGroupBuyGoodsSortModelPtr option = chosenOption())
        query.insert(QStringLiteral("bizType"), option->type);
}

QList<QNBaseModelPtr> ECGroupBuyGoodsViewModel::rowsOf(const QJsonObject &data) const
{
    QList<QNBaseModelPtr> rows;
    for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
        if (row.isObject())
            rows.append(std::make_shared<ECGroupBuyGoodsModel>(QNModelMapper::map<ECGroupBuyGoodsModel>(row.toObject())));
    }
    return rows;
}

#include "moc_ECGroupBuyGoodsViewModel.cpp"
