/*
 * Paints a share as an arc over a full track ring. A new share is stored as the target at once,
 * while a separate shown value moves towards it by animation and asks for a repaint at each step.
 * Painting reads only that shown value, with the radius and line widths taken from the layer
 * records filled during construction.
 */
#include "ECLoopProgressView.h"

#include "PZAnimationClock.h"

#include <QPainter>
#include <QPainterPath>

ECLoopProgressView::ECLoopProgressView(const QRect &frame, double lineWidth, const QColor &lineColor,
                                       const QColor &backLineColor, bool showCompleteImage, QWidget *parent)
    : QWidget(parent), m_lineWidth(lineWidth), m_lineColor(lineColor), m_backLineColor(backLineColor),
      m_showCompleteImage(showCompleteImage)
{
    // The geometry must be set before setUp(), because the layers take their centre and radius
    // from the widget's current size.
    setGeometry(frame);
    setUp();
}

ECLoopProgressView::ShapeLayer ECLoopProgressView::createShapeLayerWithStrokeColor(const QColor &color) const
{
    ShapeLayer layer;
    layer.frame = QRectF(QPointF(0, 0), QSizeF(size()));
    layer.center = QPointF(width() / 2.0, height() / 2.0);
    // A stroke is centred on its path, so the radius is pulled in by half the line width: a width
    // of 100 with a line of 10 gives 45, and the outer edge lands on 50.
    layer.radius = width() / 2.0 - m_lineWidth / 2.0;
    layer.lineWidth = m_lineWidth;
    layer.strokeColor = color;
    layer.strokeEnd = 1;
    return layer;
}

void ECLoopProgressView::setUp()
{
    m_colorLayer = createShapeLayerWithStrokeColor(m_lineColor);
    m_colorMaskLayer = createShapeLayerWithStrokeColor(m_lineColor);
    m_colorMaskLayer.lineWidth = m_lineWidth + 0.5;
    m_backMaskLayer = createShapeLayerWithStrokeColor(m_backLineColor);
}

void ECLoopProgressView::setPersentage(double persentage)
{
    // The stored value starts at −1, outside the clamped range, so a first value of 0 still passes
    // the equality check below and replaces the initial full ring.
    const double clamped = qBound(0.0, persentage, 1.0);
    if (clamped == m_persentage)
        return;
    m_persentage = clamped;
    m_colorMaskLayer.strokeEnd = clamped;
    // The drawn arc follows from where it is drawn now.
    if (m_strokeAnimation)
        m_strokeAnimation->stop();
    const int ms = PZAnimationClock::milliseconds(kStrokeSeconds);
    // With no duration, or while hidden, the arc jumps to its new end without an animation.
    if (ms <= 0 || !isVisible()) {
        m_shownStrokeEnd = clamped;
        update();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from the drawn position, not the previous target: stopped at 0.3 on the way to 0.8
    // and then set to 0.5, the arc runs from 0.3 to 0.5.
    animation->setStartValue(m_shownStrokeEnd);
    animation->setEndValue(clamped);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shownStrokeEnd = value.toDouble();
        update();
    });
    m_strokeAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECLoopProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(m_backMaskLayer.center.x() - m_backMaskLayer.radius,
                        m_backMaskLayer.center.y() - m_backMaskLayer.radius, 2 * m_backMaskLayer.radius,
                        2 * m_backMaskLayer.radius);
    // Only the ring shows: the view's own colour through the back mask is the track.
    QPen track(m_backLineColor, m_backMaskLayer.lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(track);
    painter.drawEllipse(circle);
    const double end = m_shownStrokeEnd;
    if (end <= 0)
        return;
    // The arc runs clockwise from 12 o'clock; Qt counts angles anticlockwise from 3 o'clock.
    QPen arc(m_lineColor, m_colorLayer.lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arc);
    // drawArc() counts in sixteenths of a degree: 90 * 16 is 12 o'clock, and an end of 0.25 spans
    // −1440, a quarter turn to 3 o'clock. A full share is drawn as a closed circle instead.
    if (end >= 1)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, 90 * 16, -int(end * 360 * 16));
}

#include "moc_ECLoopProgressView.cpp"
