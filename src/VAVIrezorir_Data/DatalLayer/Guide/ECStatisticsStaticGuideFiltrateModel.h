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

    // The answer's data: the years, and the chosen year and cycle the server names by caption
    // ("selectYearModel": {"fiscalYear"}, "selectCycleModel": {"cycleName"}, or the chosen cycle
    // inside the chosen year) resolved to the list's own objects; a caption the list does not
    // have chooses nothing. Never null.
    static ECStatisticsStaticGuideFiltrateModelPtr modelWithJson(const QJsonValue &json);
};
