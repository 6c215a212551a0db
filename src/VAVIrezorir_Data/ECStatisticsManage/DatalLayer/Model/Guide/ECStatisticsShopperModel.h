#pragma once
// The guide's own performance for a fiscal period as the own performance page shows it: the
// guide's figures, the customer who contributed most, how many customers are bound to the guide,
// the store setting that decides the figure blocks, and the explanation lines. Main thread.

#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShopperCustomDetailModel.h"

#include <QJsonValue>
#include <QStringList>

#include <memory>

struct ECStatisticsShopperModel;
using ECStatisticsShopperModelPtr = std::shared_ptr<ECStatisticsShopperModel>;

struct ECStatisticsShopperModel
{
    ECStatisticsShoppGuideModelPtr shopGuidePerformDetailData;
    ECStatisticsShopperCustomDetailModelPtr customerData;
    qint64 shopGuideSetting = 0;
    QString total; // customers bound to the guide, as text
    QStringList myPerformDesc;
    QStringList myClientContributionDesc;
    QStringList hotspotGoodsDesc;
    QStringList performCompleteDesc;

    // Never null; parts missing or of the wrong type stay empty.
    static ECStatisticsShopperModelPtr modelWithJson(const QJsonValue &json, qint64 sceneType);
};
