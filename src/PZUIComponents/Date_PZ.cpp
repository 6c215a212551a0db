/*
 * Takes calendar fields by moving an instant into the current zone first, so the same instant can
 * give another day, month or weekday in another zone. Formatting uses that zone too, while reading
 * takes the text's fields as UTC; a text read and then formatted with the same pattern therefore
 * shifts by the zone's offset. The zone override is the one piece of shared state and is accessed
 * under its lock.
 */
#include "Date_PZ.h"

#include "QNClock.h"
#include "QNDate.h"

#include <QMutex>

#include <cmath>

namespace {
QMutex g_zoneLock;
std::optional<QTimeZone> g_zone;

QDate localDate(const QDateTime &date)
{
    // The null QDate returned here is what makes the callers choose their fallback values.
    if (!date.isValid())
        return {};
    return date.toTimeZone(Date_PZ::currentTimeZone()).date();
}
} // namespace

QTimeZone Date_PZ::currentTimeZone()
{
    QMutexLocker lock(&g_zoneLock);
    return g_zone.value_or(QTimeZone::systemTimeZone());
}

void Date_PZ::setTimeZoneForTesting(std::optional<QTimeZone> zone)
{
    QMutexLocker lock(&g_zoneLock);
    g_zone = std::move(zone);
}

int Date_PZ::year(const QDateTime &date)
{
    const QDate d = localDate(date);
    return d.isValid() ? d.year() : 2021;
}

int Date_PZ::month(const QDateTime &date)
{
    const QDate d = localDate(date);
    return d.isValid() ? d.month() : 1;
}

int Date_PZ::daysOfMonth(const QDateTime &date)
{
    const QDate d = localDate(date);
    return d.isValid() ? d.daysInMonth() : 31;
}

int Date_PZ::dayOfweek(const QDateTime &date)
{
    // The modulo turns Sunday into 0 before one is added: Sunday 7 gives 1, Monday 1 gives 2,
    // Saturday 6 gives 7.
    const QDate d = localDate(date);
    // Qt counts Monday = 1 ... Sunday = 7.
    return d.isValid() ? d.dayOfWeek() % 7 + 1 : 0;
}

double Date_PZ::timestamp(const QDateTime &date) { return double(date.toMSecsSinceEpoch()); }

QDateTime Date_PZ::date(double timestamp)
{
    // Refuses NaN, infinities and huge values before llround(), whose result is unspecified when
    // the value does not fit.
    if (!std::isfinite(timestamp) || std::fabs(timestamp) > 8.0e15)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(timestamp)), currentTimeZone());
}

QString Date_PZ::dateString(const QDateTime &date, const QString &formatSrt)
{
    if (!date.isValid())
        return {};
    return date.toTimeZone(currentTimeZone()).toString(QNDateInternal::qtDateFormat(formatSrt));
}

std::optional<QDateTime> Date_PZ::readDate(const QString &formatterString, const QString &dateString)
{
    if (formatterString.isEmpty() || dateString.isEmpty())
        return std::nullopt;
    // Read the fields without any zone, then take them as UTC: reading in local time first
    // would shift or reject times that fall into a daylight-saving gap.
    const QDateTime parsed = QDateTime::fromString(dateString, QNDateInternal::qtDateFormat(formatterString));
    if (!parsed.isValid())
        return std::nullopt;
    return QDateTime(parsed.date(), parsed.time(), QTimeZone::utc());
}

QDateTime Date_PZ::date(const QString &formatterString, const QString &dateString)
{
    return readDate(formatterString, dateString).value_or(QNClock::now());
}

bool Date_PZ::isSameDay(const QDateTime &date, const QDateTime &other)
{
    const QDate a = localDate(date);
    const QDate b = localDate(other);
    // Two null dates compare equal, so without the validity tests two invalid inputs would count
    // as the same day.
    return a.isValid() && b.isValid() && a == b;
}

bool Date_PZ::isSameDay(const QDateTime &date) { return isSameDay(date, QNClock::now()); }

bool Date_PZ::isToday(const QDateTime &date) { return isSameDay(date); }
