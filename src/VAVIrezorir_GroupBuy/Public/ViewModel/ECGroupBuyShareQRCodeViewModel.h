#pragma once
// The poster pages' items and the tab on show: the activity posters of one activity (the
// mini-program poster on tab 1, the official-account poster on tab 2) and the community
// store's codes. Also the poster request's parameters of an activity. Widgets-free; main thread.

#include "ECGroupBuyShareModel.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QList>
#include <QVariantMap>

class ECGroupBuyShareQRCodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr quint64 kSave = 5;

    Q_INVOKABLE explicit ECGroupBuyShareQRCodeViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    ECGroupBuyShareModel shareInfo;
    qint32 tabType = 0;

    // "保存图片", "微信好友", "朋友圈"; with the poster page's own pictures unless `forStore`.
    static QList<QNShareItemModel> shareItems(bool forStore = false);
    // The poster request of an activity: "activityType", "activityId", "scene", "waterMarkCode",
    // "communityExtraInfo", "bizId", "from" "groupBuy" and "storeId" when the extra information
    // carries one; keys without a value left out.
    static QVariantMap posterParams(qint64 activityId, qint64 activityType, const QString &scene,
                                    const QString &waterMarkCode, const QVariantMap &communityExtraInfo);
};
