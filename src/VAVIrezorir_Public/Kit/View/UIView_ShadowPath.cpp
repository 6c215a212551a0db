/*
 * Casts shadows either as a separate painted widget beside the view or as a graphics effect on the
 * view itself. Both path functions build an outline in the view's own coordinates, drop the view's
 * graphics effect and hand the outline to ecShadowReplace, which swaps the view's earlier layer
 * for a new one. From then on the layer runs by itself: an event filter on the view calls
 * follow(), which recomputes the layer's frame and the offset that paintEvent uses to map the
 * outline. The view needs a parent widget for this, because the layer is its sibling.
 */
#include "UIView_ShadowPath.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr const char *kECShadowName = "ECShadowLayer";

// Draws a soft shadow of an outline (in the view's coordinates) right below the view.
class ECShadowLayerView : public QWidget
{
public:
    // Opacity is clamped to 0..1 and a negative blur becomes 0, so the alpha and ring arithmetic
    // in paintEvent stays in range. The view must already have a parent, which ecShadowReplace
    // checks first.
    ECShadowLayerView(QWidget *view, const QPainterPath &outline, const QColor &color, double opacity, double blur)
        : QWidget(view->parentWidget()), m_view(view), m_outline(outline), m_color(color),
          m_opacity(std::clamp(opacity, 0.0, 1.0)), m_blur(std::max(0.0, blur))
    {
        setObjectName(QLatin1String(kECShadowName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        view->installEventFilter(this);
        // The shadow goes with its view.
        connect(view, &QObject::destroyed, this, &QObject::deleteLater);
        follow();
    }

    QPainterPath outline() const { return m_outline; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                follow();
                break;
            default:
                break;
            }
        }
        // Returning false lets the event go on to the view; the layer only watches.
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(m_offset);
        // A blur as rings fading outwards, the outline itself at full shadow strength.
        const int steps = std::max(1, int(std::ceil(m_blur)));
        // Widest ring first. For an opaque colour, opacity 1 and blur 4 there are 4 rings: i = 4
        // has alpha (1 - 4/5) / 4 = 0.05 and pen width 8, i = 1 has alpha 0.2 and width 2. A pen
        // is centred on the outline, so width 8 reaches 4 outwards, exactly the blur.
        for (int i = steps; i >= 1; --i) {
            QColor ring = m_color;
            ring.setAlphaF(float(m_color.alphaF() * m_opacity * (1.0 - double(i) / (steps + 1)) / steps));
            QPen pen(ring, 2.0 * i * m_blur / steps);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(m_outline, pen);
        }
        QColor fill = m_color;
        fill.setAlphaF(float(m_color.alphaF() * m_opacity));
        painter.fillPath(m_outline, fill);
    }

private:
    void follow()
    {
        if (!m_view || !parentWidget())
            return;
        // The margin equals the reach of the widest ring, so the fade is not clipped at the
        // layer's edge.
        const QRectF area = m_outline.boundingRect().adjusted(-m_blur, -m_blur, m_blur, m_blur);
        const QRect frame = area.translated(m_view->pos()).toAlignedRect();
        // toAlignedRect rounds outwards to whole pixels, and the offset makes up for it. With the
        // view at x = 10, an outline starting at 0 and blur 2.5, the area starts at 7.5, the frame
        // at 7, and the offset is 3.
        m_offset = QPointF(m_view->pos()) - QPointF(frame.topLeft());
        setGeometry(frame);
        setVisible(m_view->isVisible());
        // stackUnder works among siblings only, which holds because the layer was created in the
        // view's parent.
        stackUnder(m_view);
        update();
    }

    QPointer<QWidget> m_view;
    QPainterPath m_outline;
    QColor m_color;
    double m_opacity;
    double m_blur;
    QPointF m_offset;
};

// A view carries one shadow: a new one replaces the old.
ECShadowLayerView *ecShadowReplace(QWidget *view, const QPainterPath &outline, const QColor &color, double opacity,
                                   double blur)
{
    if (!view->parentWidget())
        return nullptr;
    // The class declares no Q_OBJECT, so the type test works with QWidget's meta-object; the
    // object name is what singles out the shadow layers.
    const auto old = view->parentWidget()->findChildren<ECShadowLayerView *>(QLatin1String(kECShadowName),
                                                                            Qt::FindDirectChildrenOnly);
    for (ECShadowLayerView *shadow : old) {
        // Views with the same parent keep their layers side by side there, so the owner recorded
        // in the property decides which one goes.
        if (shadow->property("ec_shadowOf").value<QObject *>() == view)
            delete shadow;
    }
    auto *shadow = new ECShadowLayerView(view, outline, color, opacity, blur);
    shadow->setProperty("ec_shadowOf", QVariant::fromValue<QObject *>(view));
    return shadow;
}
} // namespace

QPainterPath UIView_ShadowPath::shadowPathWith(QWidget *view, const QColor &shadowColor, double shadowOpacity,
                                               double shadowRadius, ECShadowSides shadowSide, double shadowPathWidth)
{
    if (!view)
        return {};
    QRectF rect(0, 0, view->width(), view->height());
    // setX moves the left edge and keeps the right one, so the rectangle widens. Width 100 with
    // spread 5 on the left gives x = -5 and width 105; adding the right side gives width 110,
    // ending at 105.
    if (shadowSide.testFlag(ECShadowSide::Left)) {
        rect.setX(rect.x() - shadowPathWidth);
    }
    if (shadowSide.testFlag(ECShadowSide::Top)) {
        rect.setY(rect.y() - shadowPathWidth);
    }
    if (shadowSide.testFlag(ECShadowSide::Bottom))
        rect.setHeight(rect.height() + shadowPathWidth);
    if (shadowSide.testFlag(ECShadowSide::Right))
        rect.setWidth(rect.width() + shadowPathWidth);
    QPainterPath path;
    path.addRect(rect);
    // Removes and deletes an effect set by setLayerShadow, so the two kinds of shadow do not add
    // up.
    view->setGraphicsEffect(nullptr);
    ecShadowReplace(view, path, shadowColor, shadowOpacity, shadowRadius);
    return path;
}

QWidget *UIView_ShadowPath::shadowCornerPathWith(QWidget *view, const QColor &shadowColor, double shadowOpacity,
                                                 double shadowRadius, ECShadowSides shadowSide, double shadowPathWidth)
{
    if (!view)
        return nullptr;
    // An unset property converts to 0, which leaves arcs of the spread alone.
    const double corner = std::max(0.0, view->property("ec_cornerRadius").toDouble());
    const double w = view->width();
    const double h = view->height();
    const double s = shadowPathWidth;
    const double r = corner + s;
    const auto side = [shadowSide](ECShadowSide wanted) { return shadowSide.testFlag(wanted); };
    // A corner reaches out (an arc of corner + spread) when one of its two sides is chosen.
    const bool topLeft = side(ECShadowSide::Top) || side(ECShadowSide::Left);
    const bool topRight = side(ECShadowSide::Top) || side(ECShadowSide::Right);
    const bool bottomRight = side(ECShadowSide::Bottom) || side(ECShadowSide::Right);
    const bool bottomLeft = side(ECShadowSide::Bottom) || side(ECShadowSide::Left);
    const double left = side(ECShadowSide::Left) ? -s : 0;
    const double top = side(ECShadowSide::Top) ? -s : 0;
    const double right = side(ECShadowSide::Right) ? w + s : w;
    const double bottom = side(ECShadowSide::Bottom) ? h + s : h;
    QPainterPath path;
    // The outline runs clockwise from the end of the top-left arc. For a 100 x 40 view with corner
    // 8, spread 4 and only Top chosen, r is 12: it starts at (12, -4), the first arc ends at (100,
    // 8), the bottom corners stay square, and the last arc leads from (0, 8) back to the start.
    path.moveTo(topLeft ? QPointF(left + r, top) : QPointF(left, top));
    if (topRight) {
        path.lineTo(right - r, top);
        // Qt counts angles counter-clockwise from three o'clock, so 90 with a sweep of -90 turns
        // clockwise from the top to the right side.
        path.arcTo(QRectF(right - 2 * r, top, 2 * r, 2 * r), 90, -90);
    } else {
        path.lineTo(right, top);
    }
    if (bottomRight) {
        path.lineTo(right, bottom - r);
        path.arcTo(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 0, -90);
    } else {
        path.lineTo(right, bottom);
    }
    if (bottomLeft) {
        path.lineTo(left + r, bottom);
        path.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 270, -90);
    } else {
        path.lineTo(left, bottom);
    }
    if (topLeft) {
        path.lineTo(left, top + r);
        path.arcTo(QRectF(left, top, 2 * r, 2 * r), 180, -90);
    }
    path.closeSubpath();
    view->setGraphicsEffect(nullptr);
    // Null when the view has no parent, since no layer can be made then.
    return ecShadowReplace(view, path, shadowColor, shadowOpacity, shadowRadius);
}

void UIView_ShadowPath::setLayerShadow(QWidget *view, const QColor &color, const QPointF &offset, double radius,
                                       double opacity)
{
    if (!view)
        return;
    auto *effect = new QGraphicsDropShadowEffect(view);
    QColor shadow = color;
    // The colour's own alpha is scaled, not replaced: alpha 0.5 with opacity 0.5 gives 0.25.
    shadow.setAlphaF(float(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    effect->setColor(shadow);
    effect->setOffset(offset);
    effect->setBlurRadius(radius);
    // The widget takes ownership of the effect and deletes the one it had before.
    view->setGraphicsEffect(effect);
}
