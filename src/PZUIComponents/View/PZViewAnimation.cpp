#include "PZViewAnimation.h"

#include "PZAnimationClock.h"

#include <QVariantAnimation>
#include <QWidget>

void PZViewAnimation::animate(QWidget *owner, double seconds, std::function<void(double)> step,
                              std::function<void()> completion)
{
    animate(owner, seconds, PZAnimationClock::easeInOut(), std::move(step), std::move(completion));
}

void PZViewAnimation::animate(QWidget *owner, double seconds, const QEasingCurve &curve,
                              std::function<void(double)> step, std::function<void()> completion)
{
    if (!owner)
        return;
    const int ms = PZAnimationClock::milliseconds(seconds);
    if (ms <= 0) {
        if (step)
            step(1.0);
        PZAnimationClock::after(0, owner, std::move(completion));
        return;
    }
    auto *animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    if (step)
        QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                         [step](const QVariant &value) { step(value.toDouble()); });
    if (completion)
        QObject::connect(animation, &QVariantAnimation::finished, owner, completion);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
