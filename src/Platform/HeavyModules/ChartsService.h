#pragma once
// The chart drawing as the app sees it. It lives in a plugin (qn_charts_plugin) that
// HeavyModules loads when the first chart is made, so the first scene pays nothing for it; the
// charts module's views are the only callers. A scene is fully laid out by the caller (positions
// in the surface's own pixels, angles, colours): the plugin only draws it, once per scene, and a
// repaint copies that drawing. GUI thread.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtPlugin>

#include <memory>

class QWidget;

namespace platform {

// One arc of a ring. Angles in radians, y growing downwards: 0 points right, -pi/2 to the top,
// growing angles turn clockwise; an arc runs from startAngle to endAngle (endAngle > startAngle).
struct ChartArc
{
    double startAngle = 0;
    double endAngle = 0;
    QColor colour;
};

// A ring (band) around a centre: the band runs from innerRadius out to outerRadius. Arcs may
// leave gaps: nothing is drawn there, so what lies below shows.
struct ChartRing
{
    QPointF centre;
    double innerRadius = 0;
    double outerRadius = 0;
    QList<ChartArc> arcs;
};

// Rings drawn in order over the background: later rings cover earlier ones.
struct ChartPieScene
{
    QColor background = Qt::transparent;
    QList<ChartRing> rings;
};

class ChartPieSurface
{
public:
    virtual ~ChartPieSurface() = default;
    // The drawing widget, a child of the parent it was made for, sized by its owner.
    virtual QWidget *widget() const = 0;
    virtual void setScene(const ChartPieScene &scene) = 0;
};

// ---- The wave chart. Everything is laid out by the charts module: coordinates are the
// surface's own pixels (x to the right, y downwards, origin at the widget's top-left), colours
// carry their alpha, and an invalid colour means "not drawn".

// One line of the chart: the smoothed curve, already flattened into a polyline, and the fill
// under it. The fill covers the region from the curve down to fillBottom, widened to fillLeft
// and fillRight at the curve's end heights: opaque white, tinted by a vertical gradient that
// runs from gradientTopColour at y = gradientTop to gradientBottomColour at y = gradientBottom
// (colours with their alpha; invalid: no tint). A curve whose colour is invalid is not stroked.
struct ChartWaveCurve
{
    QList<QPointF> points;
    QColor colour;
    double width = 2;
    bool filled = false;
    double fillLeft = 0;
    double fillRight = 0;
    double fillBottom = 0;
    double gradientTop = 0;
    double gradientBottom = 0;
    QColor gradientTopColour;
    QColor gradientBottomColour;
};

// Straight strokes over the plot: the average line, guide lines, baseline, ticks, y axis.
// dashes: on/off lengths in pixels (empty: solid). Caps and joins are round when dashed, flat
// otherwise.
struct ChartWaveStroke
{
    QList<QLineF> segments;
    QColor colour;
    double width = 1;
    QList<qreal> dashes;
};

// The whole drawing. Every fill lies under every curve (fills in order, later ones covering
// earlier ones), curves in order, then the strokes in order. plotRect is the band the values
// span (maximum at its top, zero at its bottom), for a surface that shows value axes.
struct ChartWaveScene
{
    QSizeF size;
    QRectF plotRect;
    double maxValue = 1;
    QList<ChartWaveCurve> curves;
    QList<ChartWaveStroke> strokes;
};

class ChartWaveSurface
{
public:
    virtual ~ChartWaveSurface() = default;
    virtual QWidget *widget() const = 0;
    // A scene equal to the one shown keeps the drawing as it is.
    virtual void setScene(const ChartWaveScene &scene) = 0;
    // How often the surface has drawn a scene's curves (not counting the copies of that drawing
    // a repaint makes): a touch's marker moving over the chart leaves it unchanged.
    virtual int sceneDraws() const = 0;
};

class ChartsService
{
public:
    virtual ~ChartsService() = default;
    virtual std::unique_ptr<ChartPieSurface> createPieSurface(QWidget *parent) = 0;
    virtual std::unique_ptr<ChartWaveSurface> createWaveSurface(QWidget *parent) = 0;
};

} // namespace platform

#define QN_CHARTS_SERVICE_IID "qn.platform.ChartsService/1.0"
Q_DECLARE_INTERFACE(platform::ChartsService, QN_CHARTS_SERVICE_IID)
