/*
 * Builds the shared item records of the goods filter. listFromJson() serves a condition's items
 * and an item's sub-conditions alike, passing each object to fromJson().
 */
#include "ECNRGoodsFiliterItemModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECNRGoodsFiliterItemModelPtr ECNRGoodsFiliterItemModel::fromJson(const QJsonObject &json)
{
    return std::make_shared<ECNRGoodsFiliterItemModel>(QNModelMapper::map<ECNRGoodsFiliterItemModel>(json));
}

QList<ECNRGoodsFiliterItemModelPtr> ECNRGoodsFiliterItemModel::listFromJson(const QJsonValue &list)
{
    QList<ECNRGoodsFiliterItemModelPtr> items;
    for (const QJsonValue &element : list.toArray()) {
        // Skipped elements leave no gap, so an item's index can be lower than its place in the
        // JSON.
        if (element.isObject())
            items << fromJson(element.toObject());
    }
    return items;
}

// Each call makes a new record; tell it by isMoreBtn, which operator== does not compare.
ECNRGoodsFiliterItemModelPtr ECNRGoodsFiliterItemModel::moreButton()
{
    auto more = std::make_shared<ECNRGoodsFiliterItemModel>();
    more->title = QStringLiteral("更多");
    more->isMoreBtn = true;
    return more;
}

#include "moc_ECNRGoodsFiliterItemModel.cpp"
