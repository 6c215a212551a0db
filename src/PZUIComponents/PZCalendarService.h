#pragma once
// The calendar's data: the month and day records a calendar grid shows and the generator of a
// run of consecutive months. Each month starts with blank records so that day 1 falls under its
// weekday in a Sunday-first seven-column grid. Day dates are 00:00 UTC of their calendar day,
// so two dates of the same day are equal instants whatever the device's time zone.
//
// The generator remembers, in one shared instance, where in the run it produced today's month
// (today from QNClock) so a calendar can open there. GUI thread (no lock on that index).

#include <QDateTime>
#include <QList>

#include <optional>

// Raw values are passed between modules as integers.
enum class PZCalendarOptionsType { single = 0, range = 1 };
enum class PZCalendarScrollDirection { none = 0, up = 1, down = 2 };

std::optional<PZCalendarOptionsType> PZCalendarOptionsTypeFromRaw(int raw);
std::optional<PZCalendarScrollDirection> PZCalendarScrollDirectionFromRaw(int raw);

class PZCalendarDay
{
public:
    int day = 1;
    // Absent for the blank records before day 1.
    std::optional<QDateTime> date;
    bool emptyDay = false;

    // Milliseconds since 1970 of `date`; 0 when absent.
    double timeStamp() const;
};

class PZCalendarMonth
{
public:
    int year = 2021;
    int month = 6;
    int totalDays = 31;
    // Blank cells before day 1: Sunday 0 ... Saturday 6.
    int firstDayInWeek = 0;
    QList<PZCalendarDay> days;
};

class PZCalendarService
{
public:
    static PZCalendarService *service();

    int currendMonthAtSection() const { return m_currendMonthAtSection; }
    void setCurrendMonthAtSection(int section) { m_currendMonthAtSection = section; }

    // One month with its blank and day records; `month` must be 1 to 12.
    static PZCalendarMonth daysAtYear(int year, int month);
    // The twelve months of `year`; records today's month index when the year is this year.
    static QList<PZCalendarMonth> monthAtYear(int year);
    // `count` consecutive months from `month` (clamped to 1...12) of `year`, crossing into later
    // years; records today's index when today's month is in the run after its first month.
    // A count of 0 or below gives no months.
    static QList<PZCalendarMonth> monthAtYear(int year, int month, int count);
    static void resetdata();

private:
    PZCalendarService() = default;
    int m_currendMonthAtSection = 0;
};
