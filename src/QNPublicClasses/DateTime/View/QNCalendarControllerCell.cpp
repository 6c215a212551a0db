/*
 * Puts a month view into a table row and passes its day taps on together with the row's section.
 * The view is made on first use, normally by dataFill(), and then kept for later models.
 */
#include "QNCalendarControllerCell.h"

#include "QNCalendarView.h"

#include <QVBoxLayout>

QNCalendarControllerCell::QNCalendarControllerCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
}

QNCalendarView *QNCalendarControllerCell::calendarView()
{
    if (!m_calendarView) {
        m_calendarView = new QNCalendarView(contentView());
        // The month fills the row's content and follows its size.
        auto *layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendarView);
        m_calendarView->setCalendarViewBlock([this](qint64 itemIndex) { clickCalendarDayWithItemIndex(itemIndex); });
        m_calendarView->show();
    }
    return m_calendarView;
}

void QNCalendarControllerCell::clickCalendarDayWithItemIndex(qint64 itemIndex)
{
    // The section is read at the time of the tap, so a row given another month reports the new
    // one, provided section is set along with the model.
    if (calendarClickDayBlock)
        calendarClickDayBlock(section, itemIndex);
}

void QNCalendarControllerCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the table must hand this row nothing but QNCalendarModel objects.
    calendarView()->setUpWithCalendarModel(std::static_pointer_cast<QNCalendarModel>(model));
}

#include "moc_QNCalendarControllerCell.cpp"
