#pragma once
// The guide header's completion ring: a track ring and, over it from 12 o'clock clockwise, a
// gradient arc with round ends covering `persentage` of the turn (0 nothing, 1 the full ring).
// GUI thread; owned by its parent.

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QVariantAnimation>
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
    // At once (a running setPer animation stops).
    void setPersentage(double persentage);
    // Stores the fraction at once and draws the arc growing (or shrinking) to it over 1.5 s,
    // easing in.
    void setPer(double persentage);
    static constexpr double kPerSeconds = 1.5;
    // The arc as drawn now: persentage() once an animation has ended.
    double drawnPersentage() const { return m_drawn; }
    // The running animation, or null.
    QVariantAnimation *perAnimation() const { return m_animation; }

    // Where a bubble riding on the end of an arc of fraction p sits on a ring of this size:
    // radius width / 2.3 around the centre, the angle 360·p − 90 degrees.
    static QPointF endPoint(const QRectF &ring, double p);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_persentage = 0;
    double m_drawn = 0;
    QPointer<QVariantAnimation> m_animation;
};
