#pragma once
// The group leaderboard event's entry configuration ("VAVIrezorir.activity.getOrderRank"): the
// event's web page, the banner on the activity list, and the workbench notice and float button
// that take the ranking activity's place while `isOpenNotice` is not 0. Filled by QNModelMapper
// from the answer's "data" (JSON keys are the field names). A plain value; any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECGroupActivityEntryModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(QString activityH5Url MEMBER activityH5Url)
    Q_PROPERTY(QString activityEnterImgUrl MEMBER activityEnterImgUrl)
    Q_PROPERTY(int isShowActivityEnterImg MEMBER isShowActivityEnterImg)
    Q_PROPERTY(int isOpenNotice MEMBER isOpenNotice)
    Q_PROPERTY(QString noticeImgUrl MEMBER noticeImgUrl)
    Q_PROPERTY(int isOpenFloat MEMBER isOpenFloat)
    Q_PROPERTY(QString floatImgUrl MEMBER floatImgUrl)

public:
    qint64 activityId = 0;
    // The event's web page.
    QString activityH5Url;
    // The activity list's banner: shown when isShowActivityEnterImg is not 0 and the address is
    // not empty.
    QString activityEnterImgUrl;
    int isShowActivityEnterImg = 0;
    // 0: the ranking activity's entry shows; otherwise the event's float button and notice take
    // its place, the notice (an animated picture) coming up only for 1.
    int isOpenNotice = 0;
    QString noticeImgUrl;
    int isOpenFloat = 0;
    QString floatImgUrl;

    bool operator==(const ECGroupActivityEntryModel &) const = default;
};
Q_DECLARE_METATYPE(ECGroupActivityEntryModel)

using ECGroupActivityEntryModelPtr = std::shared_ptr<ECGroupActivityEntryModel>;
