#pragma once
// The answer of a trend (chart) request: the lines in drawing order. Also read by the overview,
// the trend chart panel and the customer-group page. Main thread.

#include "ECStatisticsLineModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECStatisticsLinesModel;
using ECStatisticsLinesModelPtr = std::shared_ptr<ECStatisticsLinesModel>;

struct ECStatisticsLinesModel : QNBaseModel
{
    Q_GADGET

public:
    QList<ECStatisticsLineModelPtr> data;

    // Anything but an object gives null (the chart gets no lines); lines that are no objects
    // are skipped.
    static ECStatisticsLinesModelPtr modelWithJson(const QJsonValue &data);
};
