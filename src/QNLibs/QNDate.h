#pragma once
// Calendar arithmetic, fixed and free date formats, weekday and month names and the short
// "how long ago" text. Dates are QDateTime in the local time zone; the Gregorian calendar.
// Stateless; "now" comes from QNClock so tests can set it. Each operation that the app calls
// both on a date and as a function exists once here, taking the date as its first argument.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QNDate
{
public:
    static uint day(const QDateTime &date);
    static uint month(const QDateTime &date);
    static uint year(const QDateTime &date);
    static uint hour(const QDateTime &date);
    static uint minute(const QDateTime &date);
    static uint second(const QDateTime &date);

    static bool isLeapYear(const QDateTime &date);
    static uint daysInYear(const QDateTime &date);
    // "year-MM-dd", the year not padded.
    static QString formatYMD(const QDateTime &date);
    // Week of the year as the user's calendar counts it: weeks begin on the locale's first day
    // of the week, and week 1 is the first week holding at least the locale's minimum of days
    // of the year (one in most places, four in most of Europe); days after the last such week
    // belong to week 1 of the next year.
    static uint weekOfYear(const QDateTime &date);
    // Number of the user's calendar weeks the date's month touches.
    static uint weeksOfMonth(const QDateTime &date);
    // The two facts of the user's calendar those use (QLocale() by default).
    static Qt::DayOfWeek firstWeekday(const QLocale &locale);
    static int minimumDaysInFirstWeek(const QLocale &locale);

    static QDateTime dateAfterDay(const QDateTime &date, qint64 day);
    static QDateTime dateAfterMonth(const QDateTime &date, int month);
    static QDateTime dateAfterDate(const QDateTime &date, qint64 day);
    static QDateTime dateAfterDateMonth(const QDateTime &date, int month);
    // First and last day of the date's month, at the same time of day.
    static QDateTime begindayOfMonth(const QDateTime &date);
    static QDateTime lastdayOfMonth(const QDateTime &date);
    // Whole days from the date to now; 0 for a date in the future.
    static uint daysAgo(const QDateTime &date);
    // 1 = Sunday ... 7 = Saturday.
    static int weekday(const QDateTime &date);
    // "星期天" ... "星期六"; empty for an invalid date.
    static QString dayFromWeekday(const QDateTime &date);
    static bool isSameDay(const QDateTime &date, const QDateTime &other);
    // Less than a day away from now (either way) and the same day of month.
    static bool isToday(const QDateTime &date);
    // Plus n × 86,400 seconds, no calendar correction.
    static QDateTime dateByAddingDays(const QDateTime &date, qint64 days);
    // English month name for 1 to 12, else empty.
    static QString monthWithMonthNumber(int month);

    // Formats use the pattern letters of the other apps of the platform (yyyy-MM-dd HH:mm:ss,
    // EEEE, a ...); local time zone and the user's locale.
    static QString stringWithFormat(const QDateTime &date, const QString &format);
    static QString stringWithDate(const QDateTime &date, const QString &format);
    // No date when the text does not match the format.
    static std::optional<QDateTime> dateWithString(const QString &text, const QString &format);

    // Days of month m in the date's year; 30 for any number that is not a month.
    static uint daysInMonth(const QDateTime &date, int month);
    // Days of the date's own month.
    static uint daysInMonth(const QDateTime &date);

    static QString ymdFormat();
    static QString hmsFormat();
    static QString ymdHmsFormat();

    // Milliseconds since 1970-01-01 UTC as decimal text.
    static QString dateToTimestamp(const QDateTime &date);

    // Gregorian offsets; no date when none is given.
    static std::optional<QDateTime> offsetYears(int years, const std::optional<QDateTime> &date);
    static std::optional<QDateTime> offsetMonths(int months, const std::optional<QDateTime> &date);
    static std::optional<QDateTime> offsetDays(int days, const std::optional<QDateTime> &date);
    static std::optional<QDateTime> offsetHours(int hours, const std::optional<QDateTime> &date);

    // "n分钟前", "n小时前", "昨天", "n天前", "n个月前", "n年前".
    static QString timeInfo(const QDateTime &date);
    static QString timeInfoWithDate(const QDateTime &date);
    static QString timeInfoWithDateString(const QString &dateString);
};

namespace QNDateInternal {
// Converts a date pattern of the platform (Unicode letters: yyyy, MM, dd, EEEE, HH, hh, a, SSS)
// to Qt's date-time format.
QString qtDateFormat(const QString &pattern);
} // namespace QNDateInternal
