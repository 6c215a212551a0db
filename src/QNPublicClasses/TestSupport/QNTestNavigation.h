#pragma once
// Test helper: waiting for a navigation controller's push or pop animation. GUI thread.

#include "QNNavigationViewController.h"

#include <QSignalSpy>

namespace QNTestNavigation {
// True once no transition runs (at once when none does); false after five seconds.
inline bool finishTransition(QNNavigationViewController &nav)
{
    if (!nav.isTransitionRunning())
        return true;
    QSignalSpy spy(&nav, &QNNavigationViewController::transitionFinished);
    return spy.wait(5000);
}
} // namespace QNTestNavigation
