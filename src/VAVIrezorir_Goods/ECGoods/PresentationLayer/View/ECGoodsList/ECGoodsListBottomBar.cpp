/*
 * Holds one number, the distance, from which place() derives the whole geometry; direct calls,
 * animation ticks and parent resizes all end there. setViewConstraintsWithDis() has to run with a
 * parent set before the bar can follow that parent's size.
 */
#include "ECGoodsListBottomBar.h"

#include "PZAnimationClock.h"

#include <QEvent>
#include <QVariantAnimation>

void ECGoodsListBottomBar::setViewConstraintsWithDis(double dis)
{
    // Without a parent the bar stays unpinned and only the distance is stored, so a later call can
    // still install the filter.
    if (parentWidget() && !m_pinned)
        parentWidget()->installEventFilter(this);
    m_pinned = parentWidget() != nullptr;
    updateViewConstraintsWithDis(dis);
}

void ECGoodsListBottomBar::updateViewConstraintsWithDis(double dis)
{
    m_distance = dis;
    place();
}

void ECGoodsListBottomBar::slide(bool in, int milliseconds)
{
    const double to = in ? 0 : slideHeight();
    // Owned by the bar, so a bar that goes mid-slide takes its animation with it.
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(m_distance);
    animation->setEndValue(to);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { updateViewConstraintsWithDis(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this, to] { updateViewConstraintsWithDis(to); });
    raise();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECGoodsListBottomBar::place()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const int height = slideHeight();
    // In a parent 600 high, a bar of 80 sits at y 520 for distance 0 and at 600, just out of view,
    // for distance 80.
    setGeometry(0, parent->height() - height + int(m_distance), parent->width(), height);
}

bool ECGoodsListBottomBar::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pinned && watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECGoodsListBottomBar.cpp"
