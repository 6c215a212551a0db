#pragma once
// The fiscal-period filter of the guide performance tab: the fiscal years and the chosen one
// (always one of fiscalYearList's objects, or none), whose chosen cycle completes the period.
// Changed in place by the fiscal-period sheet and shared by the hub and its tab page, so it is
// held as a shared pointer. Main thread.

#include "ECStatisticsStaticGuideFiltrateYearModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECStatisticsStaticGuideFiltrateModel;
using ECStatisticsStaticGuideFiltrateModelPtr = std::shared_ptr<ECStatisticsStaticGuideFiltrateModel>;

struct ECStatisticsStaticGuideFiltrateModel : QNBaseModel
{
    Q_GADGET

public:
    QList<ECStatisticsStaticGuideFiltrateYearModelPtr> fiscalYearList;
    ECStatisticsStaticGuideFiltrateYearModelPtr selectYearModel;
    // A default year and cycle were found in the answer.
    bool hasDefault = false;

    // The answer's data: the years, and as the default the latest choosable cycle of the latest
    // choosable year that has one (the server's own "isSelect" marks are not the choice); the
    // year grid's height (45 a row of three). Never null.
    static ECStatisticsStaticGuideFiltrateModelPtr modelWithJson(const QJsonValue &json);

    // "<year><cycle>" of the choice, each part empty when missing; "-" when both are.
    static QString titleOf(const ECStatisticsStaticGuideFiltrateModelPtr &model);
    // Grid height of `count` chips, three to a row, 30 high with 15 between rows.
    static double gridHeight(qsizetype count);
};
