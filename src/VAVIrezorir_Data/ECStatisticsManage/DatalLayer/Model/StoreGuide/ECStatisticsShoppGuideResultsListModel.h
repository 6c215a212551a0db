/*
 * Holds one ranked guide as plain data registered by field name, with amounts as texts and the
 * rank and completion rate as numbers.
 */
#pragma once
// One guide of the store's ranking, in the server's order. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECStatisticsShoppGuideResultsListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(qint64 achievementRanking MEMBER achievementRanking)
    Q_PROPERTY(QString salesPerformanceAmount MEMBER salesPerformanceAmount)
    Q_PROPERTY(QString sellingProgramAmount MEMBER sellingProgramAmount)
    Q_PROPERTY(QString deductAmount MEMBER deductAmount)
    Q_PROPERTY(double sellingCompleteRate MEMBER sellingCompleteRate)

public:
    QString wid; // opens the guide's detail
    QString name;
    QString imgUrl;
    // A number here, while ECStatisticsShoppGuideModel has text under the same name. It stays 0
    // until a rank is set.
    qint64 achievementRanking = 0; // 1 the best
    QString salesPerformanceAmount;
    QString sellingProgramAmount;
    QString deductAmount;
    // Starts at 0, so an unset rate reads as nothing completed.
    double sellingCompleteRate = 0;
};
using ECStatisticsShoppGuideResultsListModelPtr = std::shared_ptr<ECStatisticsShoppGuideResultsListModel>;
