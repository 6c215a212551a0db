#pragma once
// The answer of the indicator-list requests ("ec/data/queryClientFlowIndex",
// "ec/data/queryTradeAnalyzeIndex"): the indicators in the order the pager shows them and the
// section's explanation texts (each possibly with <b>…</b> markup). Main thread.

#include "ECStatisticsPassengerFlowModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <memory>

struct ECStatisticsPassengerFlowIndexModel;
using ECStatisticsPassengerFlowIndexModelPtr = std::shared_ptr<ECStatisticsPassengerFlowIndexModel>;

struct ECStatisticsPassengerFlowIndexModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.descriptionDes", "description")
    Q_PROPERTY(QStringList descriptionDes MEMBER descriptionDes)

public:
    QList<ECStatisticsPassengerFlowModelPtr> indexDataList;
    QStringList descriptionDes;

    // Anything but an object gives null (the answer counts as having no indicators);
    // entries that are no objects are skipped.
    static ECStatisticsPassengerFlowIndexModelPtr modelWithJson(const QJsonValue &data);
};
