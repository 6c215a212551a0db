#pragma once
// The one switch and timer source for the components' animations and deferred steps. Normally
// a delay or an animation takes the time it is given; tests switch everything to instant, so a
// slide or a fade ends at once and a delayed step runs on the next loop turn (still after the
// caller's current work, never inside the call). GUI thread.
//
// A test that looks at an animation part-way switches the clock to manual instead: every Qt
// animation of the GUI thread (property and variant animations included, whoever made them) and
// every later step of `after` then stand still until the test moves the clock with `advance`.

#include <QEasingCurve>
#include <QObject>

#include <functional>

class PZAnimationClock
{
public:
    static bool isInstant();
    static void setInstant(bool instant);
    // The length in whole milliseconds of `seconds`; 0 when instant or not positive.
    static int milliseconds(double seconds);
    // Runs `work` on the GUI thread `seconds` from now (a later loop turn even for 0); dropped
    // when `context` is destroyed first.
    static void after(double seconds, const QObject *context, std::function<void()> work);

    // The curve of a view animation that names none: the platform's default, easing in and out
    // (the cubic Bezier through (0.42, 0) and (0.58, 1)).
    static QEasingCurve easeInOut();
    // The platform's ease-in curve, for a view animation that names it (0.42, 0 / 1, 1).
    static QEasingCurve easeIn();

    // Manual time, for tests (switches instant off until manual time ends). Switching it off
    // lets the animations run on the wall clock again (or instant, as before), and the steps
    // still waiting run when their time left has passed (at once when instant).
    static bool isManual();
    static void setManual(bool manual);
    // Moves manual time on by `seconds` in frames of at most 16 ms: animations started on an
    // earlier loop turn move with it, and waiting steps whose time has come run in time order.
    static void advance(double seconds);
};
