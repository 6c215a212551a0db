#pragma once
// The period keys every guide performance request carries, from the chosen year and cycle of a
// fiscal-period filter; a key whose value is missing is left out. Main thread.

#include "ECStatisticsStaticGuideFiltrateModel.h"

#include <QVariantMap>

namespace ECStatisticsGuidePeriodParams {
// "fiscalYear", "cycleType" (a number), "cycleId", and the cycle's days under `beginKey` and
// `endKey` ("beginDate"/"endDate" for the performance paths, "startTime"/"endTime" for the task
// assessment).
void addPeriod(QVariantMap &params, const ECStatisticsStaticGuideFiltrateModelPtr &model,
               const char *beginKey = "beginDate", const char *endKey = "endDate");
// {"accessType": "0"} with the period keys.
QVariantMap performanceParams(const ECStatisticsStaticGuideFiltrateModelPtr &model);
} // namespace ECStatisticsGuidePeriodParams
