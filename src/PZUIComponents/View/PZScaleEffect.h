#pragma once
// A view's scale transform and alpha: the widget and its children are drawn scaled by (sx, sy)
// about an anchor given as a share of the widget's size ((0.5, 0.5) its centre, (0.5, 0) its top
// edge's middle), at an opacity. Geometry and input stay where the widget is; only the drawing
// shrinks, stretches or fades.
// Owned by the widget it is set on (QWidget::setGraphicsEffect). GUI thread.

#include <QGraphicsEffect>
#include <QPointF>

class QWidget;

class PZScaleEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit PZScaleEffect(const QPointF &anchor = QPointF(0.5, 0.5), QObject *parent = nullptr);

    double scaleX() const { return m_sx; }
    double scaleY() const { return m_sy; }
    void setScale(double sx, double sy);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

    // The widget's scale effect, made and set on first use (replacing another effect).
    static PZScaleEffect *on(QWidget *widget, const QPointF &anchor = QPointF(0.5, 0.5));
    // Back to the identity: the widget is drawn as it is, without an effect.
    static void clear(QWidget *widget);

protected:
    void draw(QPainter *painter) override;

private:
    QPointF m_anchor;
    double m_sx = 1.0;
    double m_sy = 1.0;
    double m_opacity = 1.0;
};
