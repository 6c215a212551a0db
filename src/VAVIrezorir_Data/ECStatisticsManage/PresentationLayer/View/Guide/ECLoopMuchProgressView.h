#pragma once
// The guide header's completion ring: a track ring and, over it from 12 o'clock clockwise, a
// gradient arc with round ends covering `persentage` of the turn (0 nothing, 1 the full ring).
// GUI thread; owned by its parent.

#include <QColor>
#include <QPointF>
#include <QWidget>

class ECLoopMuchProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ECLoopMuchProgressView(QWidget *parent = nullptr);

    static QColor startColor();
    static QColor endColor();
    static QColor backgroundColor();
    static constexpr double lineWidth = 5;

    double persentage() const { return m_persentage; }
    void setPersentage(double persentage);
    // The same; the ring draws the new arc on its next pass.
    void setPer(double persentage) { setPersentage(persentage); }

    // Where a bubble riding on the end of an arc of fraction p sits on a ring of this size:
    // radius width / 2.3 around the centre, the angle 360·p − 90 degrees.
    static QPointF endPoint(const QRectF &ring, double p);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_persentage = 0;
};
