#pragma once
// The date operations of the component library's calendar pieces: components in the user's
// time zone, Sunday-first weekday, millisecond time stamps, and formatting (local time) and
// reading (UTC) with a caller's pattern in the platform's pattern letters (yyyy, MM, dd, HH,
// mm, ss, SSS, EEEE, a). Differs from QNDate on purpose: reading is UTC and falls back to now.
// "Now" comes from QNClock. Stateless apart from the test time-zone override; any thread.

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

class Date_PZ
{
public:
    // Fallbacks for an invalid date: 2021, 1, 31, 0.
    static int year(const QDateTime &date);
    static int month(const QDateTime &date);
    static int daysOfMonth(const QDateTime &date);
    // 1 = Sunday ... 7 = Saturday.
    static int dayOfweek(const QDateTime &date);

    // Milliseconds since 1970-01-01 UTC.
    static double timestamp(const QDateTime &date);
    static QDateTime date(double timestamp);

    // The date in local time with the pattern.
    static QString dateString(const QDateTime &date, const QString &formatSrt);
    // The instant the text denotes read with the pattern as UTC; now when it cannot be read
    // (a null pattern or text reads as nothing). Callers that must detect failure use readDate.
    static QDateTime date(const QString &formatterString, const QString &dateString);
    static std::optional<QDateTime> readDate(const QString &formatterString, const QString &dateString);

    // Same year, month and day in the user's time zone; false when either date is invalid.
    static bool isSameDay(const QDateTime &date, const QDateTime &other);
    static bool isSameDay(const QDateTime &date);
    static bool isToday(const QDateTime &date);

    // The user's time zone (the system's unless a test sets another).
    static QTimeZone currentTimeZone();
    static void setTimeZoneForTesting(std::optional<QTimeZone> zone);
};
