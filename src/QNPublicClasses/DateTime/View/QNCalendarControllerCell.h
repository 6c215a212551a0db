#pragma once
// One table row of the calendar: a month view filling the row. Taps on its days go to
// calendarClickDayBlock with the row's month index. GUI thread; owned by the table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QNCalendarView;

class QNCalendarControllerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNCalendarControllerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    qint64 section = 0;
    std::function<void(qint64 section, qint64 itemIndex)> calendarClickDayBlock;
    QNCalendarView *calendarView();
    void clickCalendarDayWithItemIndex(qint64 itemIndex);

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QNCalendarView *m_calendarView = nullptr;
};
