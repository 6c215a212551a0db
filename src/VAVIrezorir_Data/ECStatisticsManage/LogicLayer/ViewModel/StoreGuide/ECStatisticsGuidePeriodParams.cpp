/*
 * Copies the chosen year and cycle of a period filter into request parameters, going only as deep
 * as the user has chosen: no year adds nothing, and a year without a cycle adds just the year's
 * keys.
 */
#include "ECStatisticsGuidePeriodParams.h"

namespace {
void ecGppPut(QVariantMap &params, const char *key, const QString &value)
{
    if (!value.isEmpty())
        params.insert(QString::fromLatin1(key), value);
}
} // namespace

namespace ECStatisticsGuidePeriodParams {

void addPeriod(QVariantMap &params, const ECStatisticsStaticGuideFiltrateModelPtr &model, const char *beginKey,
               const char *endKey)
{
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = model ? model->selectYearModel : nullptr;
    if (!year)
        return;
    ecGppPut(params, "fiscalYear", year->fiscalYear);
    // Put in without a check, unlike the text keys, so a cycle type of 0 is still sent.
    params.insert(QStringLiteral("cycleType"), year->cycleType);
    if (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle = year->selectCycleModel) {
        ecGppPut(params, "cycleId", cycle->cycleId);
        ecGppPut(params, beginKey, cycle->beginDate);
        ecGppPut(params, endKey, cycle->endDate);
    }
}

QVariantMap performanceParams(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    // The access type is the text 0, not a number, and is sent even when no period is chosen.
    QVariantMap params{{QStringLiteral("accessType"), QStringLiteral("0")}};
    addPeriod(params, model);
    return params;
}

} // namespace ECStatisticsGuidePeriodParams
