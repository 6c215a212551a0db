#pragma once
// A shopping guide's figures for the current target period ("/ec/guideCommon/getHomePageGuideInfo"),
// as the server sends them, with the values the header card derives from them. A value type
// filled by QNModelMapper; the derived values are worked out when read.

#include "QNBaseModel.h"

#include <QString>

#include <optional>

struct ECWorkbenchShopGuideModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 shopGuideSetting MEMBER shopGuideSetting)
    Q_PROPERTY(qint64 cycleId MEMBER cycleId)
    Q_PROPERTY(QString cycleName MEMBER cycleName)
    Q_PROPERTY(qint64 cycleType MEMBER cycleType)
    Q_PROPERTY(qint64 fiscalYear MEMBER fiscalYear)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString achievementRanking MEMBER achievementRanking)
    Q_PROPERTY(QString salesPerformanceAmount MEMBER salesPerformanceAmount)
    Q_PROPERTY(QString deductAmount MEMBER deductAmount)
    Q_PROPERTY(double sellingCompleteRate MEMBER sellingCompleteRate)
    Q_PROPERTY(bool isHiddenDeduct READ isHiddenDeduct WRITE setIsHiddenDeduct)
    Q_PROPERTY(bool isHiddenRate READ isHiddenRate WRITE setIsHiddenRate)

public:
    // 0 both optional figures, 1 the commission only, 2 the completion rate only.
    qint64 shopGuideSetting = 0;
    qint64 cycleId = 0;
    QString cycleName;
    qint64 cycleType = 0;
    qint64 fiscalYear = 0;
    QString storeName;
    QString achievementRanking;
    QString salesPerformanceAmount;
    QString deductAmount;
    // Percent of the sales target reached; -100 when the guide has no target.
    double sellingCompleteRate = 0;

    // Once hidden a figure stays hidden for this record, whatever the setting says later.
    bool isHiddenDeduct() const;
    void setIsHiddenDeduct(bool hidden) { m_isHiddenDeduct = hidden; }
    bool isHiddenRate() const;
    void setIsHiddenRate(bool hidden) { m_isHiddenRate = hidden; }
    // "-%" without a target, else the whole percent ("86%" for 85.6); made on first read, kept.
    QString rateStr() const;
    // The share of the target for the ring: rate / 100, at most 1.
    double rate() const;
    // "<fiscal year> <period name>".
    QString subTitleName() const;

    bool operator==(const ECWorkbenchShopGuideModel &) const = default;

private:
    mutable bool m_isHiddenDeduct = false;
    mutable bool m_isHiddenRate = false;
    mutable std::optional<QString> m_rateStr;
};
Q_DECLARE_METATYPE(ECWorkbenchShopGuideModel)
