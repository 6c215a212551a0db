/*
 * Translates line models and geometry into scene curves, scene strokes and selection shapes.
 * Curves and fills are returned for the caller to order, while the baseline, ticks and y axis are
 * appended straight to the scene it passes in. Positions are taken as the last layout left them,
 * so the model must be laid out first.
 */
#include "QNWaveLayerManage.h"

#include "QNWalveColorHex.h"
#include "QNWaveBezierPathManage.h"
#include "QNWaveDataManage.h"
#include "QNWaveStyle.h"

platform::ChartWaveCurve QNWaveLayerManage::lineShapeLayer(const QPainterPath &path, const QNWaveLineModel &line)
{
    platform::ChartWaveCurve curve;
    curve.points = QNWaveBezierPathManage::flattened(path);
    curve.colour = line.pathColor();
    curve.width = QNWaveStyle::kCurveWidth;
    return curve;
}

platform::ChartWaveCurve QNWaveLayerManage::pathGradientColor(const QPainterPath &path, const QNWaveLineModel &line,
                                                              const QRectF &frame)
{
    platform::ChartWaveCurve fill;
    fill.points = QNWaveBezierPathManage::flattened(path);
    // A curve that flattens to nothing, such as that of a single point, is marked unfilled; its
    // left and right edges are then left alone, since there is no first or last point to read.
    fill.filled = !fill.points.isEmpty();
    if (fill.filled) {
        fill.fillLeft = fill.points.first().x() - QNWaveStyle::kFillOverhang;
        fill.fillRight = fill.points.last().x() + QNWaveStyle::kFillOverhang;
    }
    // The fill ends at the frame's bottom, which the chart view sets to its height less the room
    // for the bottom titles, so the tint stops at the baseline.
    fill.fillBottom = frame.bottom();
    const QNWaveGradientLayer gradient = gradientLayer(line, frame);
    fill.gradientTop = gradient.top;
    fill.gradientBottom = gradient.bottom;
    fill.gradientTopColour = gradient.topColour;
    fill.gradientBottomColour = gradient.bottomColour;
    return fill;
}

QNWaveShapeLayer QNWaveLayerManage::addCurveLayer(const QPainterPath &path, const QNWaveLineModel &line, double height)
{
    QNWaveShapeLayer region;
    // Works on a copy, so the caller's curve stays open and can still be stroked without the
    // fill's sides and bottom.
    region.path = path;
    QNWaveBezierPathManage::curveFill(region.path, line, height);
    region.fillColor = Qt::white;
    return region;
}

QNWaveGradientLayer QNWaveLayerManage::gradientLayer(const QNWaveLineModel &line, const QRectF &frame)
{
    QNWaveGradientLayer gradient;
    gradient.top = frame.top();
    gradient.bottom = frame.bottom();
    // A line without colour tints nothing: its fill stays white.
    if (line.pathColor().isValid()) {
        const QString hex = QNWalveColorHex::colorToHex(line.pathColor());
        // The alpha digits follow the colour digits in the text: 33 is 51 of 255, about 20
        // percent, and 0c is 12 of 255, about 5 percent.
        gradient.topColour = QNWalveColorHex::colorWithHexString(hex + QLatin1String(QNWaveStyle::kGradientTopAlpha));
        gradient.bottomColour = QNWalveColorHex::colorWithHexString(hex + QLatin1String(QNWaveStyle::kGradientBottomAlpha));
    }
    return gradient;
}

QList<double> QNWaveLayerManage::bottomShapeLayer(const QNCurveAttributeModel &model, platform::ChartWaveScene &scene,
                                                  const QList<int> &heiSepLineArray, double yAxialWidth)
{
    // A view 200 high with 20 for the titles has its baseline at 180.
    const double baselineY = model.maxYHeight() - model.bottomTitlesHeight();
    const QNWaveSepBeziers beziers = QNWaveBezierPathManage::sepBeziers(model, baselineY, heiSepLineArray, yAxialWidth);
    // The baseline and the ticks go in as two strokes because a stroke has a single width. This
    // relies on the baseline being the first of the lines.
    scene.strokes.append(oneSepLayer(QNWaveStyle::kBaselineWidth, beziers.lines.mid(0, 1)));
    if (beziers.lines.size() > 1)
        scene.strokes.append(oneSepLayer(QNWaveStyle::kTickWidth, beziers.lines.mid(1)));
    return beziers.tickXs;
}

void QNWaveLayerManage::yLineShapeLayer(const QNCurveAttributeModel &model, platform::ChartWaveScene &scene,
                                        double yAxialWidth)
{
    // The same x as the first tick, so the axis meets the baseline at its left end.
    const double x = 5 + yAxialWidth;
    scene.strokes.append(oneSepLayer(QNWaveStyle::kYAxisWidth,
                                     {QLineF(x, 0, x, model.maxYHeight() - model.bottomTitlesHeight())}));
}

platform::ChartWaveStroke QNWaveLayerManage::oneSepLayer(double width, const QList<QLineF> &sepBezier)
{
    platform::ChartWaveStroke stroke;
    stroke.segments = sepBezier;
    stroke.colour = QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kGridColour));
    stroke.width = width;
    return stroke;
}

QNWaveShapeLayer QNWaveLayerManage::selectArcLayer(const QNWavePointModel &pointModel, const QNWaveLineModel &line)
{
    QNWaveShapeLayer ring;
    // The white fill hides the curve and the marker line inside the ring, provided the ring is
    // painted after them.
    ring.path = QNWaveBezierPathManage::circleBeziers(pointModel.point());
    ring.strokeColor = line.pathColor();
    ring.fillColor = Qt::white;
    ring.lineWidth = QNWaveStyle::kRingWidth;
    return ring;
}

// The line model is not used: the marker has the same colour whichever line its point belongs to.
QNWaveShapeLayer QNWaveLayerManage::selectLineLayer(const QNWavePointModel &pointModel, const QNWaveLineModel &,
                                                    double maxY)
{
    QNWaveShapeLayer marker;
    const QLineF line = QNWaveBezierPathManage::selectLineBeziersPointModel(pointModel, maxY);
    marker.path.moveTo(line.p1());
    marker.path.lineTo(line.p2());
    marker.strokeColor = QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kMarkerColour));
    marker.fillColor = Qt::white;
    marker.lineWidth = QNWaveStyle::kMarkerWidth;
    return marker;
}

platform::ChartWaveStroke QNWaveLayerManage::drawSaverageLineY(double y, double maxX, double yAxialWidth)
{
    // The invalid colour selects the black default of the general overload.
    return drawSaverageLineY(y, maxX, yAxialWidth, QColor(), QNWaveStyle::kAverageWidth);
}

platform::ChartWaveStroke QNWaveLayerManage::drawContextDottedLineY(double y, double maxX, double yAxialWidth)
{
    return drawSaverageLineY(y, maxX, yAxialWidth, QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kGuideColour)),
                             QNWaveStyle::kGuideWidth);
}

platform::ChartWaveStroke QNWaveLayerManage::drawSaverageLineY(double y, double maxX, double yAxialWidth,
                                                               const QColor &strokeColor, double lineWidth)
{
    platform::ChartWaveStroke stroke;
    stroke.segments = {QNWaveBezierPathManage::drawSaverageLineY(y, maxX, yAxialWidth)};
    // An invalid colour falls back to black here, whereas an invalid line colour in a curve is
    // passed on as it is.
    stroke.colour = strokeColor.isValid() ? strokeColor : QColor(Qt::black);
    stroke.width = lineWidth == 0 ? QNWaveStyle::kAverageWidth : lineWidth;
    stroke.dashes = {QNWaveStyle::kDash, QNWaveStyle::kDash};
    return stroke;
}
