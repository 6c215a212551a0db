#include "ECShoppingCartAnimation.h"

#include "PZAnimationClock.h"
#include "QNImageAsset.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>
#include <QWidget>

namespace {

int &ecCartFlights()
{
    static int flights = 0;
    return flights;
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
        dot->move(start.toPoint());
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
        QObject::connect(flight, &QVariantAnimation::valueChanged, dot, [dot, path](const QVariant &value) {
            if (dot)
                dot->move(path.pointAtPercent(qBound(0.0, value.toDouble(), 1.0)).toPoint());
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
    // A bounce that starts while another runs on the same view must scale from the view's own
    // size, not from the grown size of the moment, or the view would end up enlarged.
    const QVariant kept = view->property("ecZoomRestGeometry");
    const QRect rest = kept.isValid() ? kept.toRect() : view->geometry();
    view->setProperty("ecZoomRestGeometry", rest);
    view->setProperty("ecZoomsRunning", view->property("ecZoomsRunning").toInt() + 1);
    const QSizeF grown = QSizeF(rest.size()) * value;
    const QRect out(QPoint(int(rest.center().x() - grown.width() / 2), int(rest.center().y() - grown.height() / 2)),
                    grown.toSize());
    auto *zoom = new QPropertyAnimation(view, "geometry", view);
    zoom->setDuration(2 * ms);
    zoom->setStartValue(rest);
    zoom->setKeyValueAt(0.5, out);
    zoom->setEndValue(rest);
    zoom->setEasingCurve(QEasingCurve::InOutQuad);
    zoom->setLoopCount(qMax(1, repeatCount));
    QPointer<QWidget> guard(view);
    QObject::connect(zoom, &QAbstractAnimation::finished, view, [guard, rest] {
        if (!guard)
            return;
        const int running = guard->property("ecZoomsRunning").toInt() - 1;
        guard->setProperty("ecZoomsRunning", running > 0 ? QVariant(running) : QVariant());
        if (running <= 0)
            guard->setProperty("ecZoomRestGeometry", QVariant());
        guard->setGeometry(rest);
    });
    zoom->start(QAbstractAnimation::DeleteWhenStopped);
}
