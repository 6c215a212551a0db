/*
 * Maps JSON objects to filter options, each in its own shared object.
 */
#include "ECGoodsFiliterItemModel.h"

#include "QNModelMapper.h"

ECGoodsFiliterItemModelPtr ECGoodsFiliterItemModel::fromJson(const QJsonObject &json)
{
    return std::make_shared<ECGoodsFiliterItemModel>(QNModelMapper::map<ECGoodsFiliterItemModel>(json));
}

QList<ECGoodsFiliterItemModelPtr> ECGoodsFiliterItemModel::listFromJson(const QJsonValue &list)
{
    QList<ECGoodsFiliterItemModelPtr> items;
    // A value that is no list gives an empty array here, so the result is empty.
    for (const QJsonValue &element : list.toArray()) {
        if (element.isObject())
            items << fromJson(element.toObject());
    }
    return items;
}

#include "moc_ECGoodsFiliterItemModel.cpp"
