#pragma once
// The one clock of the app. Everything that reads the time asks here, so tests can move it.
// Process-wide and thread-safe. advance() moves whatever source is set (the system clock too);
// setSource()/setFixed() start without an advance; reset() also drops the UTC offset override.

#include <QDateTime>
#include <functional>
#include <optional>

class QNClock
{
public:
    // Milliseconds since 1970-01-01 UTC.
    static qint64 nowMs();
    static QDateTime now();
    // Tests: replace the source (e.g. a fixed or advancing value); reset() restores the system.
    static void setSource(std::function<qint64()> source);
    static void setFixed(qint64 msSinceEpoch);
    static void advance(qint64 ms);
    static void reset();
    // Offset of the local time zone from UTC in seconds at the current time.
    static int utcOffsetSeconds();
    // The local date and time of `ms` (milliseconds since 1970) as "yyyy-MM-dd HH:mm:ss zzz",
    // as QDateTime writes it; the logs stamp each record with it.
    static QString localTimeText(qint64 ms);
    static void setUtcOffsetSecondsForTesting(std::optional<int> seconds);
};
