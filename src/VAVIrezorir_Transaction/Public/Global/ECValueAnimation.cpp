/*
 * Wraps QVariantAnimation so that a caller needs only a step function and an optional closing one,
 * both connected with the owner as context.
 */
#include "ECValueAnimation.h"

#include "PZAnimationClock.h"

namespace ECValueAnimation {
QVariantAnimation *run(QObject *owner, double seconds, double from, double to, std::function<void(double)> step,
                       std::function<void()> done)
{
    auto *animation = new QVariantAnimation(owner);
    animation->setDuration(PZAnimationClock::milliseconds(seconds));
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step](const QVariant &value) { step(value.toDouble()); });
    // The end value once more: an instant animation may report no value at all.
    QObject::connect(animation, &QVariantAnimation::finished, owner, [step, to, done] {
        step(to);
        if (done)
            done();
    });
    // The connections have to exist by now: an animation of zero length finishes inside start(),
    // so step and done run before the caller receives the pointer.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
} // namespace ECValueAnimation
