/*
 * Maps the trade funnel answer onto its display texts in one step; the class info key has
 * descriptionDes filled from "description".
 */
#include "ECStatisticsBusinessTradeTransformModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

ECStatisticsBusinessTradeTransformModelPtr ECStatisticsBusinessTradeTransformModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    return std::make_shared<ECStatisticsBusinessTradeTransformModel>(
        QNModelMapper::map<ECStatisticsBusinessTradeTransformModel>(data.toObject()));
}

#include "moc_ECStatisticsBusinessTradeTransformModel.cpp"
