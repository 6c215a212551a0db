#pragma once
// The pieces of a wave chart's drawing, built from the geometry of QNWaveBezierPathManage:
// the parts of the scene the charts plugin draws (fills, curves, grid and dashed lines) and the
// shapes of a selection (marker line and rings) that the chart view paints over the surface.
// Colours come from the style's hexadecimal texts through QNWalveColorHex. Stateless; any
// thread.

#include "ChartsService.h"
#include "QNCurveAttributeModel.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>

// One shape of a selection: stroked in strokeColor (invalid: no stroke), filled in fillColor.
struct QNWaveShapeLayer
{
    QPainterPath path;
    QColor strokeColor;
    QColor fillColor;
    double lineWidth = 1;
};

// The vertical gradient of a fill: from topColour at y = top to bottomColour at y = bottom.
struct QNWaveGradientLayer
{
    double top = 0;
    double bottom = 0;
    QColor topColour;
    QColor bottomColour;
};

class QNWaveLayerManage
{
public:
    // The line's curve: its colour, 2 wide, no fill.
    static platform::ChartWaveCurve lineShapeLayer(const QPainterPath &path, const QNWaveLineModel &line);
    // The fill under the curve down to the frame's bottom, white under the line colour fading
    // from alpha 0x33 to 0x0c over the frame; the curve itself is not stroked.
    static platform::ChartWaveCurve pathGradientColor(const QPainterPath &path, const QNWaveLineModel &line,
                                                      const QRectF &frame);
    // The closed fill region (white-filled, round joins) down to `height`.
    static QNWaveShapeLayer addCurveLayer(const QPainterPath &path, const QNWaveLineModel &line, double height);
    // The two-colour vertical gradient over the frame.
    static QNWaveGradientLayer gradientLayer(const QNWaveLineModel &line, const QRectF &frame);
    // Adds the baseline and ticks to the scene; answers the ticks' x positions.
    static QList<double> bottomShapeLayer(const QNCurveAttributeModel &model, platform::ChartWaveScene &scene,
                                          const QList<int> &heiSepLineArray, double yAxialWidth);
    // Adds the y axis line to the scene.
    static void yLineShapeLayer(const QNCurveAttributeModel &model, platform::ChartWaveScene &scene, double yAxialWidth);
    // Grey segments of the given width.
    static platform::ChartWaveStroke oneSepLayer(double width, const QList<QLineF> &sepBezier);
    // The ring at a selected point: the line's colour, filled white.
    static QNWaveShapeLayer selectArcLayer(const QNWavePointModel &pointModel, const QNWaveLineModel &line);
    // The marker line from the point down to y.
    static QNWaveShapeLayer selectLineLayer(const QNWavePointModel &pointModel, const QNWaveLineModel &line, double maxY);
    // The average line: black, 2 wide, dashed.
    static platform::ChartWaveStroke drawSaverageLineY(double y, double maxX, double yAxialWidth);
    // A compact-mode guide line: thin, dotted.
    static platform::ChartWaveStroke drawContextDottedLineY(double y, double maxX, double yAxialWidth);
    // A dashed horizontal line (4 on, 4 off); black when no colour, 2 wide when 0.
    static platform::ChartWaveStroke drawSaverageLineY(double y, double maxX, double yAxialWidth,
                                                       const QColor &strokeColor, double lineWidth);

};
