#include "ECShoppingCartAnimation.h"

#include "PZAnimationClock.h"
#include "QNImageAsset.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QPainter>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace {

int &ecCartFlights()
{
    static int flights = 0;
    return flights;
}

// Draws its widget, contents included, scaled about the widget's centre: the view's geometry
// and layout stay as they are while it bounces.
class ECCartScaleEffect : public QGraphicsEffect
{
public:
    explicit ECCartScaleEffect(QObject *parent = nullptr) : QGraphicsEffect(parent) {}
    double scale() const { return m_scale; }
    void setScale(double scale)
    {
        if (qFuzzyCompare(scale, m_scale))
            return;
        m_scale = scale;
        updateBoundingRect();
        update();
    }
    int bounces = 0; // the bounces running on this view

protected:
    QRectF boundingRectFor(const QRectF &rect) const override
    {
        const QSizeF grown = rect.size() * std::max(1.0, m_scale);
        return QRectF(rect.center() - QPointF(grown.width() / 2, grown.height() / 2), grown);
    }
    void draw(QPainter *painter) override
    {
        if (qFuzzyCompare(m_scale, 1.0)) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        const QRectF from(offset, QSizeF(source.size()) / source.devicePixelRatio());
        const QPointF centre = from.center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->scale(m_scale, m_scale);
        painter->translate(-centre);
        painter->drawPixmap(from.topLeft(), source);
        painter->restore();
    }

private:
    double m_scale = 1.0;
};

// The scale at `t` (0 to 1) of one bounce to `value`: the first half goes out, the second back.
double ecCartBounceScale(double t, double value, const QEasingCurve &leg)
{
    t = qBound(0.0, t, 1.0);
    if (t < 0.5)
        return 1.0 + (value - 1.0) * leg.valueForProgress(t * 2);
    return value - (value - 1.0) * leg.valueForProgress(t * 2 - 1);
}

QRectF ecCartWindowRect(QWidget *view, QWidget *window)
{
    if (!view || !window)
        return QRectF();
    return QRectF(view->mapTo(window, QPoint(0, 0)), QSizeF(view->size()));
}

} // namespace

QPointF ECShoppingCartAnimation::convertToCenterWithRect(const QRectF &rect)
{
    return QPointF(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
}

int ECShoppingCartAnimation::flightsInProgress()
{
    return ecCartFlights();
}

void ECShoppingCartAnimation::parabolaAnimationWithStartView(QWidget *startView, QWidget *endView,
                                                             const QPointF &topOffset, double duration,
                                                             const QString &imageName, const QSizeF &imageSize,
                                                             std::function<void()> completion)
{
    QWidget *window = startView ? startView->window() : (endView ? endView->window() : nullptr);
    const QPointF start = convertToCenterWithRect(ecCartWindowRect(startView, window));
    const QPointF end = convertToCenterWithRect(ecCartWindowRect(endView, window));
    QPainterPath path(start);
    path.quadTo(start + topOffset, QPointF(end.x(), end.y() - 18));

    QPointer<QLabel> dot;
    if (window) {
        dot = new QLabel(window);
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        dot->resize(imageSize.toSize());
        dot->setScaledContents(true);
        dot->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(imageName)));
        // The picture travels by its centre.
        dot->move((start - QPointF(imageSize.width() / 2, imageSize.height() / 2)).toPoint());
        dot->show();
        dot->raise();
    }
    ++ecCartFlights();
    auto finish = [dot, completion] {
        --ecCartFlights();
        if (dot)
            dot->deleteLater();
        if (completion)
            completion();
    };
    const int ms = PZAnimationClock::milliseconds(duration);
    if (dot && ms > 0) {
        auto *flight = new QVariantAnimation(dot);
        flight->setStartValue(0.0);
        flight->setEndValue(1.0);
        flight->setDuration(ms);
        // A keyframe flight of default timing: paced evenly along its path.
        flight->setEasingCurve(QEasingCurve::Linear);
        const QPointF half(imageSize.width() / 2, imageSize.height() / 2);
        QObject::connect(flight, &QVariantAnimation::valueChanged, dot, [dot, path, half](const QVariant &value) {
            if (dot)
                dot->move((path.pointAtPercent(qBound(0.0, value.toDouble(), 1.0)) - half).toPoint());
        });
        flight->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // The end is timed on its own: the completion runs once, also when the views went away.
    PZAnimationClock::after(duration, QCoreApplication::instance(), finish);
}

void ECShoppingCartAnimation::zoomAnimationToValue(QWidget *view, double value, double duration, int repeatCount)
{
    if (!view)
        return;
    const int ms = PZAnimationClock::milliseconds(duration);
    if (ms <= 0)
        return;
    // The view's drawing scales, its contents with it; a view with an effect of its own keeps it.
    auto *effect = dynamic_cast<ECCartScaleEffect *>(view->graphicsEffect());
    if (!effect) {
        if (view->graphicsEffect())
            return;
        effect = new ECCartScaleEffect;
        view->setGraphicsEffect(effect);
    }
    ++effect->bounces;
    // Out to the value and back to 1, each leg eased in and out on its own.
    const QEasingCurve leg = PZAnimationClock::easeInOut();
    auto *zoom = new QVariantAnimation(effect);
    zoom->setStartValue(0.0);
    zoom->setEndValue(1.0);
    zoom->setDuration(2 * ms);
    zoom->setLoopCount(qMax(1, repeatCount));
    // The driver runs evenly; each leg eases on its own (ecCartBounceScale).
    zoom->setEasingCurve(QEasingCurve::Linear);
    QPointer<ECCartScaleEffect> guard(effect);
    QObject::connect(zoom, &QVariantAnimation::valueChanged, effect, [guard, value, leg](const QVariant &at) {
        if (guard)
            guard->setScale(ecCartBounceScale(at.toDouble(), value, leg));
    });
    QPointer<QWidget> owner(view);
    QObject::connect(zoom, &QAbstractAnimation::finished, effect, [guard, owner] {
        if (!guard || --guard->bounces > 0)
            return;
        guard->setScale(1.0);
        // Taken off after this signal: removing the effect deletes it and this animation.
        QMetaObject::invokeMethod(
            owner ? static_cast<QObject *>(owner) : QCoreApplication::instance(),
            [guard, owner] {
                if (guard && owner && owner->graphicsEffect() == guard && guard->bounces <= 0)
                    owner->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
    zoom->start(QAbstractAnimation::DeleteWhenStopped);
}

double ECShoppingCartAnimation::bounceScaleOf(const QWidget *view)
{
    auto *effect = view ? dynamic_cast<ECCartScaleEffect *>(view->graphicsEffect()) : nullptr;
    return effect ? effect->scale() : 1.0;
}
