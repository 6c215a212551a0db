/*
 * Runs a bottom sheet with two or three picker columns for a time, a date, or a date with a time.
 * Setting the type builds the text lists, makes the sheet the picker's owner and preselects rows;
 * each pick comes back through didselectRow, which stores the picked text and recolours the rows.
 * Confirming reads those stored texts, not the columns, checks the limits and then calls the
 * caller's blocks. Presets, the minute step and the day count are read while the lists are built
 * and preselected, so set them before the type or reload afterwards. Showing and hiding share one
 * motion ticket, so the newer of the two wins.
 */
#include "QNSelectTimerView.h"
#include "PZViewAnimation.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNClock.h"
#include "QNCommonTool.h"
#include "QNSVP.h"
#include "QNSelectTimerStyle.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>
#include <QPushButton>

namespace {
const QStringList kSelectTimerWeekdays{QStringLiteral("周日"), QStringLiteral("周一"), QStringLiteral("周二"),
                                       QStringLiteral("周三"), QStringLiteral("周四"), QStringLiteral("周五"),
                                       QStringLiteral("周六")};
constexpr int kSelectTimerDateRows = 365;
// The middle of the 365 rows (0 to 364), which leaves 182 days on either side of today.
constexpr int kSelectTimerTodayRow = 182;
// Also the row of the current year: the list runs from 100 years back to 100 years ahead, 201
// rows.
constexpr int kSelectTimerYearSpan = 100;

// Pads with a leading zero, 7 becoming "07". Row texts double as lookup keys for presets, so a
// change of padding here would stop presets from matching their rows.
QString selectTimerTwo(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool selectTimerLeap(int year)
{
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 falls into the default and gets 31 days.
int selectTimerMonthLength(int month, bool leap)
{
    switch (month) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return leap ? 29 : 28;
    default:
        return 31;
    }
}

void selectTimerColour(QWidget *view, const QColor &colour)
{
    // Row views arrive as plain widgets; one that is not a label keeps its colour.
    if (auto *label = qobject_cast<QLabel *>(view)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

QDateTime selectTimerNow()
{
    return QNClock::now().toLocalTime();
}
} // namespace

QNSelectTimerView::QNSelectTimerView(QWidget *parent) : QWidget(parent)
{
    m_popView = new QWidget(this);
    m_popView->setAutoFillBackground(true);
    QPalette panel = m_popView->palette();
    panel.setColor(QPalette::Window, QNSelectTimerStyle::panelBackground());
    m_popView->setPalette(panel);
    // Both buttons lead to btnClick, which treats any tag other than the confirm tag as cancel.
    // The tag is captured by the handler, so the click does not depend on the button's property.
    auto makeButton = [this](const QString &title, int tag) {
        auto *button = new QPushButton(title, m_popView);
        button->setFlat(true);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, QNSelectTimerStyle::buttonText());
        button->setPalette(palette);
        connect(button, &QPushButton::clicked, this, [this, tag] { btnClick(tag); });
        return button;
    };
    m_cancel = makeButton(QStringLiteral("取消"), 0);
    m_confirm = makeButton(QStringLiteral("确定"), QNSelectTimerStyle::kConfirmTag);
    m_confirm->setProperty("tag", QNSelectTimerStyle::kConfirmTag);
    m_picker = new QNSelectTimerPickerView(m_popView);
    m_suitView = new QWidget(m_popView);
    setAutoFillBackground(true);
    QPalette backdrop = palette();
    backdrop.setColor(QPalette::Window, QNSelectTimerStyle::kClearBackdropColor);
    setPalette(backdrop);
}

QNSelectTimerView *QNSelectTimerView::createInstance(QWidget *parent)
{
    auto *view = new QNSelectTimerView(parent);
    view->backgroundAlpha = QNSelectTimerStyle::kDefaultBackgroundAlpha;
    view->resize(int(UIScreen_PZ::width()), int(view->panelHeight()));
    // A hidden widget gets its resize event only when it is shown, so the panel is laid out by
    // hand here. The picker then has its real height before setType builds the columns, whose slot
    // position depends on that height.
    view->layoutPanel();
    return view;
}

// 295, or 329 where the home indicator needs its strip.
double QNSelectTimerView::panelHeight() const
{
    return QNSelectTimerStyle::kPanelHeight + (PZIphoneAdaptation::isIPhoneX() ? QNSelectTimerStyle::kHomeIndicator : 0);
}

void QNSelectTimerView::layoutPanel()
{
    // m_panelShift is how far the panel is raised: 0 puts its top at the sheet's bottom edge, out
    // of sight, and a full panelHeight() brings all of it into view.
    const int w = width();
    const int h = int(panelHeight());
    const int suit = PZIphoneAdaptation::isIPhoneX() ? int(QNSelectTimerStyle::kHomeIndicator) : 0;
    // The panel rests just below the sheet's bottom edge until raised.
    m_popView->setGeometry(0, int(height() - m_panelShift), w, h);
    const int bar = int(QNSelectTimerStyle::kButtonBarHeight);
    m_cancel->setGeometry(0, 0, 80, bar);
    m_confirm->setGeometry(w - 80, 0, 80, bar);
    const int pickerHeight = int(QNSelectTimerStyle::kRowHeight * QNSelectTimerStyle::kVisibleRows);
    if (m_picker->geometry() != QRect(0, bar, w, pickerHeight)) {
        m_picker->setGeometry(0, bar, w, pickerHeight);
    }
    m_suitView->setGeometry(0, h - suit, w, suit);
}

void QNSelectTimerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void QNSelectTimerView::setType(unsigned type)
{
    // The order matters: the picker asks for row counts and texts while it builds, so the lists
    // come first, and rows can be selected only once the columns exist. setUpView adds to what the
    // picker already holds; a rebuild goes through reloadDataView, which clears it first.
    m_type = type;
    prepareDataSource();
    m_picker->setUpView();
    defaultSelectedRow();
}

void QNSelectTimerView::prepareDataSource()
{
    // This moment is kept as the base of the date rows and, for a day window, of the first free
    // slot, so both agree even if the clock moves on meanwhile.
    m_nowDate = selectTimerNow();
    // All lists are emptied, whatever the type, so that rows of an earlier type or an earlier
    // build cannot remain.
    m_hours.clear();
    m_minutes.clear();
    m_years.clear();
    m_months.clear();
    m_days.clear();
    m_leapYearArray.clear();
    m_dates.clear();
    m_allDateList.clear();
    const bool hoursAndMinutes = m_type == 1 || m_type == 3;
    if (m_type == 3) {
        // A positive inDays gives a window that starts today in row 0. Its texts carry no weekday,
        // such as "03月05日", because a preset time stamp is looked up in exactly that format.
        if (inDays > 0) {
            for (qint64 i = 0; i < inDays; ++i) {
                const QDateTime day = m_nowDate.addDays(i);
                m_allDateList << day;
                m_dates << selectTimerTwo(day.date().month()) + QStringLiteral("月") + selectTimerTwo(day.date().day())
                                   + QStringLiteral("日");
            }
        } else {
            for (int i = 0; i < kSelectTimerDateRows; ++i) {
                const QDateTime day = m_nowDate.addSecs(qint64(i - kSelectTimerTodayRow) * 86400);
                m_allDateList << day;
                // Qt numbers Monday 1 to Sunday 7; the remainder by 7 turns Sunday into 0, the
                // first entry of the weekday list.
                m_dates << selectTimerTwo(day.date().month()) + QStringLiteral("月") + selectTimerTwo(day.date().day())
                                   + QStringLiteral("日") + kSelectTimerWeekdays.at(day.date().dayOfWeek() % 7);
            }
        }
    }
    if (hoursAndMinutes) {
        for (int h = 0; h < 24; ++h)
            m_hours << selectTimerTwo(h);
        // Zero counts as a step of one minute, and the field itself is changed, so it reads 1
        // afterwards.
        if (minuteSpace == 0)
            minuteSpace = 1;
        // A step of 15 gives 60 / 15 = 4 rows: 00, 15, 30 and 45. Row times step is the minute,
        // and preselection divides by the same step to get back to the row.
        for (int i = 0; i < 60 / minuteStep(); ++i)
            m_minutes << selectTimerTwo(i * minuteStep());
    }
    if (m_type == 2) {
        m_nowYear = m_nowDate.date().year();
        for (int y = m_nowYear - kSelectTimerYearSpan; y <= m_nowYear + kSelectTimerYearSpan; ++y) {
            const QString text = QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
            m_years << text;
            // Leap years are kept as row texts, so a pick can be checked by its text without
            // parsing it.
            if (selectTimerLeap(y))
                m_leapYearArray << text;
        }
        for (int m = 1; m <= 12; ++m)
            m_months << selectTimerTwo(m);
        int year = m_nowYear;
        int month = m_nowDate.date().month();
        // The day list is sized for the month the sheet will open on, so a preset of "2024年02月10日"
        // yields 29 rows. An unreadable month becomes 0 and is clamped to January.
        if (!selectedTime.isEmpty()) {
            const int yearEnd = selectedTime.indexOf(QStringLiteral("年"));
            const int monthEnd = selectedTime.indexOf(QStringLiteral("月"));
            if (yearEnd > 0)
                year = selectedTime.left(yearEnd).toInt();
            if (yearEnd >= 0 && monthEnd > yearEnd)
                month = selectedTime.mid(yearEnd + 1, monthEnd - yearEnd - 1).toInt();
        }
        const int length = selectTimerMonthLength(qBound(1, month, 12), selectTimerLeap(year));
        for (int d = 1; d <= length; ++d)
            m_days << selectTimerTwo(d);
    }
    // Must happen before the picker builds, since it builds nothing without an owner. The second
    // argument lets the picker notice when the sheet is destroyed.
    m_picker->setDelegate(this, this);
}

void QNSelectTimerView::defaultSelectedRow()
{
    // Rows are selected through the picker, which reports each one back to didselectRow. That is
    // what fills the texts read on confirming, so the sheet has a valid choice before the user
    // touches it. Columns go from left to right because later ones depend on earlier ones.
    const QDateTime now = selectTimerNow();
    if (m_type == 1) {
        int hour = now.time().hour();
        int minute = now.time().minute();
        if (!selectedTime.isEmpty()) {
            // Expects "hour:minute"; a missing or unreadable part counts as 0.
            const QStringList parts = selectedTime.split(QLatin1Char(':'));
            hour = parts.value(0).toInt();
            minute = parts.value(1).toInt();
        }
        m_picker->selectRow(qBound(0, hour, int(m_hours.size()) - 1), 0);
        // Minutes between two rows go down to the earlier one: with a step of 15, minute 37 gives
        // row 2, which is "30".
        m_picker->selectRow(qBound(0, minute / minuteStep(), int(m_minutes.size()) - 1), 1);
    } else if (m_type == 2) {
        if (!selectedTime.isEmpty()) {
            const int yearEnd = selectedTime.indexOf(QStringLiteral("年"));
            const int monthEnd = selectedTime.indexOf(QStringLiteral("月"));
            const int dayEnd = selectedTime.indexOf(QStringLiteral("日"));
            const int yearRow = int(m_years.indexOf(selectedTime.left(qMax(0, yearEnd))));
            // Takes the text between the marks. In "2024年02月10日" the marks stand at 4, 7 and 10,
            // so two characters from 5 give the month and two from 8 the day.
            const int month = selectedTime.mid(yearEnd + 1, monthEnd - yearEnd - 1).toInt();
            const int day = selectedTime.mid(monthEnd + 1, dayEnd - monthEnd - 1).toInt();
            if (yearRow < 0 || month < 1 || month > 12 || day < 1) {
                // A year more than a century away or an unreadable text: open on today.
                m_picker->selectRow(kSelectTimerYearSpan, 0);
                m_picker->selectRow(now.date().month() - 1, 1);
                m_picker->selectRow(qBound(0, now.date().day() - 1, int(m_days.size()) - 1), 2);
                return;
            }
            m_picker->selectRow(yearRow, 0);
            m_picker->selectRow(month - 1, 1);
            // A day past the end of the month lands on its last row: day 31 in a list of 28 gives
            // row 27.
            m_picker->selectRow(qBound(0, day - 1, int(m_days.size()) - 1), 2);
        } else {
            m_picker->selectRow(kSelectTimerYearSpan, 0);
            m_picker->selectRow(now.date().month() - 1, 1);
            m_picker->selectRow(qBound(0, now.date().day() - 1, int(m_days.size()) - 1), 2);
        }
    } else if (m_type == 3 && inDays <= 0) {
        int dateRow = kSelectTimerTodayRow;
        int hour = now.time().hour();
        int minute = now.time().minute();
        if (!selectedTime.isEmpty()) {
            const int space = selectedTime.indexOf(QLatin1Char(' '));
            const QStringList time = selectedTime.mid(space + 1).split(QLatin1Char(':'));
            // The part before the space must equal a row text, weekday included. Without a space
            // the lookup text is empty, matches no row, and the sheet opens on today.
            const int row = int(m_dates.indexOf(selectedTime.left(qMax(0, space))));
            // A date outside the 365 days opens on today, at the current time.
            if (row >= 0) {
                dateRow = row;
                hour = time.value(0).toInt();
                minute = time.value(1).toInt();
            }
        }
        m_picker->selectRow(dateRow, 0);
        m_picker->selectRow(qBound(0, hour, 23), 1);
        m_picker->selectRow(qBound(0, minute / minuteStep(), int(m_minutes.size()) - 1), 2);
    } else if (m_type == 3) {
        // The first free slot must be known before any row is selected, because the colouring that
        // runs on each pick compares rows with its indexes.
        m_defaultTimerModel.computeFirstSlot(m_nowDate, minuteStep(), int(m_minutes.size()));
        const QDateTime preset = QDateTime::fromMSecsSinceEpoch(qint64(selectedTimeStamp)).toLocalTime();
        // A preset beyond the window's last day has no date row: it opens on the first free slot.
        const int row = selectedTimeStamp != 0 ? int(m_dates.indexOf(preset.toString(QStringLiteral("MM月dd日")))) : -1;
        // The preset counts only if it lies after the moment the lists were built and its date has
        // a row in the window.
        if (selectedTimeStamp != 0 && selectedTimeStamp > double(m_nowDate.toMSecsSinceEpoch()) && row >= 0) {
            m_picker->selectRow(row, 0);
            m_picker->selectRow(preset.time().hour(), 1);
            m_picker->selectRow(qBound(0, preset.time().minute() / minuteStep(), int(m_minutes.size()) - 1), 2);
        } else {
            // A passed preset is dropped; a later one beyond the window stays the caller's.
            if (!(selectedTimeStamp > double(m_nowDate.toMSecsSinceEpoch())))
                selectedTimeStamp = 0;
            m_picker->selectRow(int(m_defaultTimerModel.firstYMDIndex), 0);
            m_picker->selectRow(int(m_defaultTimerModel.firstHourIndex), 1);
            m_picker->selectRow(int(m_defaultTimerModel.firstMinuteIndex), 2);
        }
    }
}

const QStringList *QNSelectTimerView::listOf(int section) const
{
    // The one place that ties type and column to a list; row counts, row texts and picks all go
    // through it. It returns the member list itself, so a resized day list is seen at once. An
    // unknown column gives null, which callers treat as no rows and empty text.
    switch (m_type) {
    case 1:
        return section == 0 ? &m_hours : section == 1 ? &m_minutes : nullptr;
    case 2:
        return section == 0 ? &m_years : section == 1 ? &m_months : section == 2 ? &m_days : nullptr;
    case 3:
        return section == 0 ? &m_dates : section == 1 ? &m_hours : section == 2 ? &m_minutes : nullptr;
    default:
        return nullptr;
    }
}

int QNSelectTimerView::numberOfSections()
{
    return m_type == 1 ? 2 : (m_type == 2 || m_type == 3) ? 3 : 0;
}

int QNSelectTimerView::numberOfRowsInSection(int section)
{
    const QStringList *list = listOf(section);
    return list ? int(list->size()) : 0;
}

QStringList QNSelectTimerView::titlesForPickView(QNSelectTimerPickerView *)
{
    switch (m_type) {
    case 1:
        return {QStringLiteral("时"), QStringLiteral("分")};
    case 2:
        return {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    case 3:
        // The date column has no title because its rows already contain the month and day marks.
        return {QString(), QStringLiteral("时"), QStringLiteral("分")};
    default:
        return {};
    }
}

double QNSelectTimerView::rowHeight()
{
    return QNSelectTimerStyle::kRowHeight;
}

QWidget *QNSelectTimerView::viewForRow(int row, int section)
{
    const QStringList *list = listOf(section);
    // The label starts in the far colour; the selection that follows a build gives it the colour
    // for its distance from the picked row.
    auto *label = new QLabel(list ? list->value(row) : QString());
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    selectTimerColour(label, QNSelectTimerStyle::farText());
    return label;
}

void QNSelectTimerView::setLabTextColor(QWidget *label, int index, int row)
{
    // Colour follows the distance from the picked row: with row 5 picked, rows 4 and 6 get the
    // near colour and everything beyond them the far one.
    if (index == row)
        selectTimerColour(label, QNSelectTimerStyle::selectedText());
    else if (qAbs(index - row) == 1)
        selectTimerColour(label, QNSelectTimerStyle::nearText());
    else
        selectTimerColour(label, QNSelectTimerStyle::farText());
}

void QNSelectTimerView::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    // Day windows have slots that cannot be chosen, so they use their own colouring and storing of
    // picks.
    if (m_type == 3 && inDays > 0) {
        didselectInDaysRow(row, section, itemArray);
        return;
    }
    for (int i = 0; i < itemArray.size(); ++i) {
        setLabTextColor(itemArray.at(i), i, row);
        if (i == row) {
            QFont font = itemArray.at(i)->font();
            font.setBold(true);
            font.setPixelSize(15);
            itemArray.at(i)->setFont(font);
        }
    }
    const QStringList *list = listOf(section);
    const QString text = list ? list->value(row) : QString();
    if (m_type == 1) {
        if (section == 0)
            m_selectedHour = text;
        else if (section == 1)
            m_selectedMin = text;
    } else if (m_type == 3) {
        if (section == 0) {
            // The row text has no year, so the full date is kept beside it and supplies the year
            // on confirming.
            m_currentDate = m_allDateList.value(row);
            m_selectedDate = text;
        } else if (section == 1) {
            m_selectedHour = text;
        } else if (section == 2) {
            m_selectedMin = text;
        }
    } else if (m_type == 2) {
        if (section == 0) {
            const QString old = m_selectedYear;
            // Stored before the day list is refreshed, because refreshDayData reads the year from
            // this field.
            m_selectedYear = text;
            const bool wasLeap = m_leapYearArray.contains(old);
            const bool isLeap = m_leapYearArray.contains(text);
            // Only February depends on the leap year. Going from 2024 to 2023 with "02" picked
            // cuts the days from 29 to 28; with another month the column is left alone.
            if (wasLeap != isLeap && m_selectedMonth == QLatin1String("02")) {
                refreshDayData(QStringLiteral("02"));
                m_picker->updateColumn(2);
            }
        } else if (section == 1) {
            // With no month picked before, the day list already has the right length from
            // prepareDataSource.
            if (!m_selectedMonth.isEmpty()) {
                const bool leap = m_leapYearArray.contains(m_selectedYear);
                // The column is rebuilt only when the lengths differ: January to March keeps 31
                // days, January to April goes to 30. The stored month must still be the old one
                // here, so it is replaced only after this comparison.
                if (selectTimerMonthLength(m_selectedMonth.toInt(), leap) != selectTimerMonthLength(text.toInt(), leap)) {
                    refreshDayData(text);
                    m_picker->updateColumn(2);
                }
            }
            m_selectedMonth = text;
        } else if (section == 2) {
            m_selectedDay = text;
        }
        // Runs on every pick of the date type, including the preselected ones, which arrive column
        // by column. During the first opening the month and day can therefore still be empty.
        if (m_didselectRowBlock) {
            QNSelectTimerModel model;
            model.year = m_selectedYear;
            model.month = m_selectedMonth;
            model.day = m_selectedDay;
            model.outputTime = m_selectedYear + QStringLiteral("年") + m_selectedMonth + QStringLiteral("月") + m_selectedDay
                               + QStringLiteral("日");
            m_didselectRowBlock(markIndex, model);
        }
    }
}

void QNSelectTimerView::refreshDayData(const QString &month)
{
    const int m = month.toInt();
    const int target = selectTimerMonthLength(m, m_leapYearArray.contains(m_selectedYear));
    // Changes only the end of the list, so earlier days keep their rows. From 31 to 28 the last
    // three go; from 28 to 30 the texts "29" and "30" are added, each taken from the current size
    // plus one.
    while (m_days.size() > target)
        m_days.removeLast();
    while (m_days.size() < target)
        m_days << selectTimerTwo(m_days.size() + 1);
}

// ---- day window ----------------------------------------------------------------------------

void QNSelectTimerView::colourDateColumn(int row, const QList<QWidget *> &items)
{
    QNDefaultTimerModel &model = m_defaultTimerModel;
    for (int i = 0; i < items.size(); ++i) {
        // Rows before the first free date are drawn as disabled: with a first index of 1, row 0
        // is. Whether the picked date is available is stored in the model, where the hour and
        // minute colouring read it, so this column must be coloured before them.
        const bool disabled = i < model.firstYMDIndex;
        if (i == row) {
            m_selectedDate = m_dates.value(i);
            m_currentDate = m_allDateList.value(i);
            model.ymdAvailable = !disabled;
        }
        if (disabled)
            selectTimerColour(items.at(i), QNSelectTimerStyle::disabledText());
        else
            setLabTextColor(items.at(i), i, row);
    }
}

void QNSelectTimerView::colourHourColumn(int row, const QList<QWidget *> &items)
{
    QNDefaultTimerModel &model = m_defaultTimerModel;
    // The stored date was copied from this list, so it is found by equality; if no date is stored
    // yet, the row is -1 and counts as neither the first nor the last day.
    const int dateRow = int(m_allDateList.indexOf(m_currentDate));
    const bool firstDay = dateRow == 0;
    const bool lastDay = dateRow == inDays - 1;
    for (int i = 0; i < items.size(); ++i) {
        // If the first free hour is 14, the first day disables hours 0 to 13 and the last day
        // hours 15 to 23. On an unavailable date all hours are disabled.
        const bool disabled = (firstDay && i < model.firstHourIndex) || (lastDay && i > model.firstHourIndex)
                              || !model.ymdAvailable;
        if (i == row) {
            m_selectedHour = m_hours.value(i);
            model.selectedHourIndex = row;
            model.hasUsedFirstHourIndex = true;
            model.hourAvailable = !disabled;
        }
        if (disabled)
            selectTimerColour(items.at(i), QNSelectTimerStyle::disabledText());
        else
            setLabTextColor(items.at(i), i, row);
    }
}

void QNSelectTimerView::colourMinuteColumn(int row, const QList<QWidget *> &items)
{
    QNDefaultTimerModel &model = m_defaultTimerModel;
    const int dateRow = int(m_allDateList.indexOf(m_currentDate));
    const bool firstDay = dateRow == 0;
    const bool lastDay = dateRow == inDays - 1;
    for (int i = 0; i < items.size(); ++i) {
        // The boundary hour is split by minute. With a first slot of 14:30 and a step of 15, the
        // minute index is 2: at 14 on the first day 00 and 15 are disabled, at 14 on the last day
        // 30 and 45 are.
        const bool disabled =
            !model.ymdAvailable || !model.hourAvailable
            || (firstDay && i < model.firstMinuteIndex && model.selectedHourIndex <= model.firstHourIndex)
            || (lastDay && i >= model.firstMinuteIndex && model.selectedHourIndex >= model.firstHourIndex);
        // A disabled row is still stored when picked; here the state affects only its colour, and
        // the checks on confirming decide whether the time is accepted.
        if (i == row) {
            m_selectedMin = m_minutes.value(i);
            model.selectedMinuteIndex = row;
            model.hasUsedFirstMinuteIndex = true;
        }
        if (disabled)
            selectTimerColour(items.at(i), QNSelectTimerStyle::disabledText());
        else
            setLabTextColor(items.at(i), i, row);
    }
}

void QNSelectTimerView::didselectInDaysRow(int row, int section, const QList<QWidget *> &itemArray)
{
    QNDefaultTimerModel &model = m_defaultTimerModel;
    const QList<QList<QWidget *>> columns = m_picker->itemViewsArray();
    // Columns 1 and 2 are indexed below, so a pick reported while there are fewer than three is
    // ignored.
    if (columns.size() < 3)
        return;
    if (section == 0) {
        colourDateColumn(row, itemArray);
        // Availability passes from date to hour to minute, so a new date recolours the columns to
        // its right. Before an hour has been picked, as when the date is preselected first, there
        // is no hour row to recolour around.
        if (model.hasUsedFirstHourIndex) {
            colourHourColumn(int(model.selectedHourIndex), columns.at(1));
            // Until a minute has been picked, the first free minute stands in for it.
            colourMinuteColumn(int(model.hasUsedFirstMinuteIndex ? model.selectedMinuteIndex : model.firstMinuteIndex),
                               columns.at(2));
        }
    } else if (section == 1) {
        colourHourColumn(row, itemArray);
        if (model.hasUsedFirstMinuteIndex)
            colourMinuteColumn(int(model.selectedMinuteIndex), columns.at(2));
    } else if (section == 2) {
        colourMinuteColumn(row, itemArray);
    }
}

// ---- confirm, cancel, showing --------------------------------------------------------------

void QNSelectTimerView::refuse(int code, const QString &message, bool window)
{
    // Day-window refusals go to the caller's error block when there is one; all others appear as a
    // message on screen.
    if (window && didselectErrorBlock)
        didselectErrorBlock(code, message);
    else
        QNSVP::showSVPWithType(1, message, 2, true, {});
    // Reads the clock again and rebuilds, so the window and its first free slot match the present.
    // Other refusals leave the user's picks as they are.
    if (window)
        reloadDataView();
}

void QNSelectTimerView::btnClick(int tag)
{
    if (tag != QNSelectTimerStyle::kConfirmTag) {
        // A cancel block replaces hiding, so a caller that sets one must close the sheet itself.
        if (onClickCancelBlock)
            onClickCancelBlock(markIndex);
        else
            hide();
        return;
    }
    QNSelectTimerModel model;
    const QDateTime now = selectTimerNow();
    if (m_type == 1) {
        model.hour = m_selectedHour;
        model.minute = m_selectedMin;
        model.outputTime = QString();
    } else if (m_type == 2) {
        model.year = m_selectedYear;
        model.month = m_selectedMonth;
        model.day = m_selectedDay;
        model.outputTime = m_selectedYear + QStringLiteral("年") + m_selectedMonth + QStringLiteral("月") + m_selectedDay
                           + QStringLiteral("日");
        const QDate date = QDate::fromString(m_selectedYear + QLatin1Char('-') + m_selectedMonth + QLatin1Char('-')
                                                 + m_selectedDay,
                                             QStringLiteral("yyyy-MM-dd"));
        const QDateTime midnight = date.startOfDay();
        // Compares local midnight with now, so today passes and tomorrow is refused.
        if (disableChooseFutureDate && midnight > now) {
            refuse(0, QStringLiteral("不能选择未来日期哦~~"), false);
            return;
        }
        // Uses the last second of the picked day, so that today can still be chosen although its
        // midnight has passed.
        if (disableChoosePastDate && midnight.addSecs(86400 - 1) < now) {
            refuse(0, QStringLiteral("不能选择过去日期哦~~"), false);
            return;
        }
        // Both limits are in milliseconds, are compared with the day's midnight, and are off at 0.
        // A minimum of 10:00 thus refuses its own day, while a maximum of 10:00 accepts it.
        const double midnightMs = double(midnight.toMSecsSinceEpoch());
        if (minTimeStamp != 0 && minTimeStamp > midnightMs) {
            refuse(0, QStringLiteral("不能选择超出限制的最小日期哦~~"), false);
            return;
        }
        if (maxTimeStamp != 0 && midnightMs > maxTimeStamp) {
            refuse(0, QStringLiteral("不能选择超出限制的最大日期哦~~"), false);
            return;
        }
    } else if (m_type == 3) {
        model.selectedDate = m_currentDate;
        model.year = QString::number(m_currentDate.date().year());
        const int monthEnd = m_selectedDate.indexOf(QStringLiteral("月"));
        const int dayEnd = m_selectedDate.indexOf(QStringLiteral("日"));
        model.month = m_selectedDate.left(qMax(0, monthEnd));
        // Stops at the day mark, which drops the weekday: "03月05日周三" gives month "03" and day
        // "05".
        model.day = m_selectedDate.mid(monthEnd + 1, dayEnd - monthEnd - 1);
        model.hour = m_selectedHour;
        model.minute = m_selectedMin;
        model.outputTime = m_selectedDate + QLatin1Char(' ') + m_selectedHour + QLatin1Char(':') + m_selectedMin;
        // Divided by 1000 so that it can be compared with the current time in seconds.
        const double picked = model.timeStamp() / 1000;
        const double nowSecs = double(now.toSecsSinceEpoch());
        if (inDays > 0) {
            // The last date row is inDays - 1 days ahead: a window of 7 days refuses times later
            // than now plus 6 * 86400 seconds.
            if (disableChooseFutureDate && nowSecs + double(inDays - 1) * 86400 < picked) {
                refuse(1, QStringLiteral("不能选择未来时间哦~"), true);
                return;
            }
            if (disableChoosePastDate && picked < nowSecs) {
                refuse(2, QStringLiteral("不能选择过去时间"), true);
                return;
            }
        } else {
            if (disableChooseFutureDate && picked > nowSecs) {
                refuse(0, QStringLiteral("不能选择未来日期哦~~"), false);
                return;
            }
            if (disableChoosePastDate && picked < nowSecs) {
                refuse(0, QStringLiteral("不能选择过去时间"), false);
                return;
            }
        }
    }
    // Reached only when no check has refused the choice. This block runs in addition to what
    // follows, whereas onClickDoneBlock replaces hiding and leaves closing to the caller.
    if (didSelectedTime)
        didSelectedTime(model);
    if (onClickDoneBlock)
        onClickDoneBlock(markIndex, model);
    else
        hide();
}

void QNSelectTimerView::reloadData()
{
    // Only selects the preset rows again. Lists and columns stay, so a changed type, step or day
    // count needs reloadDataView.
    defaultSelectedRow();
}

void QNSelectTimerView::reloadDataView()
{
    // Lists, then columns, then selection, the same order as in setType.
    prepareDataSource();
    m_picker->reloadDataView();
    defaultSelectedRow();
}

void QNSelectTimerView::mousePressEvent(QMouseEvent *event)
{
    // A touch on the backdrop (the panel's own children take theirs).
    if (!m_popView->geometry().contains(event->position().toPoint()) && !onClickDoneBlock)
        hide();
    // The press ends here and is not passed on to the widget below the sheet.
    event->accept();
}

void QNSelectTimerView::show()
{
    QWidget *window = QNCommonTool::keyWindow();
    if (window) {
        // Changing the parent hides a widget, so the base class show further down is needed even
        // if the sheet was visible.
        setParent(window);
        setGeometry(window->rect());
    }
    m_panelShift = 0;
    layoutPanel();
    QWidget::show();
    raise();
    // The layout above used a shift of 0 to place the panel below the edge as the starting point.
    // The final shift is stored before the motion starts, so a later resize lays the panel out
    // raised.
    m_panelShift = panelHeight();
    // The panel rises and the backdrop darkens together, easing in and out.
    const int fromY = m_popView->y();
    const int toY = int(height() - m_panelShift);
    const double alpha = qBound(0.0, backgroundAlpha, 1.0);
    // Taking a new ticket makes steps of an earlier show or hide stale; without it both would move
    // the panel at once.
    const QNLatestRequest::Ticket ticket = m_motion.next();
    QPointer<QNSelectTimerView> self(this);
    PZViewAnimation::animate(this, QNSelectTimerStyle::kShowSeconds, [self, ticket, fromY, toY, alpha](double p) {
        if (!self || !ticket.isLatest())
            return;
        // With a sheet 800 high and a panel of 295, the top goes from 800 to 505 and stands at 653
        // halfway.
        self->m_popView->move(0, int(std::lround(fromY + (toY - fromY) * p)));
        self->setBackdropAlpha(alpha * p);
    });
}

void QNSelectTimerView::setBackdropAlpha(double alpha)
{
    // Remembered so that hiding can fade from the darkness reached so far. An alpha of 0.6 becomes
    // 153 of 255.
    m_backdropAlpha = alpha;
    QPalette backdrop = palette();
    backdrop.setColor(QPalette::Window, alpha > 0 ? QNSelectTimerStyle::backdropDimColor(int(std::lround(alpha * 255)))
                                                  : QNSelectTimerStyle::kClearBackdropColor);
    setPalette(backdrop);
}

void QNSelectTimerView::showInView(QWidget *host)
{
    // Places the sheet in the host at once, without motion or darkening; a null host changes
    // nothing.
    if (!host)
        return;
    const int h = int(panelHeight());
    // A hide still on its way must not take the sheet off again.
    m_motion.drop();
    setBackdropAlpha(0);
    setParent(host);
    setGeometry(0, host->height() - h, host->width(), h);
    // With a home indicator the panel is 329 high but raised by 295, so its top sits at 34 and the
    // strip at its bottom falls outside the sheet, where it is clipped.
    m_panelShift = PZIphoneAdaptation::isIPhoneX() ? h - QNSelectTimerStyle::kHomeIndicator : h;
    layoutPanel();
    QWidget::show();
    raise();
}

void QNSelectTimerView::hide()
{
    // Set to the lowered position first, so a resize during or after the motion does not raise the
    // panel again. The motion itself starts from where the panel is now, even halfway through
    // rising.
    m_panelShift = 0;
    // The panel goes down by its height and the backdrop clears, together.
    const int fromY = m_popView->y();
    const int toY = height();
    const double fromAlpha = m_backdropAlpha;
    const QNLatestRequest::Ticket ticket = m_motion.next();
    QPointer<QNSelectTimerView> self(this);
    PZViewAnimation::animate(
        this, QNSelectTimerStyle::kHideSeconds,
        [self, ticket, fromY, toY, fromAlpha](double p) {
            if (!self || !ticket.isLatest())
                return;
            self->m_popView->move(0, int(std::lround(fromY + (toY - fromY) * p)));
            self->setBackdropAlpha(fromAlpha * (1 - p));
        },
        [self, ticket] {
            // If the sheet was shown again or destroyed meanwhile, it must not be taken off
            // screen. The base class hide is called by name because this class's own hide would
            // start the motion over.
            if (!self || !ticket.isLatest())
                return;
            // Off screen; the owner (or the parent) keeps the sheet.
            self->QWidget::hide();
            // Called last, once the sheet is off screen; a hide that was overtaken by a new show
            // does not report.
            if (self->viewHideHandle)
                self->viewHideHandle();
        });
}

#include "moc_QNSelectTimerView.cpp"
