/*
 * Turns laid-out points into curves, fill regions, ticks and marker lines, keeping no state
 * between calls. The points need their positions before a curve is built, and a fill region
 * extends a curve that already ends at the line's last point. Ticks use the same spacing and
 * offset of 5 that the chart view inverts to find the touched position.
 */
#include "QNWaveBezierPathManage.h"

#include "QNWaveDataManage.h"
#include "QNWaveStyle.h"

#include <algorithm>
#include <cmath>

QPainterPath QNWaveBezierPathManage::lineBezier(const QNWaveLineModel &line)
{
    QPainterPath path;
    const QList<QNWavePointModelPtr> &points = line.pointArray();
    if (points.isEmpty())
        return path;
    path.moveTo(points.first()->point());
    // Each gap takes two quadratics that meet at its midpoint. From (0,100) to (40,60) the
    // midpoint is (20,80) and the controls are (10,100) and (30,60), so both halves have the same
    // slope where they join. A single point adds no segment.
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF p = points[i - 1]->point();
        const QPointF q = points[i]->point();
        const QPointF m = midPointBetweenPoint1(p, q);
        path.quadTo(controlPointBetweenPoint1(m, p), m);
        path.quadTo(controlPointBetweenPoint1(m, q), q);
    }
    return path;
}

QPointF QNWaveBezierPathManage::midPointBetweenPoint1(QPointF point1, QPointF point2)
{
    return QPointF((point1.x() + point2.x()) / 2, (point1.y() + point2.y()) / 2);
}

QPointF QNWaveBezierPathManage::controlPointBetweenPoint1(QPointF point1, QPointF point2)
{
    QPointF control = midPointBetweenPoint1(point1, point2);
    // Truncation can leave the control slightly off level: for heights 80.5 and 100 the midpoint
    // is 90.25, the difference 9.75 becomes 9, and the control lands at 99.25.
    const double difference = std::trunc(std::abs(point2.y() - control.y()));
    if (point1.y() < point2.y())
        control.ry() += difference;
    else if (point1.y() > point2.y())
        control.ry() -= difference;
    return control;
}

void QNWaveBezierPathManage::curveFill(QPainterPath &path, const QNWaveLineModel &line, double height)
{
    const QList<QNWavePointModelPtr> &points = line.pointArray();
    if (points.isEmpty())
        return;
    const QPointF first = points.first()->point();
    const QPointF last = points.last()->point();
    // Continues from the path's current end, so the curve must be in `path` already; closing then
    // returns to the curve's first point.
    path.lineTo(last.x() + QNWaveStyle::kFillOverhang, last.y());
    path.lineTo(last.x() + QNWaveStyle::kFillOverhang, height);
    path.lineTo(first.x() - QNWaveStyle::kFillOverhang, height);
    path.lineTo(first.x() - QNWaveStyle::kFillOverhang, first.y());
    path.closeSubpath();
}

QNWaveSepBeziers QNWaveBezierPathManage::sepBeziers(const QNCurveAttributeModel &model, double bottomBGMaxY,
                                                     const QList<int> &heiSepLineArray, double yAxialWidth)
{
    QNWaveSepBeziers result;
    result.lines.append(QLineF(yAxialWidth + 5, bottomBGMaxY, model.maxXWidth() - 5, bottomBGMaxY));
    const int count = QNWaveDataManage::allSepCount(model).value(0);
    for (int i = 0; i < count; ++i) {
        // With a spacing of 50 and no y axis width, position 2 is at x = 105. On a baseline at 200
        // a labelled tick runs from 191 to 201, a plain one from 196 to 201.
        const double x = double(i) * model.spaceWidth() + 5 + yAxialWidth;
        const double rise = heiSepLineArray.contains(i) ? QNWaveStyle::kLongTick : QNWaveStyle::kShortTick;
        result.lines.append(QLineF(x, bottomBGMaxY - rise, x, bottomBGMaxY + QNWaveStyle::kTickBelow));
        result.tickXs.append(x);
    }
    return result;
}

QPainterPath QNWaveBezierPathManage::circleBeziers(QPointF point)
{
    QPainterPath path;
    path.addEllipse(point, QNWaveStyle::kRingRadius, QNWaveStyle::kRingRadius);
    return path;
}

QLineF QNWaveBezierPathManage::selectLineBeziersPointModel(const QNWavePointModel &pointModel, double maxY)
{
    return QLineF(pointModel.point(), QPointF(pointModel.point().x(), maxY));
}

QLineF QNWaveBezierPathManage::drawSaverageLineY(double y, double maxX, double yAxialWidth)
{
    return QLineF(yAxialWidth + 5, y, maxX + 5, y);
}

QList<QPointF> QNWaveBezierPathManage::flattened(const QPainterPath &path)
{
    QList<QPointF> points;
    // A path holding only its starting move also counts as empty, so a line with one point gives
    // no polyline.
    if (path.isEmpty())
        return points;
    points.reserve(path.elementCount());
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo() || element.isLineTo()) {
            current = element;
            points.append(current);
            continue;
        }
        // A curve stored as cubic (control, control, end): quadratic segments come in this way.
        const QPointF c1 = element;
        const QPointF c2 = path.elementAt(i + 1);
        const QPointF end = path.elementAt(i + 2);
        // Steps over the second control and the end, which are stored as elements of their own;
        // the loop's increment then reaches the next segment.
        i += 2;
        const double chord = std::hypot(end.x() - current.x(), end.y() - current.y());
        // About one step per 3 units of chord: a chord of 20 gives 7 steps, one of 48 or more
        // stays at 16, and a zero chord still gets the one step that reaches its end.
        const int steps = std::clamp(int(std::ceil(chord / 3)), 1, 16);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            const double u = 1 - t;
            points.append(current * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t));
        }
        current = end;
    }
    return points;
}
