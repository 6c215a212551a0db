#pragma once
// The display record of the workbench's server messages: for each message and rule, the period
// in which the merchant last answered it, kept in the user defaults under
// "qn_pzb_alert_cache_key". A period is stored whole (date, year and week, year and month), so
// "once a day" means once per calendar day, not once per day-of-month number. Main thread.

#include "QNPersistedKeys.h"
#include "QNAdvertRemindAlertModel.h"

#include <QDateTime>

class QNMWBAlertRecord
{
public:
    static constexpr const char *kCacheKey = QNMWBAlertCacheKey;

    // The period number of `date` (local time) for a rule: yyyymmdd for "1", ISO week-year × 100
    // + ISO week for "2", yyyymm for "3"; 0 for any other rule.
    static qint64 periodForRule(const QString &displayRule, const QDateTime &date);
    // The same for the app clock's now.
    static qint64 currentPeriodForRule(const QString &displayRule);

    // "<alertId>_<displayRule>".
    static QString keyForAlertModel(const QNAdvertRemindAlertModel &model);
    // The stored period, 0 when none.
    static qint64 getAlertDateForAlertModel(const QNAdvertRemindAlertModel &model);
    static void setAlertDate(qint64 period, const QNAdvertRemindAlertModel &model);
    // Ending a session: the next user starts with an empty record.
    static void clear();
};
