#pragma once
// The month list of the range calendar and its day arithmetic: 24 months from a year before
// the current month, one day record per grid cell (leading blanks included), and where a day
// stands against a range. Days are whole local days. Stateless; any thread.

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One grid cell of a month; a blank cell (before the 1st) has an empty title and no date.
struct ECCalendarDayModel
{
    QString title;
    std::optional<QDateTime> curDate;
    std::optional<QString> dateString;
    int section = 0;
    int row = 0;
};

struct ECCalendarMonthModel
{
    QString sectionTitle;
    QList<ECCalendarDayModel> itemList;
};

class ECCalendarHelper
{
public:
    // Where a day stands against [start, end]: -1 no day or no start, 0 before the start,
    // 1 the start day, 2 strictly inside, 3 the end day, 4 after the end (or after a start
    // without an end).
    enum Position { NoRange = -1, Before = 0, Start = 1, Inside = 2, End = 3, After = 4 };

    // 24 months built from today (the injectable clock).
    static QList<ECCalendarMonthModel> readyForCalendarDataSource();
    // The same from a given moment, so tests can pick the day.
    static QList<ECCalendarMonthModel> dataSourceFrom(const QDateTime &now);
    static int compareDate(const std::optional<QDateTime> &day, const std::optional<QDateTime> &start,
                           const std::optional<QDateTime> &end);
    // 00:00:00 of the date's local day.
    static QDateTime getStartOfDate(const QDateTime &date);
    // 23:59:59 of the date's local day.
    static QDateTime getEndOfDate(const QDateTime &date);
};
