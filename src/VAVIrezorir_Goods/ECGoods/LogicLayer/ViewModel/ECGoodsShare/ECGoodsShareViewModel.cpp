/*
 * Fetches one goods row's share information and works out which share entries the sheet offers. An
 * answer reaches shareInfoModel only while its ticket is the latest, and resetShareInfo drops the
 * running tickets together with the stored information. The entries and poster parameters depend
 * on the store and listModel alone, so they can be built before an answer arrives.
 */
#include "ECGoodsShareViewModel.h"

#include "ECPurchaseShareRequest.h"
#include "QNImageAsset.h"

#include <QPointer>

#include <utility>

ECGoodsShareViewModel::ECGoodsShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECGoodsShareViewModel::resetShareInfo()
{
    shareInfoModel.reset();
    m_requests.drop(); // an answer still on its way belongs to the earlier show
}

void ECGoodsShareViewModel::requestGoodsShortUrlSuccessBlock(Success success, Error error)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    // The check passed below tests self before either callback runs, so the answer lambda can use
    // self unchecked. Without a row the request goes out with goodsId 0.
    QPointer<ECGoodsShareViewModel> self(this);
    ECPurchaseShareRequest::requestWithGoodsId(
        listModel ? listModel->goodsId : 0, requestVCName(),
        [self, generation] { return self && generation.isLatest(); },
        [self, success](std::optional<ECPurchaseShareModel> &&model) {
            // Stored before success runs, so the callback reads this answer; an unreadable answer
            // stores no record and still runs success.
            self->shareInfoModel = std::move(model);
            if (success)
                success();
        },
        std::move(error));
}

QList<QNShareItemModel> ECGoodsShareViewModel::shareItems() const
{
    QList<QNShareItemModel> items;
    if (!store.appDonotShareH5Posters) {
        items.append(QNShareItemModel::addItem(QStringLiteral("微信好友"), QN_PICTURE("QNShare_Wechat"), 0));
        items.append(QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments"), 1));
        items.append(QNShareItemModel::addItem(QStringLiteral("当面扫码"), QN_PICTURE("QNShare_FaceToFaceScan"), 3));
        items.append(QNShareItemModel::addItem(QStringLiteral("复制链接"), QN_PICTURE("QNShare_Copylink"), 4));
    }
    // With no row set the two poster entries stay in. A store that forbids H5 posters and goods of
    // type 2 together give an empty list.
    if (!listModel || listModel->goodsBizType != 2) {
        items.append(QNShareItemModel::addItem(QStringLiteral("多图海报"), QN_PICTURE("QNSharePosters_MoreImgs"), 12));
        items.append(QNShareItemModel::addItem(QStringLiteral("多商品分享"), QN_PICTURE("QNShare_MoreGoods"), 13));
    }
    return items;
}

QVariantMap ECGoodsShareViewModel::posterParams() const
{
    return {{QStringLiteral("scene"), QStringLiteral("goods")},
            {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
            {QStringLiteral("from"), QStringLiteral("goods_detail")},
            {QStringLiteral("bizId"), listModel ? listModel->goodsId : 0}};
}

#include "moc_ECGoodsShareViewModel.cpp"
