#pragma once
// A rank list as "VAVIrezorir.guide.queryActivityRankList" answers it: one page of rows and the
// signed-in guide's own record. Values filled by QNModelMapper from the answer's "data" (JSON
// keys are the field names; the own record's three guide keys are lower case, unlike a row's).
// The detail view model keeps the rows behind shared pointers in its dataList and the own record
// behind one shared pointer the page completes. Any thread until shared; then the main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECactivityRankInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 cycleActivityId MEMBER cycleActivityId)
    Q_PROPERTY(qint64 homeWid MEMBER homeWid)
    Q_PROPERTY(QString homeName MEMBER homeName)
    Q_PROPERTY(QString homePhone MEMBER homePhone)
    Q_PROPERTY(qint64 guiderWid MEMBER guiderWid)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString guiderPhone MEMBER guiderPhone)
    Q_PROPERTY(double rankAmount MEMBER rankAmount)
    Q_PROPERTY(qint64 openCardNum MEMBER openCardNum)
    Q_PROPERTY(double rewardAmount MEMBER rewardAmount)
    Q_PROPERTY(qint64 rankNum MEMBER rankNum)

public:
    qint64 pid = 0;
    qint64 activityId = 0;
    qint64 cycleActivityId = 0;
    // Amount rankings show and match the credited guide, card-opening rankings the guide.
    qint64 homeWid = 0;
    QString homeName;
    QString homePhone;
    qint64 guiderWid = 0;
    QString guiderName;
    QString guiderPhone;
    double rankAmount = 0;
    qint64 openCardNum = 0;
    double rewardAmount = 0;
    // The place, from 1.
    qint64 rankNum = 0;

    bool operator==(const ECactivityRankInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityRankInfoModel)

using ECactivityRankInfoModelPtr = std::shared_ptr<ECactivityRankInfoModel>;

struct ECactivityRankPersonalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 cycleActivityId MEMBER cycleActivityId)
    Q_PROPERTY(qint64 homeWid MEMBER homeWid)
    Q_PROPERTY(QString homeName MEMBER homeName)
    Q_PROPERTY(QString homePhone MEMBER homePhone)
    Q_PROPERTY(qint64 guiderwid MEMBER guiderwid)
    Q_PROPERTY(QString guidername MEMBER guidername)
    Q_PROPERTY(QString guiderphone MEMBER guiderphone)
    Q_PROPERTY(double rankAmount MEMBER rankAmount)
    Q_PROPERTY(qint64 openCardNum MEMBER openCardNum)
    Q_PROPERTY(double rewardAmount MEMBER rewardAmount)
    Q_PROPERTY(double actualRewardAmount MEMBER actualRewardAmount)
    Q_PROPERTY(double refundRate MEMBER refundRate)
    Q_PROPERTY(qint64 rankNum MEMBER rankNum)
    Q_PROPERTY(bool isRank MEMBER isRank)
    Q_PROPERTY(bool isMatchAmount MEMBER isMatchAmount)
    Q_PROPERTY(double lessRankAmount MEMBER lessRankAmount)
    Q_PROPERTY(qint64 lessOpenCardNum MEMBER lessOpenCardNum)
    Q_PROPERTY(qint64 activityOrderRank MEMBER activityOrderRank)
    Q_PROPERTY(double activityRefundRate MEMBER activityRefundRate)
    Q_PROPERTY(bool showRefundRate MEMBER showRefundRate)
    Q_PROPERTY(qint64 rankType MEMBER rankType)
    Q_PROPERTY(QString amountTypeDesc MEMBER amountTypeDesc)

public:
    qint64 pid = 0;
    qint64 activityId = 0;
    qint64 cycleActivityId = 0;
    qint64 homeWid = 0;
    QString homeName;
    QString homePhone;
    qint64 guiderwid = 0;
    QString guidername;
    QString guiderphone;
    double rankAmount = 0;
    qint64 openCardNum = 0;
    // Expected while the period runs ("预计奖励").
    double rewardAmount = 0;
    // Earned once the period has ended ("可获奖励").
    double actualRewardAmount = 0;
    // Percent.
    double refundRate = 0;
    // Valid when isRank.
    qint64 rankNum = 0;
    bool isRank = false;
    bool isMatchAmount = false;
    double lessRankAmount = 0;
    qint64 lessOpenCardNum = 0;
    // Places that earn a reward.
    qint64 activityOrderRank = 0;
    double activityRefundRate = 0;
    // Mapped when present; the detail page overwrites these from the chosen ranking after every
    // rank list load.
    bool showRefundRate = false;
    qint64 rankType = 0;
    QString amountTypeDesc;

    bool operator==(const ECactivityRankPersonalModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityRankPersonalModel)

using ECactivityRankPersonalModelPtr = std::shared_ptr<ECactivityRankPersonalModel>;

struct ECactivityRankPaginationModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)
    Q_PROPERTY(QList<ECactivityRankInfoModel> pageList MEMBER pageList)

public:
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;
    QList<ECactivityRankInfoModel> pageList;

    bool operator==(const ECactivityRankPaginationModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityRankPaginationModel)

// Whether an answer held a "personalData" object at all is read from its JSON by the view model.
struct ECactivityRankListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECactivityRankPersonalModel personalData MEMBER personalData)
    Q_PROPERTY(ECactivityRankPaginationModel paginationData MEMBER paginationData)

public:
    ECactivityRankPersonalModel personalData;
    ECactivityRankPaginationModel paginationData;

    bool operator==(const ECactivityRankListModel &) const = default;
};
Q_DECLARE_METATYPE(ECactivityRankListModel)
