/*
 * Maps one indicator from its JSON object and keeps its rate free of minus signs.
 */
#include "ECStatisticsPassengerFlowModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

void ECStatisticsPassengerFlowModel::setRate(const QString &text)
{
    rate = text;
    // Every hyphen goes, not just a leading one: "-3.5%" is kept as "3.5%", and a lone "-" becomes
    // empty.
    rate.remove(u'-');
}

ECStatisticsPassengerFlowModelPtr ECStatisticsPassengerFlowModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    return std::make_shared<ECStatisticsPassengerFlowModel>(
        QNModelMapper::map<ECStatisticsPassengerFlowModel>(data.toObject()));
}

#include "moc_ECStatisticsPassengerFlowModel.cpp"
