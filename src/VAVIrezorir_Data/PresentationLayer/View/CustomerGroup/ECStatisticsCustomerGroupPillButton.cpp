/*
 * Strokes a rounded outline first and then lets QNButton paint on top of it. Setting the border
 * colour schedules a repaint, while cornerRadius is a plain field read at the next paint.
 */
#include "ECStatisticsCustomerGroupPillButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

ECStatisticsCustomerGroupPillButton::ECStatisticsCustomerGroupPillButton(QWidget *parent) : QNButton(parent) {}

void ECStatisticsCustomerGroupPillButton::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void ECStatisticsCustomerGroupPillButton::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget allows
        // one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the one-wide stroke, centred on its path, inside the widget.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath pill;
        pill.addRoundedRect(frame, cornerRadius, cornerRadius);
        if (m_borderColor.isValid()) {
            painter.setPen(QPen(m_borderColor, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(pill);
        }
    }
    QNButton::paintEvent(event);
}

#include "moc_ECStatisticsCustomerGroupPillButton.cpp"
