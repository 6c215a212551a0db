/*
 * Computes calendar facts, shifts dates, converts them to and from text, and words how long ago a
 * moment was. Patterns from callers go through qtDateFormat before QLocale formats or parses with
 * them. The week functions share two locale facts, the first weekday and the minimum size of week
 * 1, and count from the first day of week 1. The "how long ago" calls format a date to text and
 * parse it back, so the final wording is chosen in one place. Nothing is kept between calls, but
 * results can depend on the default locale, the local time zone and QNClock.
 */
#include "QNDate.h"

#include "QNClock.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A fixed length: arithmetic with it ignores daylight-saving changes, whereas addDays keeps the
// time of day.
constexpr qint64 kSecondsPerDay = 86400;

// "%.0f" with C's rounding, independent of the user's locale.
QString roundedWhole(double value)
{
    std::array<char, 64> buf{};
    // Precision 0 writes no decimal point, and exact ties go to the even digit: 1.5 and 2.5 both
    // give "2".
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, 0);
    // to_chars writes no terminating zero, so the length must come from res.ptr.
    return QString::fromLatin1(buf.data(), res.ptr - buf.data());
}

uint daysInMonthOfYear(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return QDate::isLeapYear(year) ? 29 : 28;
    // Covers April, June, September and November, and also any number outside 1 to 12.
    default:
        return 30;
    }
}

} // namespace

// Scans left to right and translates each run of one repeated letter as a unit, because the run
// length selects the form. For example "EEEE, d MMM yyyy" becomes "dddd, d MMM yyyy".
QString QNDateInternal::qtDateFormat(const QString &pattern)
{
    QString out;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Quoted literal, including '' for a quote: Qt uses the same syntax.
            qsizetype j = i + 1;
            while (j < n && pattern.at(j) != u'\'')
                ++j;
            // Copied with its quotes. If the closing quote is missing, j stops at n, qMin keeps
            // the copy inside the pattern, and i then passes n and ends the loop.
            out += pattern.mid(i, qMin(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        // Only ASCII letters are pattern codes, so digits, punctuation and characters such as 年
        // pass through unquoted.
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case 'y':
        case 'u':
            // Only a run of exactly two asks for the short year; a single y gives the full one.
            out += run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'M':
        case 'L':
            // Qt has no month form longer than MMMM, so a longer run is cut rather than read as a
            // second month field.
            out += QString(qMin<qsizetype>(run, 4), u'M');
            break;
        case 'd':
            // Capped at two because Qt reads ddd and dddd as weekday names, which here come only
            // from E, e and c.
            out += QString(qMin<qsizetype>(run, 2), u'd');
            break;
        case 'E':
        case 'e':
        case 'c':
            out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        case 'H':
        case 'k':
            out += QString(qMin<qsizetype>(run, 2), u'H');
            break;
        case 'h':
        case 'K':
            out += QString(qMin<qsizetype>(run, 2), u'h');
            break;
        case 'm':
            out += QString(qMin<qsizetype>(run, 2), u'm');
            break;
        case 's':
            out += QString(qMin<qsizetype>(run, 2), u's');
            break;
        case 'S':
            out += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        case 'a':
            out += QStringLiteral("AP");
            break;
        case 'z':
        case 'Z':
        case 'v':
        case 'V':
        case 'x':
        case 'X':
        case 'O':
            out += QStringLiteral("t");
            break;
        default:
            // Letters Qt would read differently are kept as literal text.
            out += u'\'' + QString(run, c) + u'\'';
            break;
        }
        i += run;
    }
    return out;
}

uint QNDate::day(const QDateTime &date) { return uint(date.date().day()); }
uint QNDate::month(const QDateTime &date) { return uint(date.date().month()); }
uint QNDate::year(const QDateTime &date) { return uint(date.date().year()); }
uint QNDate::hour(const QDateTime &date) { return uint(date.time().hour()); }
uint QNDate::minute(const QDateTime &date) { return uint(date.time().minute()); }
uint QNDate::second(const QDateTime &date) { return uint(date.time().second()); }

bool QNDate::isLeapYear(const QDateTime &date)
{
    const int y = date.date().year();
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

uint QNDate::daysInYear(const QDateTime &date)
{
    return isLeapYear(date) ? 366 : 365;
}

QString QNDate::formatYMD(const QDateTime &date)
{
    const QDate d = date.date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

Qt::DayOfWeek QNDate::firstWeekday(const QLocale &locale) { return locale.firstDayOfWeek(); }

int QNDate::minimumDaysInFirstWeek(const QLocale &locale)
{
    // The territories whose calendars want four days of the new year in its first week (the
    // common calendar data); everywhere else one day is enough.
    static const QString fourDays = QStringLiteral(
        "AD AN AT AX BE BG CH CZ DE DK EE ES FI FJ "
        "FO FR GB GF GG GI GP GR HU IE IM IS IT JE "
        "LI LT LU MC MQ NL NO PL PT RE RU SE SJ SK "
        "SM VA");
    const QString code = QLocale::territoryToCode(locale.territory());
    // Codes of any other length, such as an empty one, get the default of 1.
    return code.size() == 2 && fourDays.split(u' ').contains(code) ? 4 : 1;
}

namespace {
// The first day of week 1 of `year` in a calendar whose weeks begin on `first` and whose first
// week holds at least `minDays` days of the year.
QDate firstWeekStart(int year, Qt::DayOfWeek first, int minDays)
{
    const QDate jan1(year, 1, 1);
    // Days from the start of the week to 1 January, 0 to 6. Adding 7 keeps the remainder from
    // going negative: a Wednesday (3) in weeks starting on Sunday (7) gives (3 - 7 + 7) % 7 = 3.
    const int intoWeek = (jan1.dayOfWeek() - int(first) + 7) % 7;
    const QDate weekStart = jan1.addDays(-intoWeek);
    // 7 - intoWeek days of that week lie in the new year. 1 January 2021 is a Friday, so with
    // Monday weeks only 3 do: a minimum of 4 moves the start to 4 January, a minimum of 1 keeps 28
    // December 2020.
    return 7 - intoWeek >= minDays ? weekStart : weekStart.addDays(7);
}
} // namespace

uint QNDate::weekOfYear(const QDateTime &date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return 0;
    const QLocale locale;
    const Qt::DayOfWeek first = firstWeekday(locale);
    const int minDays = minimumDaysInFirstWeek(locale);
    // Tested first because week 1 of the next year can begin in late December: with Sunday weeks
    // and a minimum of 1, 30 December 2024 falls in the week starting on the 29th.
    if (d >= firstWeekStart(d.year() + 1, first, minDays))
        return 1;
    QDate start = firstWeekStart(d.year(), first, minDays);
    if (d < start) // the last week of the year before
        start = firstWeekStart(d.year() - 1, first, minDays);
    // With Monday weeks and a minimum of 4, 1 January 2021 counts from 30 December 2019: 368 / 7 +
    // 1 = 53.
    return uint(start.daysTo(d) / 7 + 1);
}

uint QNDate::weeksOfMonth(const QDateTime &date)
{
    // The weeks between the month's first and last day, counted from the month's own days: the
    // same as the difference of their week numbers plus one, and still the real count for a
    // month whose last days belong to week 1 of the next year (or whose first days to the last
    // week of the year before), where that difference would go negative.
    const QDate first(date.date().year(), date.date().month(), 1);
    if (!first.isValid())
        return 0;
    const int lead = (first.dayOfWeek() - int(firstWeekday(QLocale())) + 7) % 7;
    // Adding 6 rounds up to whole weeks. February 2021 starts on a Monday: with Monday weeks (0 +
    // 28 + 6) / 7 = 4, with Sunday weeks (1 + 28 + 6) / 7 = 5.
    return uint((lead + first.daysInMonth() + 6) / 7);
}

QDateTime QNDate::dateAfterDay(const QDateTime &date, qint64 day) { return date.addDays(day); }
QDateTime QNDate::dateAfterMonth(const QDateTime &date, int month) { return date.addMonths(month); }
QDateTime QNDate::dateAfterDate(const QDateTime &date, qint64 day) { return date.addDays(day); }
QDateTime QNDate::dateAfterDateMonth(const QDateTime &date, int month) { return date.addMonths(month); }

QDateTime QNDate::begindayOfMonth(const QDateTime &date)
{
    return date.addDays(1 - qint64(date.date().day()));
}

QDateTime QNDate::lastdayOfMonth(const QDateTime &date)
{
    // Going to day 1 before adding the month matters: addMonths shortens a day the target month
    // lacks, so 31 January would otherwise land at the end of February.
    return begindayOfMonth(date).addMonths(1).addDays(-1);
}

uint QNDate::daysAgo(const QDateTime &date)
{
    const QDateTime now = QNClock::now();
    if (!date.isValid() || date > now)
        return 0;
    qint64 days = date.date().daysTo(now.date());
    // Seen at 09:00, yesterday 18:00 is one calendar day back but 0 whole days. The test for days
    // > 0 keeps the unsigned result from wrapping.
    if (days > 0 && now.time() < date.time())
        --days; // not yet a whole day since that time of day
    return uint(days);
}

int QNDate::weekday(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0, so it becomes 1, Monday 2
    // and Saturday 7.
    return date.date().dayOfWeek() % 7 + 1;
}

QString QNDate::dayFromWeekday(const QDateTime &date)
{
    static const char16_t *const names[] = {u"星期天", u"星期一", u"星期二", u"星期三",
                                            u"星期四", u"星期五", u"星期六"};
    const int w = weekday(date);
    if (w < 1 || w > 7)
        return QString();
    return QString::fromUtf16(names[w - 1]);
}

bool QNDate::isSameDay(const QDateTime &date, const QDateTime &other)
{
    return date.isValid() && other.isValid() && date.date() == other.date();
}

bool QNDate::isToday(const QDateTime &date)
{
    if (!date.isValid())
        return false;
    const QDateTime now = QNClock::now();
    // Both tests are needed: the time limit alone would accept yesterday evening, and the day
    // number alone the same day of another month.
    return std::llabs(date.secsTo(now)) < kSecondsPerDay && date.date().day() == now.date().day();
}

QDateTime QNDate::dateByAddingDays(const QDateTime &date, qint64 days)
{
    // Across a daylight-saving change the local time of day shifts, unlike with dateAfterDay.
    return date.addSecs(days * kSecondsPerDay);
}

QString QNDate::monthWithMonthNumber(int month)
{
    static const char *const names[] = {"January", "February", "March", "April",
                                        "May", "June", "July", "August",
                                        "September", "October", "November", "December"};
    if (month < 1 || month > 12)
        return QString(QLatin1String(""));
    return QString::fromLatin1(names[month - 1]);
}

QString QNDate::stringWithFormat(const QDateTime &date, const QString &format)
{
    return stringWithDate(date, format);
}

QString QNDate::stringWithDate(const QDateTime &date, const QString &format)
{
    if (!date.isValid())
        return QString();
    // The default locale supplies month and weekday names, so the same date can give different
    // text for different users.
    return QLocale().toString(date.toLocalTime(), QNDateInternal::qtDateFormat(format));
}

std::optional<QDateTime> QNDate::dateWithString(const QString &text, const QString &format)
{
    const QString qtFormat = QNDateInternal::qtDateFormat(format);
    QDateTime date = QLocale().toDateTime(text, qtFormat);
    if (!date.isValid())
        date = QLocale::c().toDateTime(text, qtFormat); // digits-only formats in any locale
    if (!date.isValid())
        return std::nullopt;
    return date;
}

uint QNDate::daysInMonth(const QDateTime &date, int month)
{
    return daysInMonthOfYear(date.date().year(), month);
}

uint QNDate::daysInMonth(const QDateTime &date)
{
    return daysInMonthOfYear(date.date().year(), date.date().month());
}

QString QNDate::ymdFormat() { return QStringLiteral("yyyy-MM-dd"); }
QString QNDate::hmsFormat() { return QStringLiteral("HH:mm:ss"); }
QString QNDate::ymdHmsFormat() { return ymdFormat() + u' ' + hmsFormat(); }

QString QNDate::dateToTimestamp(const QDateTime &date)
{
    return QString::number(date.toMSecsSinceEpoch());
}

std::optional<QDateTime> QNDate::offsetYears(int years, const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    return date->addYears(years);
}

std::optional<QDateTime> QNDate::offsetMonths(int months, const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    // A day missing from the target month becomes its last day: 31 January plus one month is 28 or
    // 29 February.
    return date->addMonths(months);
}

std::optional<QDateTime> QNDate::offsetDays(int days, const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    return date->addDays(days);
}

std::optional<QDateTime> QNDate::offsetHours(int hours, const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    // Widened before multiplying, since an int product would overflow above 596523 hours.
    return date->addSecs(qint64(hours) * 3600);
}

QString QNDate::timeInfo(const QDateTime &date)
{
    return timeInfoWithDate(date);
}

QString QNDate::timeInfoWithDate(const QDateTime &date)
{
    // The text holds whole seconds, so milliseconds are dropped. An invalid date becomes empty
    // text, which does not parse and so ends as "1分钟前".
    return timeInfoWithDateString(stringWithDate(date, ymdHmsFormat()));
}

QString QNDate::timeInfoWithDateString(const QString &dateString)
{
    const std::optional<QDateTime> parsed = dateWithString(dateString, ymdHmsFormat());
    const QDateTime now = QNClock::now();
    // A text that is not a date counts as no time ago.
    const double d = parsed ? double(parsed->msecsTo(now)) / 1000.0 : 0.0;

    if (d < 3600) {
        double minutes = d / 60;
        // Reached by future dates and by text that did not parse (d is 0).
        if (minutes <= 0)
            minutes = 1;
        return roundedWhole(minutes) + QStringLiteral("分钟前");
    }
    if (d < kSecondsPerDay)
        return roundedWhole(d / 3600) + QStringLiteral("小时前");
    if (d < 2 * kSecondsPerDay)
        return QStringLiteral("昨天");

    // parsed surely holds a value here, because unparsed text has d = 0 and returned in the first
    // branch. Keep that branch ahead of this line.
    const QDate then = parsed->date();
    const QDate today = now.date();
    const qint32 yearDiff = today.year() - then.year();
    const qint32 monthDiff = today.month() - then.month();
    const qint32 dayDiff = today.day() - then.day();

    // Days are counted within one month or between neighbouring months, including December to
    // January.
    const bool countDays = (yearDiff == 0 && monthDiff >= -1 && monthDiff <= 1)
        || ((yearDiff == 1 || yearDiff == -1) && today.month() == 1 && then.month() == 12);
    if (countDays) {
        qint32 n = (yearDiff == 0 && monthDiff == 0) ? dayDiff : 0;
        if (n < 1)
            n = today.day() + qint32(daysInMonthOfYear(then.year(), then.month())) - then.day();
        return QString::number(std::abs(n)) + QStringLiteral("天前");
    }
    if (std::abs(yearDiff) > 1)
        return QString::number(std::abs(yearDiff)) + QStringLiteral("年前");
    if (yearDiff != 0) {
        if (today.month() == 12 && then.month() == 12)
            return QStringLiteral("1年前");
        // Months left in the earlier year plus the current month number: November to February
        // gives 12 - 11 + 2 = 3.
        return QString::number(std::abs(12 - then.month() + today.month())) + QStringLiteral("个月前");
    }
    return QString::number(std::abs(monthDiff)) + QStringLiteral("个月前");
}
