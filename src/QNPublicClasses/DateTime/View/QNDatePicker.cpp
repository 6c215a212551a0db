/*
 * Runs three dependent wheels for year, month and day and keeps their selection as text. The day
 * wheel's row count is computed from the selected year and month, so a change to either calls for
 * a reload before the day is read or set. The text is built from the wheel's selected rows, not
 * from the arguments of a pick.
 */
#include "QNDatePicker.h"

#include "PZPickerView.h"
#include "QNClock.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kDateWheelFirstYear = 1990;
constexpr int kDateWheelYears = 200;
constexpr double kDateWheelRowHeight = 30;
constexpr int kDateWheelSettleMs = 100;
} // namespace

QNDatePicker::QNDatePicker(QWidget *parent) : QWidget(parent)
{
    prepareDatePicker();
}

QNDatePicker::QNDatePicker(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // The frame is set first, so the wheel is built at its final size. Qt holds back the resize
    // event of a widget not yet shown, so resizeEvent() does not meet a missing m_picker here.
    setGeometry(frame);
    prepareDatePicker();
}

int QNDatePicker::howManyDaysInThisYear(long year, long month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    default:
        // Takes February and also any month outside 1 to 12. 2000 and 2024 give 29, 1900 gives 28.
        return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
    }
}

int QNDatePicker::pickedYear() const
{
    // A negative row, meaning no selection, counts as the first row, here and for month and day.
    // Row 34 is 2024.
    return qMax(0, m_picker->selectedRowInComponent(0)) + kDateWheelFirstYear;
}

int QNDatePicker::pickedMonth() const
{
    return qMax(0, m_picker->selectedRowInComponent(1)) + 1;
}

void QNDatePicker::prepareDatePicker()
{
    m_picker = new PZPickerWheel(this);
    m_picker->setAttribute(Qt::WA_NoSystemBackground);
    m_picker->numberOfComponents = [] { return 3; };
    m_picker->numberOfRowsInComponent = [this](int component) {
        switch (component) {
        case 0: return kDateWheelYears;
        case 1: return 12;
        case 2: return howManyDaysInThisYear(pickedYear(), pickedMonth());
        default: return 0;
        }
    };
    m_picker->rowHeightForComponent = [](int) { return kDateWheelRowHeight; };
    m_picker->viewForRow = [](int row, int component) -> QWidget * {
        static const char *const formats[] = {"%1年", "%1月", "%1日"};
        const int value = component == 0 ? row + kDateWheelFirstYear : row + 1;
        auto *label = new QLabel(QString::fromUtf8(formats[qBound(0, component, 2)]).arg(value));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    m_picker->didSelectRow = [this](int row, int component) { userPicked(row, component); };
    m_picker->setGeometry(rect());
    m_picker->reloadAllComponents();

    const QDate today = QNClock::now().toLocalTime().date();
    // Year and month must be selected before the day: the day could be beyond the count for the
    // wheel's earlier month.
    m_picker->selectRow(today.year() - kDateWheelFirstYear, 0, true);
    m_picker->selectRow(today.month() - 1, 1, true);
    // The day wheel was counted before the month was picked.
    m_picker->reloadAllComponents();
    m_picker->selectRow(today.day() - 1, 2, true);

    QPointer<QNDatePicker> self(this);
    // The first text is written here, without a call to the change block.
    QTimer::singleShot(kDateWheelSettleMs, this, [self] {
        if (!self)
            return;
        self->m_picker->reloadAllComponents();
        self->updateDateStr();
    });
}

void QNDatePicker::updateDateStr()
{
    const int day = qMax(0, m_picker->selectedRowInComponent(2)) + 1;
    // Rows 34, 1 and 28 give "2024-02-29".
    m_dateStr = QString::asprintf("%02d-%02d-%02d", pickedYear(), pickedMonth(), day);
}

void QNDatePicker::userPicked(int, int component)
{
    if (component == 0 || component == 1)
        m_picker->reloadAllComponents(); // keeps the day within the new month
    // Must follow the reload, so that the text takes the day the wheel holds afterwards.
    updateDateStr();
    if (m_dateChangeBlock)
        m_dateChangeBlock(m_dateStr);
}

void QNDatePicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picker->setGeometry(rect());
    // The wheel is reloaded for its new size; the text is not rewritten.
    m_picker->reloadAllComponents();
}

#include "moc_QNDatePicker.cpp"
