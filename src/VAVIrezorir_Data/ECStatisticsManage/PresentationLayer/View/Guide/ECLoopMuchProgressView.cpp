/*
 * Draws a progress ring from two fractions: the stored target and the part drawn now.
 * setPersentage moves both at once, while setPer stores the target and lets an animation carry the
 * drawn part towards it, repainting on each step. paintEvent reads just the drawn part, so it
 * needs no knowledge of a running animation.
 */
#include "ECLoopMuchProgressView.h"

#include "ECStatisticsGuideStyle.h"
#include "PZAnimationClock.h"

#include <QConicalGradient>
#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

using namespace ECStatisticsGuideStyle;

ECLoopMuchProgressView::ECLoopMuchProgressView(QWidget *parent) : QWidget(parent)
{
}

QColor ECLoopMuchProgressView::startColor()
{
    return hex(ECStatisticsGuideStyle::kLoopProgressStart);
}

QColor ECLoopMuchProgressView::endColor()
{
    return accent();
}

QColor ECLoopMuchProgressView::backgroundColor()
{
    return track();
}

void ECLoopMuchProgressView::setPersentage(double persentage)
{
    // Stopped first, or its next step would overwrite m_drawn with a value on the old path.
    if (m_animation)
        m_animation->stop();
    m_persentage = std::clamp(persentage, 0.0, 1.0);
    m_drawn = m_persentage;
    update();
}

void ECLoopMuchProgressView::setPer(double persentage)
{
    if (m_animation)
        m_animation->stop();
    const double target = std::clamp(persentage, 0.0, 1.0);
    m_persentage = target;
    const int ms = PZAnimationClock::milliseconds(kPerSeconds);
    if (ms <= 0) {
        m_drawn = target;
        update();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(ms);
    // Starting from what is drawn avoids a jump: a call for 0.5 while 0.3 is drawn on the way to
    // 0.8 goes on from 0.3.
    animation->setStartValue(m_drawn);
    animation->setEndValue(target);
    // The ease-in timing curve: slow at the start, full speed at the end.
    QEasingCurve easeIn(QEasingCurve::BezierSpline);
    easeIn.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    animation->setEasingCurve(easeIn);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_drawn = value.toDouble();
        update();
    });
    m_animation = animation;
    // The animation deletes itself once it ends or is stopped; m_animation is a QPointer and turns
    // null with it.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QPointF ECLoopMuchProgressView::endPoint(const QRectF &ring, double p)
{
    // Single precision, as the bubble was always placed.
    const float angle = float((360.0 * p - 90.0) * M_PI / 180.0);
    // With a ring 230 wide r is 100; p = 0.25 gives angle 0, a point 100 right of the centre.
    const double r = ring.width() / 2.3;
    return {ring.center().x() + r * std::cos(angle), ring.center().y() + r * std::sin(angle)};
}

void ECLoopMuchProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius follows the width alone: 120 wide gives 50, leaving 10 at either side for the
    // pen's outer half.
    const double r = width() / 2.4;
    const QRectF ring(width() / 2.0 - r, height() / 2.0 - r, 2 * r, 2 * r);
    painter.setPen(QPen(backgroundColor(), lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(ring);
    if (m_drawn <= 0)
        return;
    // The colours run left to right across the widget, not along the arc.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, startColor());
    gradient.setColorAt(1, endColor());
    painter.setPen(QPen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles counter-clockwise from 3 o'clock in sixteenths of a degree.
    painter.drawArc(ring, 90 * 16, -int(std::lround(m_drawn * 360 * 16)));
}

#include "moc_ECLoopMuchProgressView.cpp"
