#pragma once
// The one switch and timer source for the components' animations and deferred steps. Normally
// a delay or an animation takes the time it is given; tests switch everything to instant, so a
// slide or a fade ends at once and a delayed step runs on the next loop turn (still after the
// caller's current work, never inside the call). GUI thread.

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
};
