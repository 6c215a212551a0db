/*
 * Reduces a date to one whole number per display rule and keeps the last answered number per
 * message in a single dictionary in the user defaults. Reading and writing build the same key from
 * message id and rule, so a changed rule starts a fresh entry.
 */
#include "QNMWBAlertRecord.h"

#include "QNClock.h"
#include "QNUserDefaults.h"

qint64 QNMWBAlertRecord::periodForRule(const QString &displayRule, const QDateTime &date)
{
    const QDate day = date.toLocalTime().date();
    if (displayRule == QLatin1String(QNAdvertRemindAlertModel::kRuleDay))
        return qint64(day.year()) * 10000 + day.month() * 100 + day.day();
    if (displayRule == QLatin1String(QNAdvertRemindAlertModel::kRuleWeek)) {
        // The ISO week may belong to the neighbouring year: 2024-12-30 lies in week 1 of 2025 and
        // gives 202501.
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        return qint64(weekYear) * 100 + week;
    }
    if (displayRule == QLatin1String(QNAdvertRemindAlertModel::kRuleMonth))
        return qint64(day.year()) * 100 + day.month();
    return 0;
}

qint64 QNMWBAlertRecord::currentPeriodForRule(const QString &displayRule)
{
    return periodForRule(displayRule, QDateTime::fromMSecsSinceEpoch(QNClock::nowMs()));
}

QString QNMWBAlertRecord::keyForAlertModel(const QNAdvertRemindAlertModel &model)
{
    return QStringLiteral("%1_%2").arg(model.alertId, model.displayRule);
}

qint64 QNMWBAlertRecord::getAlertDateForAlertModel(const QNAdvertRemindAlertModel &model)
{
    const QVariantMap record = QNUserDefaults::dictForKey(QString::fromLatin1(kCacheKey)).value_or(QVariantMap());
    bool ok = false;
    // A missing or non-numeric entry fails the conversion and reads as 0.
    const qint64 period = record.value(keyForAlertModel(model)).toLongLong(&ok);
    return ok ? period : 0;
}

void QNMWBAlertRecord::setAlertDate(qint64 period, const QNAdvertRemindAlertModel &model)
{
    // The dictionary is stored whole, so the other messages' entries must be read first and
    // written back.
    QVariantMap record = QNUserDefaults::dictForKey(QString::fromLatin1(kCacheKey)).value_or(QVariantMap());
    record.insert(keyForAlertModel(model), period);
    QNUserDefaults::setDict(record, QString::fromLatin1(kCacheKey));
}

void QNMWBAlertRecord::clear()
{
    QNUserDefaults::setDict(QVariantMap(), QString::fromLatin1(kCacheKey));
}
