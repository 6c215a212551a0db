#include "ECNRGoodsShareQRCodeController.h"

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
    sharePosterPicture(item, thumbImage, shareTitle);
}
