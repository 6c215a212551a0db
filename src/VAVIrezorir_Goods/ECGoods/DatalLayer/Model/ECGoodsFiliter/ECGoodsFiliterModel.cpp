/*
 * Builds the filter's conditions from "conditionList"; elements that are not objects are skipped,
 * so later ones move up.
 */
#include "ECGoodsFiliterModel.h"

#include <QJsonArray>

ECGoodsFiliterModel ECGoodsFiliterModel::fromJson(const QJsonObject &data)
{
    ECGoodsFiliterModel model;
    for (const QJsonValue &element : data.value(QStringLiteral("conditionList")).toArray()) {
        if (element.isObject())
            model.conditionList << ECGoodsFiliterListModel::fromJson(element.toObject());
    }
    return model;
}
