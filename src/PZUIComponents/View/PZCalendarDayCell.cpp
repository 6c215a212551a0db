/*
 * Shows one day as stacked labels, with a veil on top for days that cannot be chosen. The
 * constructor makes the labels and initUI() places them once; after that updateWithDate() restyles
 * the same widgets for whatever day the cell is given, so it first clears the fill, text colour
 * and lower caption left by the previous day. The calendar empties the upper caption before that
 * call, because updateWithDate() writes it but does not clear it.
 */
#include "PZCalendarDayCell.h"

#include "Date_PZ.h"
#include "PZLabel.h"
#include "QNClock.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QTimeZone>

namespace {

QFont calendarDayCellCaptionFont()
{
    QFont font(UIFont_PZ::systemFontFamily());
    font.setPixelSize(10);
    return font;
}

// The calendar day a bound falls on for the user: its date in the user's time zone.
QDate calendarDayCellBoundDay(const QDateTime &bound)
{
    return bound.isValid() ? bound.toTimeZone(Date_PZ::currentTimeZone()).date() : QDate();
}

} // namespace

PZCalendarDayCell::PZCalendarDayCell(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    const QColor text = UIColor_PZ::shex(PZUIComponentsStyle::kCalendarDayTextColor);
    m_dayTitleLabel = PZLabel::label(QString(), text);
    m_dayTitleLabel->setAlignment(Qt::AlignCenter);
    m_dayTitleLabel->setBackgroundColor(std::nullopt);

    m_enabledView = new QWidget;
    m_enabledView->setObjectName(QStringLiteral("enabledView"));
    UIView_PZ::setBackgroundColor(m_enabledView, QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kCalendarDisabledVeilColor, 0.8)));
    m_enabledView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_enabledView->hide();

    m_todayTitleLabel = PZLabel::label(QStringLiteral("今天"), UIColor_PZ::shex(PZUIComponentsStyle::kCalendarTodayTitleColor),
                                       calendarDayCellCaptionFont());
    m_todayTitleLabel->setAlignment(Qt::AlignCenter);
    m_todayTitleLabel->setBackgroundColor(std::nullopt);

    m_startEndTitleLabel = PZLabel::label(QString(), QColor(Qt::white), calendarDayCellCaptionFont());
    m_startEndTitleLabel->setAlignment(Qt::AlignCenter);
    m_startEndTitleLabel->setBackgroundColor(std::nullopt);

    // The size comes first because initUI() reads width() and height(). The labels have no parent
    // until initUI() adopts them.
    setGeometry(frame);
    initUI();
}

void PZCalendarDayCell::initUI()
{
    const int w = width();
    const int h = height();
    m_todayTitleLabel->setGeometry(0, 0, w, 17);
    m_dayTitleLabel->setGeometry(0, 0, w, h);
    m_enabledView->setGeometry(0, 0, w, h);
    // In a cell 54 high the lower caption runs from 34 to 51, 3 above the bottom edge.
    m_startEndTitleLabel->setGeometry(0, h - 20, w, 17);
    // Veil last, on top of everything; both captions over the number.
    for (QWidget *child : {static_cast<QWidget *>(m_dayTitleLabel), static_cast<QWidget *>(m_todayTitleLabel),
                           static_cast<QWidget *>(m_startEndTitleLabel), m_enabledView}) {
        child->setParent(this);
        child->raise();
    }
    m_dayTitleLabel->show();
    m_todayTitleLabel->show();
    m_startEndTitleLabel->show();
}

void PZCalendarDayCell::updateWithDate(const QDateTime &date, const QDateTime &canSelectedMinDate,
                                       const QDateTime &canSelectedMaxDate, const std::optional<QDateTime> &startDate,
                                       const std::optional<QDateTime> &endDate)
{
    // Day dates are 00:00 UTC of their day: their calendar day is read in UTC.
    const QDate day = date.toUTC().date();
    const QDate minDay = calendarDayCellBoundDay(canSelectedMinDate);
    const QDate maxDay = calendarDayCellBoundDay(canSelectedMaxDate);
    // Whole days are compared and both bounds are included: with a minimum at 15:30 on the 10th,
    // the 10th stays open and the 9th is veiled.
    const bool veiled = (minDay.isValid() && day < minDay) || (maxDay.isValid() && day > maxDay);
    m_enabledView->setVisible(veiled);
    // The grid's mouseReleaseEvent() tests this flag, so a veiled day takes no tap.
    setEnabled(!veiled);

    if (day == QNClock::now().toTimeZone(Date_PZ::currentTimeZone()).date())
        m_todayTitleLabel->update(QStringLiteral("今天"), UIColor_PZ::shex(PZUIComponentsStyle::kCalendarTodayTitleColor),
                                  calendarDayCellCaptionFont(), std::nullopt);

    const QColor plainText = UIColor_PZ::shex(PZUIComponentsStyle::kCalendarDayTextColor);
    m_dayTitleLabel->setBackgroundColor(std::nullopt);
    m_dayTitleLabel->setTextColor(plainText);
    m_startEndTitleLabel->setText(QString());

    auto markEdge = [this](const QString &caption) {
        m_dayTitleLabel->setBackgroundColor(UIColor_PZ::brandColor(1));
        UIView_PZ::setCornerRadius(m_dayTitleLabel, 6, UIRectCorner::allCorners);
        m_dayTitleLabel->setTextColor(QColor(Qt::white));
        m_startEndTitleLabel->setText(caption);
    };
    // Start and end are compared as exact instants, so they must be 00:00 UTC dates like the day
    // itself.
    if (startDate && *startDate == date)
        markEdge(QStringLiteral("开始"));
    if (endDate && *endDate == date)
        markEdge(QStringLiteral("结束"));
    if (startDate && endDate) {
        if (date > *startDate && date < *endDate) {
            // A reused cell may still have the rounded corners of an edge day. Square corners let
            // the fills of neighbouring days join into one band.
            UIView_PZ::setCornerRadius(m_dayTitleLabel, 0, UIRectCorner::allCorners);
            m_dayTitleLabel->setBackgroundColor(UIColor_PZ::shexA(PZUIComponentsStyle::kCalendarSelectedTintColor, 0.1));
        } else if (date == *startDate && date == *endDate) {
            // In a one-day range both edges match and "结束" has just replaced "开始" in the lower
            // caption, so "开始" goes to the upper one, in place of "今天".
            m_todayTitleLabel->update(QStringLiteral("开始"), QColor(Qt::white), calendarDayCellCaptionFont(),
                                      std::nullopt);
        }
    }
    // Two digits, zero filled: day 5 shows as 05.
    m_dayTitleLabel->setText(QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0')));
}

#include "moc_PZCalendarDayCell.cpp"
