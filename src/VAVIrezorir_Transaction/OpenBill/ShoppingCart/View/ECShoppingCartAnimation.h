#pragma once
// The two effects that confirm an add to the cart: a small picture flying on a parabola from
// the control that added the goods to the cart's badge (by its centre), and a bounce of a view
// (its drawing out to a scale and back). Pure presentation: they read no cart data. Positions are taken once, at the call;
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
    // Draws `view`, contents included, scaled about its centre out to `value` and back, each
    // leg `duration` seconds eased in and out, `repeatCount` times; its geometry never changes
    // and it ends at scale 1.
    static void zoomAnimationToValue(QWidget *view, double value, double duration, int repeatCount);
    // The scale `view` is drawn at now (1 when no bounce runs; tests).
    static double bounceScaleOf(const QWidget *view);
    // Flights under way now (tests).
    static int flightsInProgress();
};
