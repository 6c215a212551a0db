#pragma once
// One indicator tab of the overview's trend chart (an element of "indexTabList"): its title and
// the code the trend request sends for it. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECStatisticsDataOverTabModel;
using ECStatisticsDataOverTabModelPtr = std::shared_ptr<ECStatisticsDataOverTabModel>;

struct ECStatisticsDataOverTabModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString indexTabName MEMBER indexTabName)
    Q_PROPERTY(qint64 indexTabType MEMBER indexTabType)

public:
    QString indexTabName;
    qint64 indexTabType = 0;

    bool operator==(const ECStatisticsDataOverTabModel &) const = default;
};
