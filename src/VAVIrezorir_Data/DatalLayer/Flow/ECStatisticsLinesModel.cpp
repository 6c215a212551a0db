/*
 * Turns the answer of a trend request into a shared list of lines; entries for which the line
 * parser returns null are dropped, so the list never holds null pointers.
 */
#include "ECStatisticsLinesModel.h"

#include <QJsonArray>
#include <QJsonObject>

ECStatisticsLinesModelPtr ECStatisticsLinesModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    auto model = std::make_shared<ECStatisticsLinesModel>();
    for (const QJsonValue &entry : data.toObject().value(QStringLiteral("data")).toArray()) {
        if (ECStatisticsLineModelPtr line = ECStatisticsLineModel::modelWithJson(entry))
            model->data.append(line);
    }
    return model;
}

#include "moc_ECStatisticsLinesModel.cpp"
