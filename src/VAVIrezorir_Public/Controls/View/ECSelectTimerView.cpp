#include "ECSelectTimerView.h"

#include "ECBottomSheetMotion.h"
#include "ECControlsStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNClock.h"
#include "QNDate.h"
#include "QNSVP.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr int kWheelYearSpan = 100;
constexpr int kWheelDaySpan = 182;

QString wheelTwo(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Days of a month by the fixed table (February 28).
int wheelTableLength(int month)
{
    switch (month) {
    case 2:
        return 28;
    case 4: case 6: case 9: case 11:
        return 30;
    default:
        return 31;
    }
}

// The text between `from` (or the start) and `to`; empty when a mark is missing.
QString wheelBetween(const QString &text, const QString &from, const QString &to)
{
    const qsizetype start = from.isEmpty() ? 0 : text.indexOf(from);
    if (start < 0)
        return QString();
    const qsizetype begin = from.isEmpty() ? 0 : start + from.size();
    const qsizetype end = text.indexOf(to, begin);
    return end < 0 ? QString() : text.mid(begin, end - begin);
}

void wheelColour(QWidget *view, const QColor &colour)
{
    if (auto *label = qobject_cast<QLabel *>(view)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}
} // namespace

ECSelectTimerView::ECSelectTimerView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette backdrop = palette();
    backdrop.setColor(QPalette::Window, ECControlsStyle::kClearBackdropColor);
    setPalette(backdrop);
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("popView"));
    m_popView->setAutoFillBackground(true);
    QPalette panel = m_popView->palette();
    panel.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    m_popView->setPalette(panel);
    m_cancel = new QPushButton(QStringLiteral("取消"), m_popView);
    m_confirm = new QPushButton(QStringLiteral("确定"), m_popView);
    for (QPushButton *button : {m_cancel, m_confirm}) {
        button->setFlat(true);
        button->setFont(ECControlsStyle::systemFont(15));
    }
    QPalette confirmText = m_confirm->palette();
    confirmText.setColor(QPalette::ButtonText, ECControlsStyle::theme(ECControlsStyle::kMainOneId));
    m_confirm->setPalette(confirmText);
    m_confirm->setProperty("tag", ECControlsStyle::kConfirmTag);
    connect(m_cancel, &QPushButton::clicked, this, [this] { btnClick(0); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { btnClick(ECControlsStyle::kConfirmTag); });
    m_picker = new ECSelectTimerPickerView(m_popView);
    m_suitView = new QWidget(m_popView);
    resize(int(UIScreen_PZ::width()), int(panelHeight()));
    layoutPanel();
}

ECSelectTimerView *ECSelectTimerView::createInstance() { return new ECSelectTimerView; }

double ECSelectTimerView::safeArea() const { return PZIphoneAdaptation::isIPhoneX() ? ECControlsStyle::kHomeIndicator : 0; }

double ECSelectTimerView::panelHeight() const { return ECControlsStyle::kWheelPanelHeight + safeArea(); }

void ECSelectTimerView::layoutPanel()
{
    const int w = width();
    const int h = int(panelHeight());
    // Below the bottom edge until shown, then resting on it.
    const int y = m_raised ? height() - h : height();
    m_popView->setGeometry(0, y, w, h);
    const int bar = int(ECControlsStyle::kWheelButtonBar);
    m_cancel->setGeometry(0, 0, 80, bar);
    m_confirm->setGeometry(w - 80, 0, 80, bar);
    const QRect pickerFrame(0, bar, w, int(ECControlsStyle::kWheelRowHeight * 5));
    if (m_picker->geometry() != pickerFrame)
        m_picker->setGeometry(pickerFrame);
    m_suitView->setGeometry(0, h - int(safeArea()), w, int(safeArea()));
}

void ECSelectTimerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanel();
}

void ECSelectTimerView::setType(unsigned type)
{
    m_type = type;
    prepareDataSource();
    m_picker->setUpView();
    defaultSelectedRow();
}

void ECSelectTimerView::prepareDataSource()
{
    m_nowDate = QNClock::now().toLocalTime();
    m_nowYear = m_nowDate.date().year();
    m_picker->setDelegate(this, this);
    m_hours.clear();
    m_minutes.clear();
    m_years.clear();
    m_months.clear();
    m_days.clear();
    m_dates.clear();
    m_allDateList.clear();
    m_leapYearArray.clear();
    if (m_type == 1 || m_type == 3) {
        for (int h = 0; h < 24; ++h)
            m_hours << wheelTwo(h);
        for (int m = 0; m < 60; ++m)
            m_minutes << wheelTwo(m);
    }
    if (m_type == 2) {
        for (int y = m_nowYear - kWheelYearSpan; y <= m_nowYear + kWheelYearSpan; ++y) {
            m_years << QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
            if ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)
                m_leapYearArray << QString::number(y);
        }
        for (int m = 1; m <= 12; ++m)
            m_months << wheelTwo(m);
        const bool preset = !selectedTime.isEmpty();
        int month = m_nowDate.date().month();
        QString year = QString::number(m_nowYear);
        if (preset) {
            const int presetMonth = wheelBetween(selectedTime, QStringLiteral("年"), QStringLiteral("月")).toInt();
            if (presetMonth >= 1 && presetMonth <= 12)
                month = presetMonth;
            // A year the wheel does not list counts as the current year, as the wheel will show.
            const QString presetYear = wheelBetween(selectedTime, QString(), QStringLiteral("年"));
            if (m_years.contains(presetYear))
                year = QString::number(presetYear.toInt());
        }
        int length = wheelTableLength(month);
        if (month == 2 && m_leapYearArray.contains(year))
            length = 29;
        for (int d = 1; d <= length; ++d)
            m_days << wheelTwo(d);
    }
    if (m_type == 3) {
        const QStringList weekdays{QStringLiteral("星期天"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                   QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                   QStringLiteral("星期六")};
        for (int k = -kWheelDaySpan; k <= kWheelDaySpan; ++k) {
            const QDateTime moment = m_nowDate.addSecs(qint64(k) * 86400);
            m_allDateList << moment;
            const QDate date = moment.date();
            m_dates << QStringLiteral("%1月%2日%3")
                           .arg(wheelTwo(date.month()), wheelTwo(date.day()), weekdays.at(date.dayOfWeek() % 7));
        }
    }
}

const QStringList *ECSelectTimerView::listOf(int section) const
{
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

void ECSelectTimerView::selectClamped(int row, int section)
{
    const QStringList *list = listOf(section);
    if (!list || list->isEmpty())
        return;
    m_picker->selectRow(qBound(0, row, int(list->size()) - 1), section);
}

void ECSelectTimerView::defaultSelectedRow()
{
    const QDate today = m_nowDate.date();
    const QTime now = m_nowDate.time();
    const bool preset = !selectedTime.isEmpty();
    switch (m_type) {
    case 1: {
        const QStringList parts = selectedTime.split(QLatin1Char(':'));
        const bool ok = preset && parts.size() >= 2;
        selectClamped(ok ? parts.at(0).trimmed().toInt() : now.hour(), 0);
        selectClamped(ok ? parts.at(1).trimmed().toInt() : now.minute(), 1);
        break;
    }
    case 2: {
        int yearRow = kWheelYearSpan;
        int monthRow = today.month() - 1;
        int dayRow = today.day() - 1;
        if (preset) {
            const qsizetype found = m_years.indexOf(wheelBetween(selectedTime, QString(), QStringLiteral("年")));
            const int month = wheelBetween(selectedTime, QStringLiteral("年"), QStringLiteral("月")).toInt();
            const int day = wheelBetween(selectedTime, QStringLiteral("月"), QStringLiteral("日")).toInt();
            if (found >= 0 && month >= 1 && day >= 1) {
                yearRow = int(found);
                monthRow = month - 1;
                dayRow = day - 1;
            }
        }
        selectClamped(yearRow, 0);
        selectClamped(monthRow, 1);
        selectClamped(dayRow, 2);
        break;
    }
    case 3: {
        int dateRow = kWheelDaySpan;
        int hour = now.hour();
        int minute = now.minute();
        if (preset) {
            const QStringList halves = selectedTime.split(QLatin1Char(' '));
            const qsizetype found = m_dates.indexOf(halves.value(0));
            const QStringList time = halves.value(1).split(QLatin1Char(':'));
            // A day the wheel does not list opens on today; the time stands on its own.
            if (found >= 0)
                dateRow = int(found);
            if (time.size() >= 2) {
                hour = time.at(0).toInt();
                minute = time.at(1).toInt();
            }
        }
        selectClamped(dateRow, 0);
        selectClamped(hour, 1);
        selectClamped(minute, 2);
        break;
    }
    default:
        break;
    }
}

int ECSelectTimerView::numberOfSections()
{
    return m_type == 1 ? 2 : (m_type == 2 || m_type == 3) ? 3 : 0;
}

int ECSelectTimerView::numberOfRowsInSection(int section)
{
    const QStringList *list = listOf(section);
    return list ? int(list->size()) : 0;
}

double ECSelectTimerView::rowHeight() { return ECControlsStyle::kWheelRowHeight; }

QWidget *ECSelectTimerView::viewForRow(int row, int section)
{
    const QStringList *list = listOf(section);
    auto *label = new QLabel(list ? list->value(row) : QString());
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECControlsStyle::systemFont(15));
    wheelColour(label, ECControlsStyle::theme(ECControlsStyle::kMainFourId));
    return label;
}

QStringList ECSelectTimerView::titlesForPickView(ECSelectTimerPickerView *)
{
    switch (m_type) {
    case 1:
        return {QStringLiteral("时"), QStringLiteral("分")};
    case 2:
        return {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    case 3:
        return {QString(), QStringLiteral("时"), QStringLiteral("分")};
    default:
        return {};
    }
}

void ECSelectTimerView::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    for (int i = 0; i < itemArray.size(); ++i) {
        QWidget *view = itemArray.at(i);
        if (i == row) {
            view->setFont(ECControlsStyle::systemFont(15, true));
            wheelColour(view, ECControlsStyle::hex(ECControlsStyle::kSelectedRowHex));
        } else if (i == row - 1 || i == row + 1) {
            wheelColour(view, ECControlsStyle::theme(ECControlsStyle::kMainThreeId));
        } else {
            wheelColour(view, ECControlsStyle::theme(ECControlsStyle::kMainFourId));
        }
    }
    const QStringList *list = listOf(section);
    if (!list || row < 0 || row >= list->size())
        return;
    const QString text = list->at(row);
    switch (m_type) {
    case 1:
        (section == 0 ? m_selectedHour : m_selectedMin) = text;
        break;
    case 2:
        if (section == 0) {
            const QString previous = m_selectedYear;
            m_selectedYear = text;
            const bool wasLeap = m_leapYearArray.contains(QString::number(previous.toInt()));
            const bool isLeap = m_leapYearArray.contains(QString::number(text.toInt()));
            if (!previous.isEmpty() && wasLeap != isLeap && m_selectedMonth == QLatin1String("02")) {
                refreshDayData(m_selectedMonth);
                m_picker->updateColumn(2);
            }
        } else if (section == 1) {
            if (!m_selectedMonth.isEmpty()
                && wheelTableLength(m_selectedMonth.toInt()) != wheelTableLength(text.toInt())) {
                m_selectedMonth = text;
                refreshDayData(text);
                m_picker->updateColumn(2);
            }
            m_selectedMonth = text;
        } else {
            m_selectedDay = text;
        }
        break;
    case 3:
        if (section == 0) {
            m_currentDate = m_allDateList.value(row);
            m_selectedDate = text;
        } else {
            (section == 1 ? m_selectedHour : m_selectedMin) = text;
        }
        break;
    default:
        break;
    }
}

void ECSelectTimerView::refreshDayData(const QString &month)
{
    int target = wheelTableLength(month.toInt());
    if (month.toInt() == 2 && m_leapYearArray.contains(QString::number(m_selectedYear.toInt())))
        target = 29;
    while (m_days.size() > target)
        m_days.removeLast();
    while (m_days.size() < target)
        m_days << wheelTwo(m_days.size() + 1);
}

void ECSelectTimerView::btnClick(int tag)
{
    if (tag != ECControlsStyle::kConfirmTag) {
        hide();
        return;
    }
    ECSelectTimerModel model;
    switch (m_type) {
    case 1:
        model.hour = m_selectedHour;
        model.minute = m_selectedMin;
        model.outputTime = QStringLiteral("%1:%2").arg(m_selectedHour, m_selectedMin);
        break;
    case 2: {
        model.year = m_selectedYear;
        model.month = m_selectedMonth;
        model.day = m_selectedDay;
        model.outputTime = QStringLiteral("%1年%2月%3日").arg(m_selectedYear, m_selectedMonth, m_selectedDay);
        if (disableChooseFutureDate) {
            const QDate date(m_selectedYear.toInt(), m_selectedMonth.toInt(), m_selectedDay.toInt());
            if (date.isValid() && QDateTime(date, QTime(0, 0), Qt::LocalTime) > QNClock::now()) {
                QNSVP::showSVPWithType(1, QStringLiteral("不能选择未来日期哦~~"), 2, true, nullptr);
                return;
            }
        }
        break;
    }
    case 3:
        model.selectedDate = m_currentDate;
        model.hour = m_selectedHour;
        model.minute = m_selectedMin;
        model.outputTime = QStringLiteral("%1 %2:%3").arg(m_selectedDate, m_selectedHour, m_selectedMin);
        break;
    default:
        break;
    }
    if (didSelectedTime)
        didSelectedTime(model);
    hide();
}

void ECSelectTimerView::show()
{
    ECBottomSheetMotion::attachToKeyWindow(this);
    m_raised = false;
    layoutPanel();
    QWidget::show();
    raise();
    m_raised = true;
    ECBottomSheetMotion::slideIn(this, m_popView, QPoint(0, int(height() - panelHeight())));
}

void ECSelectTimerView::hide()
{
    if (m_hiding)
        return;
    m_hiding = true;
    m_raised = false;
    ECBottomSheetMotion::slideOut(this, m_popView, [this] {
        if (viewHideHandle)
            viewHideHandle();
    });
}

void ECSelectTimerView::mousePressEvent(QMouseEvent *event)
{
    // A touch on the backdrop or on the panel outside its controls closes like cancel.
    event->accept();
    hide();
}

#include "moc_ECSelectTimerView.cpp"
