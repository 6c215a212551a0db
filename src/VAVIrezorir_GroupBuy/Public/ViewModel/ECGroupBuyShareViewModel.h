#pragma once
// The service of the activity share sheet: the activity's share data and the sheet's items for
// it. Requests go out under the sheet's request name. Widgets-free; main thread.

#include "ECGroupBuyShareModel.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QList>

#include <functional>
#include <optional>

class ECGroupBuyShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ShareApi = "VAVIrezorir.communityGroupon.shareGrouponForLeader";
    static constexpr const char *StoreShareApi = "VAVIrezorir.communityGroupon.shareGrouponStore";
    // The items' share types.
    static constexpr quint64 kFriend = 0;
    static constexpr quint64 kMoments = 1;
    static constexpr quint64 kQrPoster = 2;
    static constexpr quint64 kCopyLink = 4;
    static constexpr quint64 kImages = 6;
    static constexpr quint64 kMiniPoster = 7;

    Q_INVOKABLE explicit ECGroupBuyShareViewModel(QObject *parent = nullptr);

    QString activityId;
    QString grouponId;
    // The community store's own share (no activity): its API, and no multi-image item.
    bool forStore = false;
    std::optional<ECGroupBuyShareModel> shareInfo;

    // Neither poster code exists.
    bool isNone() const;
    void loadShareInfoSuccessBlock(std::function<void()> successBlock, std::function<void(const QString &)> failBlock);
    // "微信好友", "朋友圈", "复制链接", then "二维码海报" and "小程序海报" when their codes exist, and
    // "多图分享".
    static QList<QNShareItemModel> shareItems(const ECGroupBuyShareModel &info, bool forStore = false);
    // What "复制链接" copies: the title directly followed by the link.
    static QString copiedLink(const ECGroupBuyShareModel &info);
    // What "多图分享" copies: the title directly followed by the cover picture's address.
    static QString copiedForImages(const ECGroupBuyShareModel &info);
};
