#include "PZAnimationClock.h"

#include <QTimer>

#include <cmath>

namespace {
bool g_pzAnimationInstant = false;
} // namespace

bool PZAnimationClock::isInstant() { return g_pzAnimationInstant; }

void PZAnimationClock::setInstant(bool instant) { g_pzAnimationInstant = instant; }

int PZAnimationClock::milliseconds(double seconds)
{
    if (g_pzAnimationInstant || !(seconds > 0))
        return 0;
    return int(std::lround(seconds * 1000.0));
}

void PZAnimationClock::after(double seconds, const QObject *context, std::function<void()> work)
{
    if (!work)
        return;
    QTimer::singleShot(milliseconds(seconds), context, std::move(work));
}
