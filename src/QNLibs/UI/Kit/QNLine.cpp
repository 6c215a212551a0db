/*
 * Works out how thick a line is on the device being painted and draws it there. Both drawing
 * helpers take their thickness from the width functions, which are fed the ratio read from the
 * painter, so the same call suits a screen and a scaled picture. The view holds only a colour, a
 * thickness and a placement, and its paint event turns them into a single fill.
 */
#include "QNLine.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace QNLine {

// Points of 0 or less also come back as one device pixel, so a caller that wants nothing drawn
// must test for that first.
double width(double points, qreal ratio)
{
    const double r = std::max<double>(ratio, 1.0);
    // The thinnest line is one device pixel at any ratio; anything wider keeps its points.
    return points <= 0.5 ? 1.0 / r : points;
}

double ratio(const QPainter &painter)
{
    // A widget drawn into a picture of another ratio (a grab, a kept drawing) keeps its own ratio
    // as its device; the painter's device transform carries the picture's.
    const QPaintDevice *device = painter.device();
    const QTransform t = painter.deviceTransform();
    // The root of the determinant gives the scale whatever the rotation: scaled by 2 and turned by
    // 90 degrees, m11 and m22 are 0 but the result is still 2.
    const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return std::max({1.0, device ? double(device->devicePixelRatioF()) : 1.0, scale});
}

double width(double points, const QPainter &painter) { return width(points, ratio(painter)); }

namespace {
// The device pixel a logical position falls in, back in logical pixels. A tiny nudge keeps a
// position computed as 0.9999… in its pixel.
double snapDown(double logical, double ratio) { return std::floor(logical * ratio + 1e-6) / ratio; }
} // namespace

void fill(QPainter &painter, const QRectF &rect, const QColor &color)
{
    if (rect.width() <= 0 || rect.height() <= 0 || !color.isValid())
        return;
    const double r = ratio(painter);
    QRectF line = rect;
    // Only the thin side is moved and resized. At ratio 2 a line at y 10.3 starts at 10.0, since
    // 20.6 falls in device row 20.
    if (rect.width() >= rect.height()) {
        line.setTop(snapDown(rect.top(), r));
        line.setHeight(width(rect.height(), r));
    } else {
        line.setLeft(snapDown(rect.left(), r));
        line.setWidth(width(rect.width(), r));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(line, color);
    painter.restore();
}

void strokeBorder(QPainter &painter, const QRectF &outer, double radius, double points, const QColor &color)
{
    if (points <= 0 || !color.isValid() || outer.isEmpty())
        return;
    const double w = width(points, painter);
    // The pen straddles its path, so the path lies half a pen inside and the stroke ends at the
    // outer edge. The radius shrinks alike: 8 with a 1-point pen becomes 7.5.
    const QRectF path = outer.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(color, w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double r = std::max(0.0, radius - w / 2);
    if (r > 0)
        painter.drawRoundedRect(path, r, r);
    else
        painter.drawRect(path);
    painter.restore();
}

} // namespace QNLine

QNLineView::QNLineView(const QColor &color, QWidget *parent, double points)
    : QWidget(parent)
    , m_color(color)
    , m_points(points)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QNLineView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QNLineView::setPoints(double points)
{
    m_points = points;
    update();
}

void QNLineView::setEdge(Qt::Edge edge)
{
    m_edge = int(edge);
    update();
}

void QNLineView::setCentred(bool centred)
{
    m_centred = centred;
    update();
}

void QNLineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Qt::Edge edge = m_edge >= 0 ? Qt::Edge(m_edge) : (width() >= height() ? Qt::TopEdge : Qt::LeftEdge);
    // The drawn thickness is used here only to place the line; fill is given m_points and widens
    // it itself. In a view 1 high, a 0.5-point bottom line starts at 0.5 at ratio 2 and at 0 at
    // ratio 1.
    const double w = QNLine::width(m_points, painter);
    if (m_centred) {
        if (edge == Qt::TopEdge || edge == Qt::BottomEdge)
            QNLine::fill(painter, QRectF(0, (height() - w) / 2, width(), m_points), m_color);
        else
            QNLine::fill(painter, QRectF((width() - w) / 2, 0, m_points, height()), m_color);
        return;
    }
    switch (edge) {
    case Qt::TopEdge:
        QNLine::fill(painter, QRectF(0, 0, width(), m_points), m_color);
        break;
    case Qt::BottomEdge:
        QNLine::fill(painter, QRectF(0, height() - w, width(), m_points), m_color);
        break;
    case Qt::LeftEdge:
        QNLine::fill(painter, QRectF(0, 0, m_points, height()), m_color);
        break;
    case Qt::RightEdge:
        QNLine::fill(painter, QRectF(width() - w, 0, m_points, height()), m_color);
        break;
    }
}

#include "moc_QNLine.cpp"
