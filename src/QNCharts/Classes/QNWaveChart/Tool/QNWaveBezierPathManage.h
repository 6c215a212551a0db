#pragma once
// The geometry of a wave chart: each line's smoothed curve (quadratic segments that meet the
// data points level and turn through the midpoints), its fill region, the baseline with its
// ticks, the rings and the marker of a selection, the dashed horizontal lines. Coordinates are
// the chart view's. Stateless; any thread.

#include "QNCurveAttributeModel.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>

// The baseline and ticks: lines[0] the baseline, then one tick per x position, whose x are in
// tickXs.
struct QNWaveSepBeziers
{
    QList<QLineF> lines;
    QList<double> tickXs;
};

class QNWaveBezierPathManage
{
public:
    // Through every point of the line, left to right; empty for a line without points.
    static QPainterPath lineBezier(const QNWaveLineModel &line);
    static QPointF midPointBetweenPoint1(QPointF point1, QPointF point2);
    // The midpoint of the two, moved level with point2 (by the height difference, truncated).
    static QPointF controlPointBetweenPoint1(QPointF point1, QPointF point2);
    // Closes `path` (the line's curve) into the fill region down to `height`, reaching 2 beyond
    // the first and last point.
    static void curveFill(QPainterPath &path, const QNWaveLineModel &line, double height);
    // The baseline at bottomBGMaxY and a tick per x position of the model's grid; labelled
    // positions get the long tick.
    static QNWaveSepBeziers sepBeziers(const QNCurveAttributeModel &model, double bottomBGMaxY,
                                       const QList<int> &heiSepLineArray, double yAxialWidth);
    // A full circle of the ring radius around the point.
    static QPainterPath circleBeziers(QPointF point);
    // Straight down from the point to y.
    static QLineF selectLineBeziersPointModel(const QNWavePointModel &pointModel, double maxY);
    // At height y from x = yAxialWidth + 5 to x = maxX + 5.
    static QLineF drawSaverageLineY(double y, double maxX, double yAxialWidth);
    // The curve as a polyline fine enough to draw (a few pixels per step).
    static QList<QPointF> flattened(const QPainterPath &path);
};
