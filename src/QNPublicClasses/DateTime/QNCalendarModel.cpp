/*
 * Turns a year and month into a flat list of cells, seven to a row, and counts the rows. setMonth
 * drives it: lengths first, then cells, then rows, each step reading what the one before stored.
 */
#include "QNCalendarModel.h"

#include "QNClock.h"

#include <QDateTime>

QDate QNCalendarHelper::dateOfTimeStamp(double seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).date();
}

qint64 QNCalendarHelper::midnightOf(const QDate &date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

void QNCalendarModel::setMonth(qint64 month)
{
    m_month = month;
    const QDate first(int(m_year), int(month), 1);
    // An impossible month gives no days and no fillers, so the grid is empty with 0 rows.
    totalDay = first.isValid() ? QNCalendarHelper::convertDateToTotalDays(first) : 0;
    firstDayInMonth = first.isValid() ? QNCalendarHelper::convertDateToWeekDay(first) : 0;
    const QDate today = QNClock::now().toLocalTime().date();
    createDayModelList(today.day(), today.month(), today.year());
    calculatorLineNum();
}

void QNCalendarModel::createDayModelList(qint64 day, qint64 month, qint64 year)
{
    dayList.clear();
    for (qint64 i = 0; i < firstDayInMonth; ++i)
        dayList.append(std::make_shared<QNCalendarDayModel>());
    for (qint64 i = 1; i <= totalDay; ++i) {
        auto model = std::make_shared<QNCalendarDayModel>();
        model->day = i;
        model->isToday = i == day && m_month == month && m_year == year;
        // Each day's own local midnight, so a day whose offset changes keeps its real start.
        model->timeStamp = double(QNCalendarHelper::midnightOf(QDate(int(m_year), int(m_month), int(i))));
        dayList.append(model);
    }
}

void QNCalendarModel::calculatorLineNum()
{
    // Rounds up to whole weeks: 31 days starting on a Saturday make 6 + 31 = 37 cells, so 5 full
    // rows plus 1.
    const qint64 count = dayList.size();
    m_calendarLineNum = double(count / 7 + (count % 7 ? 1 : 0));
}
