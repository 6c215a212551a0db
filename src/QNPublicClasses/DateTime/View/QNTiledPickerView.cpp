/*
 * Shows a year, month and day picker whose rows fade with distance from the middle, and reports
 * the chosen date as text. A resize drives the setup: the lists are rebuilt around today, the
 * columns are reloaded from them, and today's rows are picked. Selections come back through
 * didselectRow, which keeps the picked texts, fits the day list to the month and year, and
 * publishes the joined date. The column picker holds no dates itself; it asks its delegate for row
 * counts and passes selections on to it. A list must therefore be changed before its column is
 * rebuilt.
 */
#include "QNTiledPickerView.h"
#include "QNLine.h"

#include "QNClock.h"
#include "UIColor_PZ.h"
#include "QNSelectTimerStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace {
constexpr double kTiledLineInset = 20;
constexpr double kTiledFadeFull = 1.2;
constexpr double kTiledFadeDistance = 100;
// Doubles as the current year's row: the list starts this many years back, so it has 201 entries
// with this year at row 100.
constexpr int kTiledYearsAround = 100;
constexpr int kTiledFontPixels = 15;

// Century years need divisibility by 400: 1900 is not a leap year, 2000 is.
bool tiledIsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// February counts 28 here; the day list itself follows the picked year.
int tiledMonthLength(int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    default:
        return 28;
    }
}

// Reads the number in front of a unit suffix, so "02月" gives 2. Text without leading digits gives
// 0, which matches no month.
int tiledLeadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    return text.left(i).toInt();
}
} // namespace

// ---- column picker --------------------------------------------------------------------------

QNTiledPickerView::QNTiledPickerView(QWidget *parent) : QNColumnPickerBase(parent) {}

// The delegate goes in before setupView, so the setup already has it to ask. With a null parent
// the caller owns the picker.
QNTiledPickerView *QNTiledPickerView::pickerViewWithFrame(const QRect &frame, QNTiledPickerViewDelegate *delegate,
                                                          QObject *delegateObject, QWidget *parent)
{
    auto *picker = new QNTiledPickerView(parent);
    picker->setGeometry(frame);
    picker->setDelegate(delegate, delegateObject);
    picker->setupView();
    return picker;
}

// Passing delegateObject ties the delegate to that object's lifetime: delegate() turns null once
// the object is destroyed. Without it the raw pointer is returned as is, and the caller must keep
// the delegate alive or clear it.
void QNTiledPickerView::setDelegate(QNTiledPickerViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

QNTiledPickerViewDelegate *QNTiledPickerView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

// Rebuilds the columns, then treats the first one as having just stopped at its current offset.
// With no columns that last step is skipped.
void QNTiledPickerView::reloadData()
{
    clearAll();
    setUpView();
    if (!m_scrollViews.isEmpty())
        columnCameToRest(m_scrollViews.first(), m_scrollViews.first()->contentOffsetY());
}

// The row count is fetched anew here, so the owner has to update its list first.
void QNTiledPickerView::updateSection(int section)
{
    if (!delegate())
        return;
    rebuildColumn(section, delegate()->numberOfRowsInSection(section));
}

void QNTiledPickerView::ownerDidSelect(int row, int section, const QList<QWidget *> &items)
{
    delegate()->didselectRow(row, section, items);
}

double QNTiledPickerView::columnWidth() const
{
    const int columns = delegate() ? delegate()->numberOfSections() : 0;
    return columns > 0 ? width() / double(columns) : width();
}

QColor QNTiledPickerView::titleColor() const { return palette().color(QPalette::WindowText); }
QColor QNTiledPickerView::separatorColor() const { return UIColor_PZ::shex(QNSelectTimerStyle::kTiledPickerSeparatorColor); }

void QNTiledPickerView::addSeparators(int c, int columns, double width)
{
    // The lines are drawn only while isNeedSeparator is false; the date picker below sets it to
    // true and gets none.
    if (isNeedSeparator || columns <= 0)
        return;
    // One inset is taken per column plus one more: at width 320 with 3 columns, (320 - 20 * 4) / 3
    // = 80.
    const double lineWidth = (this->width() - kTiledLineInset * (columns + 1)) / columns;
    for (int j = 2; j <= 3; ++j) {
        // Half a point high.
        auto *line = new QNLineView(separatorColor(), this);
        line->setObjectName(QStringLiteral("tiledSeparator"));
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        // toAlignedRect rounds outwards, so the half-point height still covers a whole pixel
        // instead of vanishing.
        line->setGeometry(QRectF(width * c + kTiledLineInset, j * m_rowHeight, lineWidth, 0.5).toAlignedRect());
        line->show();
        line->raise();
    }
}

void QNTiledPickerView::columnsMoved()
{
    const double middle = height() / 2.0;
    for (const QList<QWidget *> &column : std::as_const(m_itemViews)) {
        for (QWidget *view : column) {
            const double centre = view->mapTo(this, QPoint(0, 0)).y() + view->height() / 2.0;
            // Fully opaque up to 20 pixels from the middle, then fading linearly to nothing at
            // 120; at 70 pixels the result is 1.2 - 0.7 = 0.5.
            const double alpha = qBound(0.0, kTiledFadeFull - qAbs(centre - middle) / kTiledFadeDistance, 1.0);
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
            // The effect is created once per row and reused on later moves; the row view owns it.
            if (!effect) {
                effect = new QGraphicsOpacityEffect(view);
                view->setGraphicsEffect(effect);
            }
            effect->setOpacity(alpha);
        }
    }
}

double QNTiledPickerView::rowAlpha(const QWidget *rowView)
{
    const auto *effect = rowView ? qobject_cast<const QGraphicsOpacityEffect *>(rowView->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

// ---- date picker ----------------------------------------------------------------------------

QNTiledTimePickerView::QNTiledTimePickerView(QWidget *parent) : QWidget(parent) {}

QNTiledPickerView *QNTiledTimePickerView::ensurePicker()
{
    if (!m_picker) {
        m_picker = new QNTiledPickerView(this);
        m_picker->setGeometry(rect());
        m_picker->isNeedSeparator = true;
        m_picker->setDelegate(this, this);
        m_picker->setAttribute(Qt::WA_NoSystemBackground);
    }
    return m_picker;
}

// Order matters: the reload reads the row counts from the fresh lists, and the default rows can be
// picked only once the columns exist. Each resize moves the selection back to today.
void QNTiledTimePickerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QNTiledPickerView *picker = ensurePicker();
    picker->setGeometry(rect());
    makeLists();
    picker->reloadData();
    picker->show();
    selectDefaults();
}

void QNTiledTimePickerView::makeLists()
{
    // The moment is read once and kept, so the lists and the default rows agree even if midnight
    // passes in between.
    m_nowDate = QNClock::now().toLocalTime();
    const QDate today = m_nowDate.date();
    m_nowYear = today.year();
    m_years.clear();
    m_leapYearArray.clear();
    for (int year = m_nowYear - kTiledYearsAround; year <= m_nowYear + kTiledYearsAround; ++year) {
        const QString text = QString::asprintf("%.4d", year) + QStringLiteral("年");
        m_years << text;
        if (tiledIsLeapYear(year))
            m_leapYearArray << text;
    }
    m_months.clear();
    for (int month = 1; month <= 12; ++month)
        m_months << QString::asprintf("%.2d", month) + QStringLiteral("月");
    m_days.clear();
    const int length = today.month() == 2 ? (tiledIsLeapYear(m_nowYear) ? 29 : 28) : tiledMonthLength(today.month());
    for (int day = 1; day <= length; ++day)
        m_days << QString::asprintf("%.2d", day) + QStringLiteral("日");
}

// Months and days count from 1 but rows from 0, so 15 March picks rows 100, 2 and 14. The day goes
// last because a month change can rebuild its column.
void QNTiledTimePickerView::selectDefaults()
{
    const QDate today = m_nowDate.date();
    m_picker->selectRow(kTiledYearsAround, 0);
    m_picker->selectRow(today.month() - 1, 1);
    m_picker->selectRow(today.day() - 1, 2);
}

int QNTiledTimePickerView::numberOfRowsInSection(int section)
{
    switch (section) {
    case 0: return int(m_years.size());
    case 1: return int(m_months.size());
    case 2: return int(m_days.size());
    default: return 0;
    }
}

QWidget *QNTiledTimePickerView::viewForRow(int row, int section)
{
    const QStringList *texts = section == 0 ? &m_years : section == 1 ? &m_months : section == 2 ? &m_days : nullptr;
    // An unknown section or row yields an empty label. It has no parent, so the caller must take
    // it over.
    auto *label = new QLabel(texts ? texts->value(row) : QString());
    QFont font = label->font();
    font.setPixelSize(kTiledFontPixels);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Adjusts the day list in place at its end, leaving the earlier entries untouched. Going from 31
// days to April drops one; going from 28 to April appends 29 and 30. February depends on
// m_selectedYear, so a new year must be stored before this is called. A text without a month
// number changes nothing.
void QNTiledTimePickerView::refreshDays(const QString &monthText)
{
    const int month = tiledLeadingNumber(monthText);
    const int length = tiledMonthLength(month);
    if (month == 2) {
        const int target = m_leapYearArray.contains(m_selectedYear) ? 29 : 28;
        while (m_days.size() > target)
            m_days.removeLast();
        if (m_days.size() < target)
            m_days << QStringLiteral("29日");
    } else if (length == 31) {
        for (int day = int(m_days.size()) + 1; day <= 31; ++day)
            m_days << QString::asprintf("%.2d", day) + QStringLiteral("日");
    } else if (length == 30) {
        if (m_days.size() == 31)
            m_days.removeLast();
        for (int day = int(m_days.size()) + 1; day <= 30 && m_days.size() >= 28; ++day)
            m_days << QString::asprintf("%.2d", day) + QStringLiteral("日");
    }
}

void QNTiledTimePickerView::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    if (row < 0 || row >= itemArray.size())
        return;
    // Every label is restyled, not just the picked one, so the previously bold row returns to
    // normal.
    for (int i = 0; i < itemArray.size(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(itemArray.at(i))) {
            QFont font = label->font();
            font.setPixelSize(kTiledFontPixels);
            font.setBold(i == row);
            label->setFont(font);
        }
    }
    const auto *picked = qobject_cast<QLabel *>(itemArray.at(row));
    const QString text = picked ? picked->text() : QString();
    const QString february = QStringLiteral("02月");
    switch (section) {
    case 0: {
        const QString old = m_selectedYear;
        m_selectedYear = text;
        const bool wasLeap = !old.isEmpty() && m_leapYearArray.contains(old);
        const bool isLeap = m_leapYearArray.contains(text);
        // Only a switch between leap and common years while February is picked alters the day
        // count: 2024 to 2023 drops the 29th, 2023 to 2025 changes nothing.
        if (wasLeap != isLeap && m_selectedMonth == february) {
            refreshDays(february);
            m_picker->updateSection(1);
            m_picker->updateSection(2);
        }
        break;
    }
    case 1: {
        // Zero means no month was picked yet; the day list then stays as makeLists built it.
        // January to March keeps 31 days and skips the rebuild, while January to April triggers
        // it. February counts as 28, so leaving it always refreshes, even in a leap year.
        const int previous = m_selectedMonth.isEmpty() ? 0 : tiledMonthLength(tiledLeadingNumber(m_selectedMonth));
        const QString chosen = text;
        if (previous != 0 && previous != tiledMonthLength(tiledLeadingNumber(chosen))) {
            refreshDays(chosen);
            m_selectedMonth = chosen; // the day column's re-pick below reports the new month
            m_picker->updateSection(2);
        }
        m_selectedMonth = chosen;
        break;
    }
    case 2:
        m_selectedDay = text;
        break;
    default:
        return;
    }
    // "2024年-03月-15日" becomes "2024-03-15". A part not yet picked stays empty, so early reports
    // can be incomplete, such as "2024--". A month change that rebuilds the day column can report
    // more than once.
    QString date = m_selectedYear + QLatin1Char('-') + m_selectedMonth + QLatin1Char('-') + m_selectedDay;
    date.remove(QStringLiteral("年")).remove(QStringLiteral("月")).remove(QStringLiteral("日"));
    m_dateStr = date;
    if (m_dateChangeBlock)
        m_dateChangeBlock(m_dateStr);
}

#include "moc_QNTiledPickerView.cpp"
