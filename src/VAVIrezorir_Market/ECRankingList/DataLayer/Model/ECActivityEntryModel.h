#pragma once
// The ranking activity's notice configuration ("VAVIrezorir.guide.getActivityNoticeInfo"): whether
// the workbench shows the notice picture, how often, and the float button. Filled by
// QNModelMapper from the answer's "data" (JSON keys are the field names). A plain value; the
// workbench entry overwrites `isOpenFloat` on arrival. Any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

// How often the notice comes up (`noticeFrequenceType`); any other value: never.
namespace ECActivityNoticeFrequence {
inline constexpr int kOnceADay = 1;
inline constexpr int kEveryTime = 2;
} // namespace ECActivityNoticeFrequence

struct ECActivityEntryModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(int isOpenNotice MEMBER isOpenNotice)
    Q_PROPERTY(int noticeFrequenceType MEMBER noticeFrequenceType)
    Q_PROPERTY(QString noticeImgUrl MEMBER noticeImgUrl)
    Q_PROPERTY(int isOpenFloat MEMBER isOpenFloat)
    Q_PROPERTY(QString floatImgUrl MEMBER floatImgUrl)

public:
    qint64 pid = 0;
    // The activity the notice picture and the float button open.
    qint64 activityId = 0;
    int isOpenNotice = 0;
    int noticeFrequenceType = 0;
    QString noticeImgUrl;
    int isOpenFloat = 0;
    QString floatImgUrl;

    bool operator==(const ECActivityEntryModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityEntryModel)

using ECActivityEntryModelPtr = std::shared_ptr<ECActivityEntryModel>;
