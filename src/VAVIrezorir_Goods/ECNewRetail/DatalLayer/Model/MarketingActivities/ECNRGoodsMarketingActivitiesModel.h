#pragma once
// The `data` of one activity-list answer: the activities of one goods item in one trade channel,
// in server order. A value; main thread.

#include "ECNRGoodsMarketingActivitiesListModel.h"

#include <QList>

struct ECNRGoodsMarketingActivitiesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 tradeChannel MEMBER tradeChannel)
    Q_PROPERTY(QList<ECNRGoodsMarketingActivitiesListModel> activityList MEMBER activityList)

public:
    qint64 pid = 0;
    qint64 storeId = 0;
    qint64 goodsId = 0;
    qint64 tradeChannel = 0;
    QList<ECNRGoodsMarketingActivitiesListModel> activityList;

    bool operator==(const ECNRGoodsMarketingActivitiesModel &) const = default;
};
Q_DECLARE_METATYPE(ECNRGoodsMarketingActivitiesModel)
