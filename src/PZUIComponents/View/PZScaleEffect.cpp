/*
 * Paints a widget's own rendering through a scaled and faded painter. Callers obtain the effect
 * from on(), adjust it with setScale and setOpacity, which request a repaint when a value differs,
 * and drop it with clear(); draw() reads the stored values at each repaint.
 */
#include "PZScaleEffect.h"

#include <QPainter>
#include <QWidget>

PZScaleEffect::PZScaleEffect(const QPointF &anchor, QObject *parent)
    : QGraphicsEffect(parent)
    , m_anchor(anchor)
{
}

void PZScaleEffect::setScale(double sx, double sy)
{
    if (qFuzzyCompare(m_sx, sx) && qFuzzyCompare(m_sy, sy))
        return;
    m_sx = sx;
    m_sy = sy;
    update();
}

void PZScaleEffect::setOpacity(double opacity)
{
    if (qFuzzyCompare(m_opacity, opacity))
        return;
    m_opacity = opacity;
    update();
}

PZScaleEffect *PZScaleEffect::on(QWidget *widget, const QPointF &anchor)
{
    if (!widget)
        return nullptr;
    if (auto *effect = qobject_cast<PZScaleEffect *>(widget->graphicsEffect())) {
        effect->m_anchor = anchor;
        return effect;
    }
    auto *effect = new PZScaleEffect(anchor, widget);
    widget->setGraphicsEffect(effect);
    return effect;
}

// Another kind of effect is left in place. Setting null makes Qt delete the old effect, so
// pointers from on() dangle afterwards.
void PZScaleEffect::clear(QWidget *widget)
{
    if (widget && qobject_cast<PZScaleEffect *>(widget->graphicsEffect()))
        widget->setGraphicsEffect(nullptr);
}

void PZScaleEffect::draw(QPainter *painter)
{
    if (m_sx <= 0 || m_sy <= 0 || m_opacity <= 0)
        return;
    QPoint offset;
    const QPixmap drawing = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (drawing.isNull())
        return;
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    // The anchor share becomes a point: 0.5 of a 100-wide source starting at 0 gives x = 50.
    // Scaling by 0.5 about it puts the left edge at 25.
    const QPointF anchor(bounds.left() + bounds.width() * m_anchor.x(), bounds.top() + bounds.height() * m_anchor.y());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->translate(anchor);
    painter->scale(m_sx, m_sy);
    painter->translate(-anchor);
    painter->drawPixmap(offset, drawing);
    painter->restore();
}

#include "moc_PZScaleEffect.cpp"
