/*
 * Collects a filter answer's conditions, each already folded by
 * ECNRGoodsFiliterListModel::fromJson(); elements that are not objects are dropped.
 */
#include "ECNRGoodsFiliterModel.h"

#include <QJsonArray>

ECNRGoodsFiliterModel ECNRGoodsFiliterModel::fromJson(const QJsonObject &data)
{
    ECNRGoodsFiliterModel model;
    for (const QJsonValue &element : data.value(QStringLiteral("conditionList")).toArray()) {
        if (element.isObject())
            model.conditionList << ECNRGoodsFiliterListModel::fromJson(element.toObject());
    }
    return model;
}
