/*
 * Fills one filter option from a JSON object through its declared properties; for other input the
 * defaults stay, so isUse is false.
 */
#include "ECStatisticsFiltrateTypeItemModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

ECStatisticsFiltrateTypeItemModelPtr ECStatisticsFiltrateTypeItemModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsFiltrateTypeItemModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), ECStatisticsFiltrateTypeItemModel::staticMetaObject, json.toObject());
    return model;
}

#include "moc_ECStatisticsFiltrateTypeItemModel.cpp"
