#pragma once
// A table row hosting one month of the shared month calendar; a tap on a day reports the row's
// section and the day's index. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QNCalendarView;

class ECCustomerCalendarCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerCalendarCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    qint64 section = 0;
    std::function<void(qint64 section, qint64 itemIndex)> calendarClickDayBlock;

    // Made on first use, filling the row.
    QNCalendarView *calendarView();
    void clickCalendarDayWithItemIndex(qint64 itemIndex);

protected:
    // A QNCalendarModel: shows that month.
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QNCalendarView *m_calendarView = nullptr;
};
