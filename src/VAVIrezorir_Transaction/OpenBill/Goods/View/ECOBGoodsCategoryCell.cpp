/*
 * Draws a pill whose font and colours follow a style number, and reports a left click through a
 * callback. setCellStyle styles the label at once but only stores the fill, which paintEvent uses
 * at the next repaint. The label is stretched over the whole cell, which centres the text on the
 * pill.
 */
#include "ECOBGoodsCategoryCell.h"

#include "ECOpenBillStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ECOBGoodsCategoryCell::ECOBGoodsCategoryCell(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Needs the label to exist, and gives the fill a colour before the first paint.
    setCellStyle(2);
}

void ECOBGoodsCategoryCell::setCellStyle(qint64 style)
{
    using namespace ECOpenBillStyle;
    m_cellStyle = style;
    // Style 3 is chosen but no group, style 0 the reverse. Style 7 is neither and looks like 2,
    // though cellStyle() still returns 7.
    const bool group = style == 0 || style == 1;
    const bool chosen = style == 1 || style == 3;
    m_titleLabel->setFont(systemFont(12, group));
    setTextColor(m_titleLabel, hex(chosen ? PillChosenText : (group ? PillText : SubPillText)));
    m_pillColor = hex(chosen ? PillChosenFill : PillFill);
    update();
}

QString ECOBGoodsCategoryCell::title() const
{
    return m_titleLabel->text();
}

void ECOBGoodsCategoryCell::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECOBGoodsCategoryCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), ECOpenBillStyle::hex(ECOpenBillStyle::White));
    QPainterPath pill;
    const double radius = height() / 2.0;
    pill.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(pill, m_pillColor);
}

void ECOBGoodsCategoryCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

void ECOBGoodsCategoryCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the cell does not count as a tap. The callback runs last, with no member
    // used after it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapped)
        tapped();
}

#include "moc_ECOBGoodsCategoryCell.cpp"
