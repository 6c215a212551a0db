#pragma once
// The activity poster page's copy of its goods and activity and its items. No request; main
// thread.

#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QList>

class ECNRGoodsMarketingActivitiesPosterShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesPosterShareViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    qint64 activityId = 0;
    int activityType = 0;

    // "保存二维码" (3), "保存图片" (5), "朋友圈" (1), "微信" (0), "查看活动" (11).
    QList<QNShareItemModel> shareItems() const;
};
