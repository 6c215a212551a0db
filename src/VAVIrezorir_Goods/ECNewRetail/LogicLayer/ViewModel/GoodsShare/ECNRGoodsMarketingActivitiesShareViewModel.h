#pragma once
// The activity share page's copy of its activity and its items. No request; main thread.

#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QList>

class ECNRGoodsMarketingActivitiesShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesShareViewModel(QObject *parent = nullptr);

    qint64 activityId = 0;
    int activityType = 0;

    // "保存图片" (5), "查看活动" (11).
    QList<QNShareItemModel> shareItems() const;
};
