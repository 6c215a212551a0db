/*
 * Builds the indicator answer in two passes over the same object: the mapper fills the declared
 * property, then the indicators are parsed one by one, keeping the server's order.
 */
#include "ECStatisticsPassengerFlowIndexModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECStatisticsPassengerFlowIndexModelPtr ECStatisticsPassengerFlowIndexModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    const QJsonObject object = data.toObject();
    auto model = std::make_shared<ECStatisticsPassengerFlowIndexModel>();
    QNModelMapper::mapInto(model.get(), ECStatisticsPassengerFlowIndexModel::staticMetaObject, object);
    // indexDataList is no Q_PROPERTY, so it is filled by hand here; a missing array gives an empty
    // list.
    for (const QJsonValue &entry : object.value(QStringLiteral("indexDataList")).toArray()) {
        if (ECStatisticsPassengerFlowModelPtr index = ECStatisticsPassengerFlowModel::modelWithJson(entry))
            model->indexDataList.append(index);
    }
    return model;
}

#include "moc_ECStatisticsPassengerFlowIndexModel.cpp"
