#pragma once
// One number animated from a start to an end value, for the transaction pages' sheets that
// slide or fade themselves (their geometry is their own, so no property animation fits), on the
// platform's default ease-in-out curve. The length follows PZAnimationClock (instant in tests). GUI thread; the animation is a child of
// its owner and deletes itself when it stops.

#include <QVariantAnimation>

#include <functional>

namespace ECValueAnimation {
// Starts an animation of `seconds` under `owner`: `step` takes every value, the end value
// included once more when it finishes, then `done` (if any) runs. Stopping it early runs
// neither; an owner that goes away takes it along.
QVariantAnimation *run(QObject *owner, double seconds, double from, double to, std::function<void(double)> step,
                       std::function<void()> done = {});
} // namespace ECValueAnimation
