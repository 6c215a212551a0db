#pragma once
// The ring chart's arithmetic, apart from any widget: the ring's radii in a drawn rectangle, the
// arcs that each cover a fraction of the full circle one after the other clockwise from the top
// (cut at the top after one turn), and the frame of the centre view. Angles are radians with y
// growing downwards. Stateless; callable from any thread.

#include "ChartsService.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QNPDRingLayout
{
public:
    // The width of the ring and of every arc.
    static constexpr double kLineWidth = 10;

    struct Geometry
    {
        // Half of the shorter side of the drawn rectangle (compared in single precision).
        double ourLineRadius = 0;
        double lineWidth = 0;
        // The middle of the ring: its outer edge touches the shorter side.
        double arcRadius = 0;
        // ourLineRadius - lineWidth: the ring's inner edge.
        double insideCircleRadius = 0;
        // The centre view: diameter (insideCircleRadius - lineWidth) × 2 + 10, centred in the view.
        QRectF centerFrame;
    };
    static Geometry geometry(const QRectF &rect, const QSizeF &viewSize);

    // A fraction text read as a single-precision number; 0 for anything that is no finite number.
    static float fraction(const QString &scal);

    // The arcs of `scals`: entry i takes colour i of `colours` (the last one past the end, the
    // transparent colour when there are none); an entry of 0 or less draws nothing; each arc
    // starts where the last drawn one ended and ends no later than the top after one full turn.
    static QList<platform::ChartArc> arcs(const QStringList &scals, const QList<QColor> &colours);

    // The background, the full track ring, and over it the arcs, centred in the view.
    static platform::ChartPieScene scene(const QRectF &rect, const QSizeF &viewSize, const QStringList &scals,
                                         const QList<QColor> &colours, const QColor &trackColour,
                                         const QColor &background);
};
