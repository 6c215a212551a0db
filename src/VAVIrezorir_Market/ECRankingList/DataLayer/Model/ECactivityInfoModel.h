#pragma once
// One ranking activity as the activity list ("VAVIrezorir.guide.getActivityList") answers it, its
// rankings, and one page of the list. Values filled by QNModelMapper from the answer's "data"
// (JSON keys are the field names); the list keeps each activity behind a shared pointer in its
// view model's dataList. They hold what the server sends and compute nothing. Any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// Activity states, the same numbers in the list request, the centre's tabs and the detail.
namespace ECActivityStatus {
inline constexpr int kRunning = 1;
inline constexpr int kPreheat = 2;
inline constexpr int kEnded = 3;
} // namespace ECActivityStatus

// The two kinds of ranking the client can show; other values are not supported.
namespace ECActivityRankType {
inline constexpr qint64 kAmount = 1;
inline constexpr qint64 kOpenCard = 2;
} // namespace ECActivityRankType

struct ECactivityRankTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rankType MEMBER rankType)
    Q_PROPERTY(QString rankTypeDesc MEMBER rankTypeDesc)

public:
    qint64 rankType = 0;
    QString rankTypeDesc;

    bool operator==(const ECactivityRankTypeModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityRankTypeModel)

struct ECactivityInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 endDate MEMBER endDate)
    Q_PROPERTY(QList<ECactivityRankTypeModel> rankTypeList MEMBER rankTypeList)
    Q_PROPERTY(QString maxRewardAmount MEMBER maxRewardAmount)

public:
    qint64 pid = 0;
    qint64 activityId = 0;
    QString title;
    QString imgUrl;
    int status = 0;
    QString statusDesc;
    // Unix time stamps; 11 or more digits are milliseconds (QNString's date functions read them).
    qint64 startDate = 0;
    qint64 endDate = 0;
    QList<ECactivityRankTypeModel> rankTypeList;
    // The highest reward, in currency units, as exact decimal text ("" when the server sent none):
    // read it with NSDecimalNumber_QNExtension / QNDecimalNumber, never through a double.
    QString maxRewardAmount;

    bool operator==(const ECactivityInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityInfoModel)

using ECactivityInfoModelPtr = std::shared_ptr<ECactivityInfoModel>;
Q_DECLARE_METATYPE(ECactivityInfoModelPtr)

struct ECactivityListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECactivityInfoModel> pageList MEMBER pageList)

public:
    qint64 totalCount = 0;
    QList<ECactivityInfoModel> pageList;

    bool operator==(const ECactivityListModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityListModel)
