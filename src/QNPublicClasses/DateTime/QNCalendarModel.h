#pragma once
// The data of the range calendar: one day cell and one month grid. A month builds its whole
// grid (leading filler cells, one model per day) when its month is set after its year. Times
// are seconds since 1970 at local midnight, in the device's time zone. Main thread; owned by
// the calendar's view model.

#include "QNBaseModel.h"

#include <QList>

#include <memory>

struct QNCalendarDayModel : QNBaseModel
{
public:
    // 1 to 31; 0 for a filler cell before the first day.
    qint64 day = 0;
    bool isToday = false;
    bool isStart = false;
    bool isEnd = false;
    // Local midnight at the start of the day; 0 for a filler cell.
    double timeStamp = 0;

    qint64 selectedType() const { return m_selectedType; }
    // 0 not chosen, 1 start or end day, 2 strictly between them; a filler keeps 0.
    void setSelectedType(qint64 type)
    {
        if (day != 0)
            m_selectedType = type;
    }

private:
    qint64 m_selectedType = 0;
};

using QNCalendarDayModelPtr = std::shared_ptr<QNCalendarDayModel>;

struct QNCalendarModel : QNBaseModel
{
public:
    qint64 year() const { return m_year; }
    void setYear(qint64 year) { m_year = year; }
    qint64 month() const { return m_month; }
    // Builds the month's grid (set the year first); today comes from the app's clock.
    void setMonth(qint64 month);

    qint64 totalDay = 0;
    // Sunday 0 to Saturday 6; also the number of filler cells.
    qint64 firstDayInMonth = 0;
    QList<QNCalendarDayModelPtr> dayList;
    double calendarHeight = 0;

    double calendarLineNum() const { return m_calendarLineNum; }

    // Rebuilds dayList with the given today's day, month and year.
    void createDayModelList(qint64 day, qint64 month, qint64 year);
    void calculatorLineNum();

private:
    qint64 m_year = 0;
    qint64 m_month = 0;
    double m_calendarLineNum = 0;
};

using QNCalendarModelPtr = std::shared_ptr<QNCalendarModel>;

// Calendar arithmetic on the device's calendar and time zone.
class QNCalendarHelper
{
public:
    static int convertDateToDay(const QDate &date) { return date.day(); }
    static int convertDateToMonth(const QDate &date) { return date.month(); }
    static int convertDateToYear(const QDate &date) { return date.year(); }
    // Sunday 0 to Saturday 6.
    static int convertDateToWeekDay(const QDate &date) { return date.dayOfWeek() % 7; }
    static int convertDateToFirstWeekDay(const QDate &date) { return convertDateToWeekDay(QDate(date.year(), date.month(), 1)); }
    static int convertDateToTotalDays(const QDate &date) { return date.daysInMonth(); }
    // Local day of a time stamp in seconds.
    static QDate dateOfTimeStamp(double seconds);
    // Local midnight of a day, in seconds.
    static qint64 midnightOf(const QDate &date);
};
