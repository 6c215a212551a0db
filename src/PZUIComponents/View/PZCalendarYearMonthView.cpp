/*
 * Paints a white strip and keeps a single label stretched over it. The constructor makes the label
 * first, because sizing the strip and every later resize lead to initUI, which uses it without a
 * null check. A text change only touches the label and needs no new layout.
 */
#include "PZCalendarYearMonthView.h"

#include "PZLabel.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QPainter>

PZCalendarYearMonthView::PZCalendarYearMonthView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    QFont font(UIFont_PZ::systemFontFamily());
    font.setPixelSize(14);
    font.setBold(true);
    m_yearMonthLabel = PZLabel::label(QString(), UIColor_PZ::shex(PZUIComponentsStyle::kCalendarYearMonthColor), font);
    m_yearMonthLabel->setAlignment(Qt::AlignCenter);
    m_yearMonthLabel->setBackgroundColor(std::nullopt);
    m_yearMonthLabel->setParent(this);
    setGeometry(frame);
    // Virtual dispatch inside a constructor stops at this class, so a subclass's initUI first runs
    // on a later resize.
    initUI();
}

void PZCalendarYearMonthView::updateWithText(const QString &text)
{
    m_yearMonthLabel->setText(text);
}

QString PZCalendarYearMonthView::text() const
{
    return m_yearMonthLabel->text();
}

void PZCalendarYearMonthView::initUI()
{
    m_yearMonthLabel->setGeometry(rect());
    m_yearMonthLabel->show();
    m_yearMonthLabel->raise();
}

void PZCalendarYearMonthView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initUI();
}

void PZCalendarYearMonthView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

#include "moc_PZCalendarYearMonthView.cpp"
