#include "ECNRGoodsMarketingActivitiesPosterShareViewModel.h"

#include "QNImageAsset.h"

ECNRGoodsMarketingActivitiesPosterShareViewModel::ECNRGoodsMarketingActivitiesPosterShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesPosterShareViewModel::shareItems() const
{
    return {QNShareItemModel::addItem(QStringLiteral("保存二维码"), QN_PICTURE("QNShare_FaceToFaceScan_QR"), 3),
            QNShareItemModel::addItem(QStringLiteral("保存图片"), QN_PICTURE("QNShare_Download_QR"), 5),
            QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments_QR"), 1),
            QNShareItemModel::addItem(QStringLiteral("微信"), QN_PICTURE("QNShare_Wechat_QR"), 0),
            QNShareItemModel::addItem(QStringLiteral("查看活动"), QN_PICTURE("EC_Goods_ViewActivities"), 11)};
}

#include "moc_ECNRGoodsMarketingActivitiesPosterShareViewModel.cpp"
