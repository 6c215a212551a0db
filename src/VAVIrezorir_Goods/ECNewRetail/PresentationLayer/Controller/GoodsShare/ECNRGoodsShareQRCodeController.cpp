/*
 * Supplies the goods-specific half of the poster page: the watermark request parameters, the share
 * items from a view model made on first use, and a share action that adds the card's thumbnail and
 * title. fromVariantMap() turns a named map into Args, and setArgs() copies the filled fields into
 * the page. goodsId has to be set before the page loads, because the base's viewDidLoad() sends
 * the request built from it.
 */
#include "ECNRGoodsShareQRCodeController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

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
    // Adds "guiderWid" only when the store's guideWid is a non-zero number; otherwise the request
    // goes out without that key.
    addGuiderWid(params);
    return params;
}

QList<QNShareItemModel> ECNRGoodsShareQRCodeController::shareItems() const
{
    // The const is cast away because viewModel() may create the view model on its first call.
    return const_cast<ECNRGoodsShareQRCodeController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsShareQRCodeController::shareAction(const QNShareItemModel &item)
{
    // A tap before the poster is cached does nothing.
    sharePosterPicture(item, thumbImage, shareTitle);
}

ECNRGoodsShareQRCodeController::Args ECNRGoodsShareQRCodeController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("goodsId", args.goodsId);
    map.take("thumbImage", args.thumbImage);
    map.take("shareTitle", args.shareTitle);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsShareQRCodeController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsShareQRCodeController::setArgs(const Args &args)
{
    // An empty optional leaves the member as it was, so goodsId stays 0 until some opener gives
    // one.
    if (args.goodsId)
        goodsId = *args.goodsId;
    if (args.shareTitle)
        shareTitle = *args.shareTitle;
    if (args.thumbImage)
        thumbImage = *args.thumbImage;
    if (args.store)
        store = *args.store;
}

#include "moc_ECNRGoodsShareQRCodeController.cpp"
