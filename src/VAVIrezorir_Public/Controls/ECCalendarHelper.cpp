/*
 * Builds the calendar's months as flat lists of day cells and tells where a day stands against a
 * range. Both work on local calendar dates: getStartOfDate() turns a moment into its local day, so
 * compareDate() ignores the time of day.
 */
#include "ECCalendarHelper.h"

#include "QNClock.h"

namespace {
constexpr int kCalendarMonths = 24;
}

QDateTime ECCalendarHelper::getStartOfDate(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    return QDateTime(local.date(), QTime(0, 0), Qt::LocalTime);
}

QDateTime ECCalendarHelper::getEndOfDate(const QDateTime &date)
{
    return getStartOfDate(date).addSecs(86399);
}

QList<ECCalendarMonthModel> ECCalendarHelper::readyForCalendarDataSource()
{
    return dataSourceFrom(QNClock::now());
}

QList<ECCalendarMonthModel> ECCalendarHelper::dataSourceFrom(const QDateTime &now)
{
    // QDate::addYears/addMonths move a day the target month lacks to its last day.
    const QDate base = getStartOfDate(now).date().addYears(-1);
    QList<ECCalendarMonthModel> months;
    months.reserve(kCalendarMonths);
    for (int i = 0; i < kCalendarMonths; ++i) {
        // Counted from the base each time, not from the previous month, so a shortened day does
        // not carry over: from 31 January the next steps are the last day of February and then 31
        // March.
        const QDate monthDate = base.addMonths(i);
        ECCalendarMonthModel month;
        month.sectionTitle = monthDate.toString(QStringLiteral("yyyy年MM月"));
        const int days = monthDate.daysInMonth();
        const QDate first(monthDate.year(), monthDate.month(), 1);
        // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, so Sunday gives 1
        // and Monday 2.
        const int weekday = first.dayOfWeek() % 7 + 1; // 1 = Sunday .. 7 = Saturday
        // A 30-day month that starts on a Wednesday has weekday 4 and 30 + 4 - 1 = 33 cells: j 1
        // to 3 stay blank, j 4 is the 1st and j 33 the 30th. No blanks follow the last day.
        const int cells = days + weekday - 1;
        for (int j = 1; j <= cells; ++j) {
            ECCalendarDayModel day;
            day.section = i;
            day.row = j - 1;
            if (j >= weekday) {
                const QDate date = first.addDays(j - weekday);
                day.title = QString::number(j - weekday + 1);
                day.curDate = QDateTime(date, QTime(0, 0), Qt::LocalTime);
                day.dateString = date.toString(QStringLiteral("yyyy年MM月dd日"));
            }
            month.itemList.append(day);
        }
        months.append(month);
    }
    return months;
}

int ECCalendarHelper::compareDate(const std::optional<QDateTime> &day, const std::optional<QDateTime> &start,
                                  const std::optional<QDateTime> &end)
{
    if (!day || !start || !day->isValid() || !start->isValid())
        return NoRange;
    const QDate d = getStartOfDate(*day).date();
    const QDate s = getStartOfDate(*start).date();
    const bool hasEnd = end && end->isValid();
    const QDate e = hasEnd ? getStartOfDate(*end).date() : QDate();
    if (d < s)
        return Before;
    if (hasEnd && d > e)
        return After;
    // Tested before the end day, so a range of a single day reports Start and not End.
    if (d == s)
        return Start;
    if (hasEnd && d == e)
        return End;
    if (hasEnd)
        return Inside;
    return After;
}
