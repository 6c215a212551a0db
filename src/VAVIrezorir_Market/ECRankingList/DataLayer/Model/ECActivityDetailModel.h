#pragma once
// An activity's configuration as "VAVIrezorir.guide.getActivityConfigInfo" answers it: its
// rankings, each with its extra settings and its period tree (years → months → days → times of
// a day). Values filled by QNModelMapper from the answer's "data" (JSON keys are the field
// names). The detail view model keeps the last configuration behind a shared pointer, so the
// period bar marks the chosen period (`isSelected`) in that one tree. Main thread once shared.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// How often a ranking is awarded: once for the whole activity (no period bar) or per period.
namespace ECActivityRewardCycle {
inline constexpr qint64 kWholeActivity = 1;
} // namespace ECActivityRewardCycle

// Period states of ECActivityRankDayTimeModel::status.
namespace ECActivityPeriodStatus {
inline constexpr int kNotStarted = 0;
inline constexpr int kRunning = 1;
inline constexpr int kEnded = 3;
} // namespace ECActivityPeriodStatus

struct ECActivityRankTypeExtModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool showRefundRate MEMBER showRefundRate)
    Q_PROPERTY(double activityRefundRate MEMBER activityRefundRate)
    Q_PROPERTY(QString amountType MEMBER amountType)
    Q_PROPERTY(QString amountTypeDesc MEMBER amountTypeDesc)

public:
    bool showRefundRate = false;
    // Percent.
    double activityRefundRate = 0;
    QString amountType;
    QString amountTypeDesc;

    bool operator==(const ECActivityRankTypeExtModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityRankTypeExtModel)

// A day (or a time within a day) of the period tree. A day with `rankTimeList` is split into
// those periods; a day without is itself the period.
struct ECActivityRankDayTimeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cycleActivityId MEMBER cycleActivityId)
    Q_PROPERTY(qint64 rankDay MEMBER rankDay)
    Q_PROPERTY(QString rankTime MEMBER rankTime)
    Q_PROPERTY(QList<ECActivityRankDayTimeModel> rankTimeList MEMBER rankTimeList)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 cycleActivityId = 0;
    qint64 rankDay = 0;
    QString rankTime;
    QList<ECActivityRankDayTimeModel> rankTimeList;
    int status = 0;
    // The period bar's mark; never sent by the server.
    bool isSelected = false;

    bool operator==(const ECActivityRankDayTimeModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityRankDayTimeModel)

struct ECActivityRankMonthTimeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rankMonth MEMBER rankMonth)
    Q_PROPERTY(QList<ECActivityRankDayTimeModel> rankDayList MEMBER rankDayList)

public:
    qint64 rankMonth = 0;
    QList<ECActivityRankDayTimeModel> rankDayList;

    bool operator==(const ECActivityRankMonthTimeModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityRankMonthTimeModel)

struct ECActivityRankYearTimeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rankYear MEMBER rankYear)
    Q_PROPERTY(QList<ECActivityRankMonthTimeModel> rankMonthList MEMBER rankMonthList)

public:
    qint64 rankYear = 0;
    QList<ECActivityRankMonthTimeModel> rankMonthList;

    bool operator==(const ECActivityRankYearTimeModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityRankYearTimeModel)

struct ECActivityRankConfigModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rankType MEMBER rankType)
    Q_PROPERTY(QString rankTypeDesc MEMBER rankTypeDesc)
    Q_PROPERTY(ECActivityRankTypeExtModel rankTypeExt MEMBER rankTypeExt)
    Q_PROPERTY(qint64 rewardCycleType MEMBER rewardCycleType)
    Q_PROPERTY(qint64 cycleActivityId MEMBER cycleActivityId)
    Q_PROPERTY(QList<ECActivityRankYearTimeModel> rankDateTimeList MEMBER rankDateTimeList)

public:
    qint64 rankType = 0;
    QString rankTypeDesc;
    ECActivityRankTypeExtModel rankTypeExt;
    qint64 rewardCycleType = 0;
    // The ranking's own cycle (0 when it has none).
    qint64 cycleActivityId = 0;
    QList<ECActivityRankYearTimeModel> rankDateTimeList;

    bool operator==(const ECActivityRankConfigModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityRankConfigModel)

struct ECActivityDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(QString topicTitle MEMBER topicTitle)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 endDate MEMBER endDate)
    Q_PROPERTY(QString ruleDesc MEMBER ruleDesc)
    Q_PROPERTY(QList<ECActivityRankConfigModel> rankConfigList MEMBER rankConfigList)

public:
    qint64 pid = 0;
    qint64 activityId = 0;
    QString topicTitle;
    QString imgUrl;
    int status = 0;
    qint64 startDate = 0;
    qint64 endDate = 0;
    QString ruleDesc;
    QList<ECActivityRankConfigModel> rankConfigList;

    bool operator==(const ECActivityDetailModel &) const = default;
};
Q_DECLARE_METATYPE(ECActivityDetailModel)

using ECActivityDetailModelPtr = std::shared_ptr<ECActivityDetailModel>;
