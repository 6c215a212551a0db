/*
 * Checks how long an animation takes by stepping the manual clock through it and reading a probe
 * at chosen moments. Each reading collects its faults in a list and joins them, so one run can
 * report several and an empty string means the timing held.
 */
#include "QNTestAnimation.h"

#include "PZAnimationClock.h"

#include <QStringList>

#include <cmath>

namespace {
// One frame of the manual clock, past an animation's last one.
constexpr double kFrame = 0.017;

// Restores only what it changed: where the clock was manual already it stays manual, so a test
// that switched it on keeps it.
class ManualClock
{
public:
    ManualClock() : m_was(PZAnimationClock::isManual())
    {
        if (!m_was)
            PZAnimationClock::setManual(true);
    }
    ~ManualClock()
    {
        if (!m_was)
            PZAnimationClock::setManual(false);
    }

private:
    bool m_was;
};

QString number(double value) { return QString::number(value, 'g', 6); }
} // namespace

namespace QNTestAnimation {

QString moves(const std::function<void()> &start, const std::function<double()> &probe, double seconds, double from,
              double to)
{
    ManualClock clock;
    // For a way from 0 to 200 the tolerance is 2; the floor keeps it above zero when both ends are
    // equal.
    const double near = std::max(1e-9, std::abs(to - from) / 100);
    QStringList faults;
    start();
    const double first = probe();
    // A first value away from both ends is let through; only one already at the end counts as a
    // fault.
    if (std::abs(first - from) > near && std::abs(first - to) <= near)
        faults << QStringLiteral("already at the end (%1) when it starts").arg(number(first));
    PZAnimationClock::advance(seconds / 2);
    const double half = probe();
    if (std::abs(half - from) <= near || std::abs(half - to) <= near)
        faults << QStringLiteral("not on its way at half the time: %1").arg(number(half));
    PZAnimationClock::advance(seconds * 0.3);
    const double late = probe();
    if (std::abs(late - to) <= near)
        faults << QStringLiteral("arrived (%1) by four fifths of %2 s: shorter").arg(number(late), number(seconds));
    // The steps add up to the whole length plus one frame: for 0.3 s the readings fall at 0, 0.15,
    // 0.24 and 0.317 s.
    PZAnimationClock::advance(seconds * 0.2 + kFrame);
    const double end = probe();
    if (std::abs(end - to) > near)
        faults << QStringLiteral("at %1, not %2, at %3 s: longer or elsewhere").arg(number(end), number(to), number(seconds));
    return faults.join(QStringLiteral("; "));
}

QString turnsAfter(const std::function<void()> &start, const std::function<double()> &probe, double seconds,
                   double from, double to, double settle)
{
    ManualClock clock;
    const double near = std::max(1e-9, std::abs(to - from) / 100);
    QStringList faults;
    start();
    PZAnimationClock::advance(seconds * 0.9);
    if (std::abs(probe() - from) > near)
        faults << QStringLiteral("turned (%1) before nine tenths of %2 s: shorter").arg(number(probe()), number(seconds));
    // For 2 s with a settle of 0.35 s the probe is read at 1.8 s and at 2.35 s.
    PZAnimationClock::advance(seconds * 0.1 + settle);
    if (std::abs(probe() - to) > near)
        faults << QStringLiteral("still %1 at %2 s: longer").arg(number(probe()), number(seconds + settle));
    return faults.join(QStringLiteral("; "));
}

} // namespace QNTestAnimation
