#pragma once
// Lines and borders of a given width in points, drawn the way a phone draws them: a line of
// half a point or less is the screen's thinnest line, one device pixel (at a device pixel ratio
// of 2 a half point, at 1 a whole pixel); a wider line keeps its width (1.5 stays 1.5, three
// device pixels at ratio 2). A style sheet cannot say this (its "0.5px" border is drawn a whole
// logical pixel, two device pixels at ratio 2), so every such line goes through here.
// Stateless helpers and one small line widget; GUI thread.

#include <QColor>
#include <QWidget>

class QPainter;

namespace QNLine {

// The width in logical pixels of a line of `points` on a device of pixel ratio `ratio`.
double width(double points, qreal ratio);
// The device pixels per logical pixel `painter` draws at.
double ratio(const QPainter &painter);
// The width for the device `painter` draws on.
double width(double points, const QPainter &painter);

// Fills the line `rect` (logical pixels, its thin side the line's width in points) with its thin
// side snapped to whole device pixels: a line at y 49.5, 0.5 high, takes the device row at 99 at
// ratio 2 and the pixel row 49 at ratio 1. A line is horizontal when it is wider than high.
void fill(QPainter &painter, const QRectF &rect, const QColor &color);

// Strokes a border of `points` just inside `outer`, its corners rounded by `radius` (0: square).
void strokeBorder(QPainter &painter, const QRectF &outer, double radius, double points, const QColor &color);

} // namespace QNLine

// A separator as a view: a line `points` thick in its colour along one edge of its bounds (the
// top edge of a view wider than high, the left edge otherwise, unless told). Give it at least
// one logical pixel across the line; the rest stays clear. Owned by its parent.
class QNLineView : public QWidget
{
    Q_OBJECT
public:
    explicit QNLineView(const QColor &color, QWidget *parent = nullptr, double points = 0.5);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double points() const { return m_points; }
    void setPoints(double points);
    // Qt::TopEdge, BottomEdge, LeftEdge or RightEdge; unset: top or left by the view's shape.
    void setEdge(Qt::Edge edge);
    // The line runs through the middle of the view instead of along an edge: a line centred on
    // a position between two logical pixels (a 1-point line under a 6-point dot) takes a view
    // one pixel wider than the line.
    void setCentred(bool centred);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    double m_points = 0.5;
    int m_edge = -1;
    bool m_centred = false;
};
