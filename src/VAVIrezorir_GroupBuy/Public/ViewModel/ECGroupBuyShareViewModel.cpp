/*
 * Fetches the share data of an activity or of the store and derives from it what a share sheet
 * offers and what its copy actions yield. A load fills shareInfo before it calls the success
 * block, so that block can read it. The item and copy functions are static and work on whatever
 * share data they are handed. A failed or malformed answer leaves the earlier shareInfo as it was.
 */
#include "ECGroupBuyShareViewModel.h"

#include "ECService.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECGroupBuyShareViewModel::ECGroupBuyShareViewModel(QObject *parent) : QNBaseViewModel(parent) {}

bool ECGroupBuyShareViewModel::isNone() const
{
    // Without a successful load there is no share data, which counts as no code. The check comes
    // first because the optional is dereferenced after it.
    return !shareInfo || (shareInfo->isValidQrCode == 0 && shareInfo->isValidWACode == 0);
}

void ECGroupBuyShareViewModel::loadShareInfoSuccessBlock(std::function<void()> successBlock,
                                                        std::function<void(const QString &)> failBlock)
{
    QVariantMap params;
    // The store's request goes out without parameters, even if activityId or grouponId is set.
    if (!forStore) {
        params.insert(QStringLiteral("needPoster"), false);
        if (!activityId.isEmpty())
            params.insert(QStringLiteral("activityId"), activityId);
        if (!grouponId.isEmpty())
            params.insert(QStringLiteral("grouponId"), grouponId);
    }
    // The guard turns null once the view model is destroyed; an answer arriving later then calls
    // neither block.
    QPointer<ECGroupBuyShareViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(forStore ? StoreShareApi : ShareApi), requestVCName(), params,
        [self, successBlock, failBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The share's fields of their kinds; any other answer is told and nothing is shared.
            if (!QNModelShape::readable<ECGroupBuyShareModel>(response.data)) {
                // The request went through, so no one else tells it.
                QNSVP::showSVPWithType(2, QStringLiteral("分享数据格式错误"), 2, true, nullptr);
                if (failBlock)
                    failBlock(QStringLiteral("分享数据格式错误"));
                return;
            }
            self->shareInfo = QNModelMapper::map<ECGroupBuyShareModel>(response.data.toObject());
            if (successBlock)
                successBlock();
        },
        [self, failBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

QList<QNShareItemModel> ECGroupBuyShareViewModel::shareItems(const ECGroupBuyShareModel &info, bool forStore)
{
    QList<QNShareItemModel> items{
        QNShareItemModel::addItem(QStringLiteral("微信好友"), QN_PICTURE("QNShare_Wechat"), kFriend),
        QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments"), kMoments),
        QNShareItemModel::addItem(QStringLiteral("复制链接"), QN_PICTURE("QNShare_Copylink"), kCopyLink)};
    // The order of appending is the order of the items: with only isValidWACode set and forStore
    // false, the result is friend, moments, copy link, mini-program poster, multi-image.
    if (info.isValidQrCode != 0)
        items << QNShareItemModel::addItem(QStringLiteral("二维码海报"), QN_PICTURE("QNSharePosters_MoreImgs"), kQrPoster);
    if (info.isValidWACode != 0)
        items << QNShareItemModel::addItem(QStringLiteral("小程序海报"), QN_PICTURE("QNShare_WaCode"), kMiniPoster);
    if (!forStore)
        items << QNShareItemModel::addItem(QStringLiteral("多图分享"), QN_PICTURE("QNShare_imgs"), kImages);
    return items;
}

QString ECGroupBuyShareViewModel::copiedLink(const ECGroupBuyShareModel &info)
{
    return info.shareTitle + info.shareUrl;
}

QString ECGroupBuyShareViewModel::copiedForImages(const ECGroupBuyShareModel &info)
{
    // The multi-image share copies the cover picture's address after the title.
    return info.shareTitle + info.shareImageUrl;
}

#include "moc_ECGroupBuyShareViewModel.cpp"
