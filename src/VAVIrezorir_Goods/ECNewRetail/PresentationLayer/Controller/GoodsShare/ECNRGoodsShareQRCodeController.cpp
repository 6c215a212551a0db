#include "ECNRGoodsShareQRCodeController.h"

#include "QNShareManager.h"

ECNRGoodsShareQRCodeController::ECNRGoodsShareQRCodeController(QWidget *parent)
    : ECNRSharePosterController(parent)
{
}

ECNRGoodsShareQRCodeController::~ECNRGoodsShareQRCodeController() = default;

ECNRGoodsShareQRCodeViewModel *ECNRGoodsShareQRCodeController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsShareQRCodeViewModel>(this);
    return m_viewModel.get();
}

QVariantMap ECNRGoodsShareQRCodeController::requestParams() const
{
    QVariantMap params{{QStringLiteral("scene"), QStringLiteral("goods")},
                       {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), goodsId}};
    addGuiderWid(params);
    return params;
}

QList<QNShareItemModel> ECNRGoodsShareQRCodeController::shareItems() const
{
    return const_cast<ECNRGoodsShareQRCodeController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsShareQRCodeController::shareAction(const QNShareItemModel &item)
{
    // Nothing acts before the shown tab's poster is on screen, not even the separate QR code.
    const QImage poster = cachedPoster();
    if (poster.isNull())
        return;
    switch (item.shareType) {
    case 0:
    case 1:
        QNShareManager::sharedQNShareManager().shareImage(poster, thumbImage, shareTitle, QString(), item.shareType);
        break;
    case 3:
        saveImage(currentQrCodeUrl());
        break;
    case 5:
        saveImage(currentPosterUrl());
        break;
    default:
        break;
    }
}
