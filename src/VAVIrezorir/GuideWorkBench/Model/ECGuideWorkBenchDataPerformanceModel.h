/*
 * Carries two separate replies. The first joins the guide's identity and the current cycle with a
 * list of figures, which the data board turns into one cell each, up to its limit of rows. A
 * figure brings its own routing: on a tap the board looks at the code first and at the data type
 * second. The second reply wraps a pair of switches in a single member.
 */
#pragma once
// The guide's header and data-board figures ("VAVIrezorir.workbench.queryUserInfoAndPerformanceData")
// and the workbench tips ("VAVIrezorir.guideData.getWorkBenchTips"). Value types filled by
// QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuideWorkBenchDataPerformanceInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qulonglong dataType MEMBER dataType)
    Q_PROPERTY(QString dataValue MEMBER dataValue)
    Q_PROPERTY(QString dataTitle MEMBER dataTitle)
    Q_PROPERTY(QString code MEMBER code)

public:
    // 1: a tap opens the store data hub.
    qulonglong dataType = 0;
    // Stays text, since the board cell splits it at the decimal point: "1234.56" gets a smaller
    // ".56", and an empty value is shown as 0.
    QString dataValue;
    QString dataTitle;
    // "c10010" is the commission figure.
    QString code;

    bool operator==(const ECGuideWorkBenchDataPerformanceInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDataPerformanceInfoModel)

struct ECGuideWorkBenchDataPerformanceModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString jobNumber MEMBER jobNumber)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(qint64 fiscalYear MEMBER fiscalYear)
    Q_PROPERTY(QString cycleName MEMBER cycleName)
    Q_PROPERTY(qint64 cycleId MEMBER cycleId)
    Q_PROPERTY(qint64 cycleType MEMBER cycleType)
    Q_PROPERTY(qint64 workbenchDataType MEMBER workbenchDataType)
    Q_PROPERTY(QList<ECGuideWorkBenchDataPerformanceInfoModel> dataPerformanceList MEMBER dataPerformanceList)
    Q_PROPERTY(QString cycleDisplayName MEMBER cycleDisplayName)

public:
    QString avatarUrl;
    QString guiderName;
    QString jobNumber;
    QString storeName;
    // The numbers start at 0, so an unfilled record cannot be told from one that was sent zeros.
    qint64 fiscalYear = 0;
    QString cycleName;
    qint64 cycleId = 0;
    qint64 cycleType = 0;
    qint64 workbenchDataType = 0;
    // The order is the display order, filled row by row. Up to four figures share one row; with
    // more, the rows hold three and the first six are shown.
    QList<ECGuideWorkBenchDataPerformanceInfoModel> dataPerformanceList;
    QString cycleDisplayName;

    bool operator==(const ECGuideWorkBenchDataPerformanceModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDataPerformanceModel)

struct ECGuideWorkBenchRewardTipsInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool showSettlementTips MEMBER showSettlementTips)
    Q_PROPERTY(bool turnCommissionAccountDetails MEMBER turnCommissionAccountDetails)

public:
    // Remind the guide to fill in the settlement account.
    bool showSettlementTips = false;
    // A tap on the commission figure opens the reward account.
    bool turnCommissionAccountDetails = false;

    bool operator==(const ECGuideWorkBenchRewardTipsInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchRewardTipsInfoModel)

struct ECGuideWorkBenchTipsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECGuideWorkBenchRewardTipsInfoModel workbenchTips MEMBER workbenchTips)

public:
    // Held by value, so there is a record to read even before a reply arrives, with both switches
    // off.
    ECGuideWorkBenchRewardTipsInfoModel workbenchTips;
    bool operator==(const ECGuideWorkBenchTipsModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchTipsModel)
