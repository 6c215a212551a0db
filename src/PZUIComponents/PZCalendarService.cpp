/*
 * Builds month records for a calendar grid and, while generating a run, notes the position of
 * today's month in it. Both monthAtYear overloads get each month from daysAtYear and write the
 * index into the shared instance, which is the only state kept. A run without a match leaves the
 * index as it was, so a value from an earlier run survives until resetdata or the setter changes
 * it.
 */
#include "PZCalendarService.h"

#include "Date_PZ.h"
#include "QNClock.h"

#include <QDate>
#include <QTimeZone>

std::optional<PZCalendarOptionsType> PZCalendarOptionsTypeFromRaw(int raw)
{
    if (raw == 0 || raw == 1)
        return PZCalendarOptionsType(raw);
    return std::nullopt;
}

std::optional<PZCalendarScrollDirection> PZCalendarScrollDirectionFromRaw(int raw)
{
    if (raw >= 0 && raw <= 2)
        return PZCalendarScrollDirection(raw);
    return std::nullopt;
}

double PZCalendarDay::timeStamp() const
{
    // A blank record and 1 January 1970 both give 0, so test date or emptyDay to tell them apart.
    return date ? Date_PZ::timestamp(*date) : 0;
}

PZCalendarService *PZCalendarService::service()
{
    static PZCalendarService instance;
    return &instance;
}

PZCalendarMonth PZCalendarService::daysAtYear(int year, int month)
{
    // The first is read as text in UTC, as every day date is, so the month's length and first
    // weekday are the same in every device time zone.
    const QString firstText = QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    const QDate first = Date_PZ::date(QStringLiteral("yyyy-MM-dd"), firstText).toUTC().date();

    PZCalendarMonth result;
    result.year = year;
    result.month = month;
    result.totalDays = first.daysInMonth();
    // The remainder turns Sunday's 7 into 0 and leaves the other days alone. A month starting on a
    // Wednesday gets 3 blanks, so day d sits at index 3 + d - 1 of the list.
    result.firstDayInWeek = first.dayOfWeek() % 7; // Qt: Monday 1 ... Sunday 7
    result.days.reserve(result.firstDayInWeek + result.totalDays);
    for (int i = 0; i < result.firstDayInWeek; ++i) {
        PZCalendarDay blank;
        blank.emptyDay = true;
        result.days.append(blank);
    }
    for (int d = 1; d <= result.totalDays; ++d) {
        PZCalendarDay day;
        day.day = d;
        day.date = Date_PZ::date(QStringLiteral("yyyy-M-d"), QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(d));
        result.days.append(day);
    }
    return result;
}

namespace {

bool calendarServiceIsThisMonth(const PZCalendarMonth &month)
{
    const QDateTime now = QNClock::now();
    return month.year == Date_PZ::year(now) && month.month == Date_PZ::month(now);
}

} // namespace

QList<PZCalendarMonth> PZCalendarService::monthAtYear(int year)
{
    QList<PZCalendarMonth> result;
    for (int m = 1; m <= 12; ++m) {
        PZCalendarMonth month = daysAtYear(year, m);
        if (calendarServiceIsThisMonth(month))
            service()->m_currendMonthAtSection = m - 1;
        result.append(month);
    }
    return result;
}

QList<PZCalendarMonth> PZCalendarService::monthAtYear(int year, int month, int count)
{
    QList<PZCalendarMonth> result;
    // A negative count would make the spans below negative; no months is the only sound answer.
    if (count <= 0)
        return result;
    // Keeps the month inside the range daysAtYear requires; 0 becomes January and 15 becomes
    // December.
    const int start = qBound(1, month, 12);
    auto append = [&result](PZCalendarMonth m) {
        // The size before appending is the index the month is about to take. When today's month
        // comes first, nothing is written and the earlier index stays.
        if (!result.isEmpty() && calendarServiceIsThisMonth(m))
            service()->m_currendMonthAtSection = int(result.size());
        result.append(std::move(m));
    };
    // Months after the first that still fit in the starting year. Starting in November with a
    // count of 16, this is 1 (November and December are added), rest is 14, and that splits into
    // one full year plus January and February of the year after.
    const int firstSpan = qMin(12 - start, count - 1);
    for (int m = start; m <= start + firstSpan; ++m)
        append(daysAtYear(year, m));
    const int rest = (count - 1) - firstSpan;
    if (rest < 1)
        return result;
    const int fullYears = rest / 12;
    const int remainder = rest % 12;
    int y = year;
    for (int i = 0; i < fullYears; ++i) {
        ++y;
        for (int m = 1; m <= 12; ++m)
            append(daysAtYear(y, m));
    }
    ++y;
    for (int m = 1; m <= remainder; ++m)
        append(daysAtYear(y, m));
    return result;
}

void PZCalendarService::resetdata()
{
    service()->m_currendMonthAtSection = 0;
}
