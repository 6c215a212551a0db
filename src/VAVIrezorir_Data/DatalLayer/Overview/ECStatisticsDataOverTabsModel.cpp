/*
 * Builds the trend chart's tabs and chooses the first one. The list is completed before it goes
 * through the setter, so the choice falls on the first valid tab; with no valid tab a new model
 * has a null choice.
 */
#include "ECStatisticsDataOverTabsModel.h"

#include "QNModelMapper.h"

#include <QJsonValue>

void ECStatisticsDataOverTabsModel::setIndexTabList(const QList<ECStatisticsDataOverTabModelPtr> &list)
{
    indexTabList = list;
    // The chosen tab is the list's own object, not a copy.
    if (!indexTabList.isEmpty())
        selectTabModel = indexTabList.first();
}

ECStatisticsDataOverTabsModelPtr ECStatisticsDataOverTabsModel::modelWithJson(const QJsonArray &tabs)
{
    QList<ECStatisticsDataOverTabModelPtr> list;
    for (const QJsonValue &tab : tabs) {
        if (tab.isObject())
            list.append(std::make_shared<ECStatisticsDataOverTabModel>(
                QNModelMapper::map<ECStatisticsDataOverTabModel>(tab.toObject())));
    }
    auto model = std::make_shared<ECStatisticsDataOverTabsModel>();
    model->setIndexTabList(list);
    return model;
}

#include "moc_ECStatisticsDataOverTabsModel.cpp"
