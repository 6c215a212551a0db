#include "ECNRGoodsMarketingActivitiesShareViewModel.h"

#include "QNImageAsset.h"

ECNRGoodsMarketingActivitiesShareViewModel::ECNRGoodsMarketingActivitiesShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesShareViewModel::shareItems() const
{
    return {QNShareItemModel::addItem(QStringLiteral("保存图片"), QN_PICTURE("QNShare_Download"), 5),
            QNShareItemModel::addItem(QStringLiteral("查看活动"), QN_PICTURE("EC_Goods_ViewActivities"), 11)};
}

#include "moc_ECNRGoodsMarketingActivitiesShareViewModel.cpp"
