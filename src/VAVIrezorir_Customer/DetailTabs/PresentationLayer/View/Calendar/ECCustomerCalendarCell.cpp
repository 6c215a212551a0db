/*
 * Hosts a month calendar that is created when first asked for and then kept for the cell's later
 * fills. Filling passes the month to that view; a tap travels back through the view's callback to
 * clickCalendarDayWithItemIndex, which adds the row's section and calls the outside handler.
 */
#include "ECCustomerCalendarCell.h"

#include "QNCalendarModel.h"
#include "QNCalendarView.h"

#include <QPointer>
#include <QVBoxLayout>

ECCustomerCalendarCell::ECCustomerCalendarCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // A month row is no choice of its own: only its days react.
    setShowsSeparator(false);
}

QNCalendarView *ECCustomerCalendarCell::calendarView()
{
    if (!m_calendarView) {
        m_calendarView = new QNCalendarView(contentView());
        auto *layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendarView);
        // The callback is stored in the view, so it holds a guarded pointer, which turns null once
        // the cell is destroyed, rather than a bare this.
        QPointer<ECCustomerCalendarCell> self(this);
        m_calendarView->setCalendarViewBlock([self](qint64 itemIndex) {
            if (self)
                self->clickCalendarDayWithItemIndex(itemIndex);
        });
        // A child made after its parent is already visible starts hidden, so it is shown
        // explicitly.
        m_calendarView->show();
    }
    return m_calendarView;
}

// Reads section at the moment of the tap, so a reused cell needs its section set again along with
// its month.
void ECCustomerCalendarCell::clickCalendarDayWithItemIndex(qint64 itemIndex)
{
    if (calendarClickDayBlock)
        calendarClickDayBlock(section, itemIndex);
}

void ECCustomerCalendarCell::dataFill(const QNBaseModelPtr &model)
{
    if (auto month = std::static_pointer_cast<QNCalendarModel>(model))
        calendarView()->setUpWithCalendarModel(month);
}

#include "moc_ECCustomerCalendarCell.cpp"
