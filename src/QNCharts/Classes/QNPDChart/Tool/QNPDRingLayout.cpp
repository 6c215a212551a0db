/*
 * Lays out a ring chart as a full track with coloured arcs over it. scene() takes the radii from
 * geometry() and the arcs from arcs(), which reads each text as a fraction of a whole turn. The
 * fractions are not scaled to their sum: what they leave open shows the track, and what goes
 * beyond a full turn is cut off.
 */
#include "QNPDRingLayout.h"

#include "QNString.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPdrPi = 3.14159265358979323846;
constexpr double kPdrTop = -kPdrPi / 2;
constexpr double kPdrTopAfterTurn = 3 * kPdrPi / 2;
} // namespace

QNPDRingLayout::Geometry QNPDRingLayout::geometry(const QRectF &rect, const QSizeF &viewSize)
{
    Geometry g;
    g.lineWidth = kLineWidth;
    g.ourLineRadius = double(std::min(float(rect.width()), float(rect.height()))) / 2;
    // The middle line of the band; scene() goes half a line width to either side of it for the
    // ring's edges.
    g.arcRadius = g.ourLineRadius - g.lineWidth / 2;
    g.insideCircleRadius = g.ourLineRadius - g.lineWidth;
    // A view too small for a centre gets an empty one rather than a negative size.
    const double d = std::max(0.0, (g.insideCircleRadius - g.lineWidth) * 2 + 10);
    // Centred in the view, not in rect, just as scene() centres its rings.
    g.centerFrame = QRectF((viewSize.width() - d) / 2, (viewSize.height() - d) / 2, d, d);
    return g;
}

float QNPDRingLayout::fraction(const QString &scal)
{
    const float f = float(QNString::leadingDoubleValue(scal));
    return std::isfinite(f) ? f : 0.0f;
}

QList<platform::ChartArc> QNPDRingLayout::arcs(const QStringList &scals, const QList<QColor> &colours)
{
    QList<platform::ChartArc> arcs;
    double start = kPdrTop;
    for (qsizetype i = 0; i < scals.size(); ++i) {
        const float f = fraction(scals.at(i));
        if (f <= 0)
            continue;
        // "0.25" and "0.5" run from -pi/2 to 0 and on to pi, leaving the last quarter to the
        // track. Another "0.5" would end at 2 pi and is cut to 3 pi/2.
        const double end = std::min(start + double(f) * 2 * kPdrPi, kPdrTopAfterTurn);
        if (end <= start)
            continue; // the circle is full already
        // Without colours the arcs stay transparent and the track shows through.
        QColor colour = Qt::transparent;
        // The position in the list picks the colour, so skipped entries still use up theirs.
        if (!colours.isEmpty())
            colour = i < colours.size() ? colours.at(i) : colours.last();
        arcs.append({start, end, colour});
        start = end;
    }
    return arcs;
}

platform::ChartPieScene QNPDRingLayout::scene(const QRectF &rect, const QSizeF &viewSize, const QStringList &scals,
                                              const QList<QColor> &colours, const QColor &trackColour,
                                              const QColor &background)
{
    platform::ChartPieScene scene;
    scene.background = background;
    const Geometry g = geometry(rect, viewSize);
    if (!(g.ourLineRadius > 0))
        return scene;

    platform::ChartRing track;
    track.centre = QPointF(viewSize.width() / 2, viewSize.height() / 2);
    track.innerRadius = std::max(0.0, g.arcRadius - g.lineWidth / 2);
    track.outerRadius = g.arcRadius + g.lineWidth / 2;
    // Copied before the track gets its arc, so the band shares centre and radii but starts empty.
    platform::ChartRing band = track;
    track.arcs.append({kPdrTop, kPdrTopAfterTurn, trackColour});
    band.arcs = arcs(scals, colours);
    scene.rings.append(track);
    // Drawn after the track, so the arcs cover it.
    if (!band.arcs.isEmpty())
        scene.rings.append(band);
    return scene;
}
