#pragma once
// A ring that shows a share: a track ring in one colour and, over it, an arc in a second colour
// from 12 o'clock clockwise to the share reached. The ring's geometry is fixed from the bounds
// at creation, as the layers it stands for were. GUI thread; owned by its parent.

#include <QColor>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>

class ECLoopProgressView : public QWidget
{
    Q_OBJECT
public:
    // A stroked full circle from −π/2 to 3π/2, clockwise, with round caps.
    struct ShapeLayer
    {
        QRectF frame;
        QPointF center;
        double radius = 0;
        double lineWidth = 0;
        QColor strokeColor;
        double strokeEnd = 1;
    };

    ECLoopProgressView(const QRect &frame, double lineWidth, const QColor &lineColor, const QColor &backLineColor,
                       bool showCompleteImage, QWidget *parent = nullptr);

    double lineWidth() const { return m_lineWidth; }
    QColor lineColor() const { return m_lineColor; }
    QColor backLineColor() const { return m_backLineColor; }
    bool showCompleteImage() const { return m_showCompleteImage; }

    // −1 until the first value; stored clamped to 0…1.
    double persentage() const { return m_persentage; }
    void setPersentage(double persentage);

    const ShapeLayer &colorLayer() const { return m_colorLayer; }
    const ShapeLayer &colorMaskLayer() const { return m_colorMaskLayer; }
    const ShapeLayer &backMaskLayer() const { return m_backMaskLayer; }
    // The stroke end as drawn: a new value is carried to over the layer's implicit animation
    // (kStrokeSeconds), while colorMaskLayer() holds the new value at once.
    double shownStrokeEnd() const { return m_shownStrokeEnd; }
    static constexpr double kStrokeSeconds = 0.25;

    ShapeLayer createShapeLayerWithStrokeColor(const QColor &color) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUp();

    double m_lineWidth = 0;
    QColor m_lineColor;
    QColor m_backLineColor;
    bool m_showCompleteImage = false;
    double m_persentage = -1;
    ShapeLayer m_colorLayer;
    ShapeLayer m_colorMaskLayer;
    ShapeLayer m_backMaskLayer;
    double m_shownStrokeEnd = 1;
    QPointer<QVariantAnimation> m_strokeAnimation;
};
