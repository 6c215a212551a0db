#pragma once
// One day of the calendar grid: the two-digit day number with its start, end and in-range
// fills, the captions "今天" above and "开始"/"结束" below, and a white veil over days outside the
// selectable bounds (a veiled cell is disabled, so it takes no taps). Laid out once, for the
// size it is made with. Keeps no calendar data of its own; the calendar configures it.
// GUI thread; owned by the calendar grid, which reuses cells.

#include <QDateTime>
#include <QWidget>

#include <optional>

class PZLabel;

class PZCalendarDayCell : public QWidget
{
    Q_OBJECT
public:
    explicit PZCalendarDayCell(const QRect &frame, QWidget *parent = nullptr);

    PZLabel *dayTitleLabel() const { return m_dayTitleLabel; }
    QWidget *enabledView() const { return m_enabledView; }
    PZLabel *todayTitleLabel() const { return m_todayTitleLabel; }
    PZLabel *startEndTitleLabel() const { return m_startEndTitleLabel; }

    // Draws the state of the day `date` (00:00 UTC of its day). Bounds are compared by calendar
    // day (the bound's day in the user's time zone), so a bound carrying a time of day, such as
    // now, still lets its own day be chosen. An invalid bound is no bound.
    void updateWithDate(const QDateTime &date, const QDateTime &canSelectedMinDate, const QDateTime &canSelectedMaxDate,
                        const std::optional<QDateTime> &startDate, const std::optional<QDateTime> &endDate);

protected:
    virtual void initUI();

private:
    PZLabel *m_dayTitleLabel = nullptr;
    QWidget *m_enabledView = nullptr;
    PZLabel *m_todayTitleLabel = nullptr;
    PZLabel *m_startEndTitleLabel = nullptr;
};
