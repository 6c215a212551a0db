#include "ECNRGoodsShareViewModel.h"

#include "ECPurchaseShareRequest.h"
#include "ECShareGoodsDefaultModel.h"
#include "QNImageAsset.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QPointer>

#include <utility>

ECNRGoodsShareViewModel::ECNRGoodsShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECNRGoodsShareViewModel::requestGoodsShortUrlSuccessBlock(Success success, Error error)
{
    // An earlier goods item's links must never be shared for this one.
    shareModel.reset();
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECNRGoodsShareViewModel> self(this);
    ECPurchaseShareRequest::requestWithGoodsId(
        goodsId, requestVCName(),
        [self, generation] { return self && generation.isLatest(); },
        [self, success](std::optional<ECPurchaseShareModel> &&model) {
            self->shareModel = std::move(model);
            if (success)
                success();
        },
        std::move(error));
}

QList<QNShareItemModel> ECNRGoodsShareViewModel::shareItems() const
{
    QList<QNShareItemModel> items;
    if (!store.appDonotShareH5Posters) {
        items.append(QNShareItemModel::addItem(QStringLiteral("微信好友"), QN_PICTURE("QNShare_Wechat"), 0));
        items.append(QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments"), 1));
        items.append(QNShareItemModel::addItem(QStringLiteral("当面扫码"), QN_PICTURE("QNShare_FaceToFaceScan"), 3));
        if (store.isGuide)
            items.append(QNShareItemModel::addItem(QStringLiteral("发送给客户"), QN_PICTURE("QNShare_sendCustomer"), 8));
        items.append(QNShareItemModel::addItem(QStringLiteral("复制链接"), QN_PICTURE("QNShare_Copylink"), 4));
    }
    if (goodsBizType != 2) {
        items.append(QNShareItemModel::addItem(QStringLiteral("多图海报"), QN_PICTURE("QNSharePosters_MoreImgs"), 12));
        items.append(QNShareItemModel::addItem(QStringLiteral("多商品分享"), QN_PICTURE("QNShare_MoreGoods"), 13));
    }
    return items;
}

bool ECNRGoodsShareViewModel::canShare() const
{
    return shareModel && !QNString::isEmpty(shareModel->goodsUrl) && !QNString::isEmpty(shareModel->goods.defaultImageUrl);
}

QVariantMap ECNRGoodsShareViewModel::posterParams(bool withExtendMap) const
{
    QVariantMap params{{QStringLiteral("scene"), QStringLiteral("goods")},
                       {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), shareModel ? shareModel->goods.goodsId : qint64(0)}};
    if (withExtendMap && shareModel && !shareModel->extendMap.isEmpty())
        params.insert(QStringLiteral("extendMap"), shareModel->extendMap);
    return params;
}

ECShareGoodsDefaultModel ECNRGoodsShareViewModel::defaultGoodsModel() const
{
    ECShareGoodsDefaultModel goods;
    if (shareModel) {
        goods.goodsId = shareModel->goods.goodsId;
        goods.title = shareModel->goods.title;
        goods.imageUrl = shareModel->goods.defaultImageUrl;
    }
    goods.disPlaySalePrice = disPlaySalePrice;
    goods.isPutAway = isPutAway;
    goods.isCanSell = isCanSell;
    goods.goodsShowType = goodsShowType;
    return goods;
}

QVariantMap ECNRGoodsShareViewModel::sendCustomerParams() const
{
    return {{QStringLiteral("msgType"), 2},
            {QStringLiteral("dataId"), shareModel ? shareModel->goods.goodsId : qint64(0)},
            {QStringLiteral("guiderWid"), signedInWid()}};
}

qint64 ECNRGoodsShareViewModel::signedInWid()
{
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    return user ? user->value(QStringLiteral("wid")).toLongLong() : 0;
}

#include "moc_ECNRGoodsShareViewModel.cpp"
