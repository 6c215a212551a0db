#include "ECNRGoodsShareQRCodeViewModel.h"

#include "QNImageAsset.h"

ECNRGoodsShareQRCodeViewModel::ECNRGoodsShareQRCodeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<QNShareItemModel> ECNRGoodsShareQRCodeViewModel::shareItems() const
{
    return {QNShareItemModel::addItem(QStringLiteral("保存图片"), QN_PICTURE("QNShare_Download_QR"), 5),
            QNShareItemModel::addItem(QStringLiteral("保存二维码"), QN_PICTURE("QNShare_FaceToFaceScan_QR"), 3),
            QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments_QR"), 1),
            QNShareItemModel::addItem(QStringLiteral("微信好友"), QN_PICTURE("QNShare_Wechat_QR"), 0)};
}

#include "moc_ECNRGoodsShareQRCodeViewModel.cpp"
