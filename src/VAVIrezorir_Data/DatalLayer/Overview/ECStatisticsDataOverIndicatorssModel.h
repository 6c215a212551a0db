#pragma once
// One core indicator of the store data overview (an element of the figures answer's
// "indexList"). The texts are shown as the server formats them. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECStatisticsDataOverIndicatorssModel;
using ECStatisticsDataOverIndicatorssModelPtr = std::shared_ptr<ECStatisticsDataOverIndicatorssModel>;

struct ECStatisticsDataOverIndicatorssModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(int indexStyle MEMBER indexStyle)
    Q_PROPERTY(QString indexRatio MEMBER indexRatio)
    Q_PROPERTY(QString indexName MEMBER indexName)
    Q_PROPERTY(QString indexValue MEMBER indexValue)
    Q_PROPERTY(qint64 indexFlag MEMBER indexFlag)

public:
    int indexStyle = 0;   // the server's style code; not shown
    QString indexRatio;   // comparison text against the previous period
    QString indexName;
    QString indexValue;
    qint64 indexFlag = 0; // 0 no arrow, 1 up, anything else down

    bool operator==(const ECStatisticsDataOverIndicatorssModel &) const = default;
};
