#pragma once
// The trend chart's indicator tabs and the one chosen. The chart cell changes the choice in
// place when a tab is tapped, so the page and the cell share one instance. Main thread.

#include "ECStatisticsDataOverTabModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QList>

#include <memory>

struct ECStatisticsDataOverTabsModel;
using ECStatisticsDataOverTabsModelPtr = std::shared_ptr<ECStatisticsDataOverTabsModel>;

struct ECStatisticsDataOverTabsModel : QNBaseModel
{
    Q_GADGET

public:
    QList<ECStatisticsDataOverTabModelPtr> indexTabList;
    ECStatisticsDataOverTabModelPtr selectTabModel; // one of indexTabList, or null

    // Stores the tabs; a non-empty list also chooses its first tab (an empty one keeps the choice).
    void setIndexTabList(const QList<ECStatisticsDataOverTabModelPtr> &list);
    // The tabs of an answer's array; elements that are no objects are skipped.
    static ECStatisticsDataOverTabsModelPtr modelWithJson(const QJsonArray &tabs);
};
