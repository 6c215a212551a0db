/*
 * Paints the part of a card that belongs to one table row. The first and last flags choose which
 * corners are round; each setter stores its flag, calls the cardEndsChanged() hook and then
 * schedules a repaint. Subclasses place their content over the ground and can turn it off through
 * hasCard().
 */
#include "ECGuideRoundCornersCell.h"

#include "ECStatisticsGuideStyle.h"

#include <QPainter>
#include <QPainterPath>

using namespace ECStatisticsGuideStyle;

ECGuideRoundCornersCell::ECGuideRoundCornersCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    setAutoFillBackground(true);
    setBackground(this, pageGround());
}

void ECGuideRoundCornersCell::setIsFirst(bool first)
{
    m_isFirst = first;
    cardEndsChanged();
    update();
}

void ECGuideRoundCornersCell::setIsLast(bool last)
{
    m_isLast = last;
    cardEndsChanged();
    update();
}

int ECGuideRoundCornersCell::roundedCorners() const
{
    // A first row gives 3, a last row 12, a row that is both 15, and one between 0.
    return (m_isFirst ? TopLeft | TopRight : 0) | (m_isLast ? BottomLeft | BottomRight : 0);
}

QRect ECGuideRoundCornersCell::cardRect() const
{
    return QRect(kCardInset, 0, qMax(0, width() - 2 * kCardInset), height());
}

void ECGuideRoundCornersCell::paintEvent(QPaintEvent *event)
{
    QNBaseTableViewCell::paintEvent(event);
    if (!hasCard())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Held as QRectF because its right() and bottom() are the true edges, while QRect's lie one
    // pixel short; the grounds of neighbouring rows can thus meet.
    const QRectF card = cardRect();
    const int corners = roundedCorners();
    const auto radius = [corners](int corner) { return (corners & corner) ? kCardRadius : 0.0; };
    QPainterPath path;
    path.moveTo(card.left() + radius(TopLeft), card.top());
    path.lineTo(card.right() - radius(TopRight), card.top());
    // The card's corner is the control point of the curve. With radius 0 the curve starts and ends
    // on that point, which leaves a square corner.
    path.quadTo(card.topRight(), QPointF(card.right(), card.top() + radius(TopRight)));
    path.lineTo(card.right(), card.bottom() - radius(BottomRight));
    path.quadTo(card.bottomRight(), QPointF(card.right() - radius(BottomRight), card.bottom()));
    path.lineTo(card.left() + radius(BottomLeft), card.bottom());
    path.quadTo(card.bottomLeft(), QPointF(card.left(), card.bottom() - radius(BottomLeft)));
    path.lineTo(card.left(), card.top() + radius(TopLeft));
    path.quadTo(card.topLeft(), QPointF(card.left() + radius(TopLeft), card.top()));
    painter.fillPath(path, cardGround());
}

#include "moc_ECGuideRoundCornersCell.cpp"
