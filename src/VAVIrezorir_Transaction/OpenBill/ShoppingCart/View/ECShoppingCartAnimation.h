#pragma once
// The two effects that confirm an add to the cart: a small picture flying on a parabola from
// the control that added the goods to the cart's badge, and a bounce of a view (out to a scale
// and back). Pure presentation: they read no cart data. Positions are taken once, at the call;
// the flying picture lives on the front page of the window until its flight ends. GUI thread.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QWidget;

class ECShoppingCartAnimation
{
public:
    // Flies `imageName` (of `imageSize`) from the centre of `startView` to 18 points above the
    // centre of `endView`, through the control point start + `topOffset`, in `duration` seconds;
    // then removes it and calls `completion`.
    static void parabolaAnimationWithStartView(QWidget *startView, QWidget *endView, const QPointF &topOffset,
                                               double duration, const QString &imageName, const QSizeF &imageSize,
                                               std::function<void()> completion);
    static QPointF convertToCenterWithRect(const QRectF &rect);
    // Grows `view` to `value` times its size and back, `repeatCount` times, in `duration` seconds
    // each way; the view ends at its own size.
    static void zoomAnimationToValue(QWidget *view, double value, double duration, int repeatCount);
    // Flights under way now (tests).
    static int flightsInProgress();
};
