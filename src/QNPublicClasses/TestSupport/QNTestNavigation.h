#pragma once
// Test helper: waiting for a navigation controller's push or pop animation, and for the page it
// lands on. GUI thread.

#include "QNNavigationViewController.h"

#include <QSignalSpy>
#include <QTest>

namespace QNTestNavigation {
// True once no transition runs (at once when none does); false after five seconds.
inline bool finishTransition(QNNavigationViewController &nav)
{
    if (!nav.isTransitionRunning())
        return true;
    QSignalSpy spy(&nav, &QNNavigationViewController::transitionFinished);
    return spy.wait(5000);
}

// No push, pop or view transition runs on `nav`.
inline bool atRest(const QNNavigationViewController &nav)
{
    return !nav.viewTransitionInProgress() && !nav.isTransitionRunning();
}

// True once `page` is on top of `nav` at rest; false when that does not come within `timeoutMs`.
inline bool reachedTop(const QNNavigationViewController &nav, const QWidget *page, int timeoutMs)
{
    return QTest::qWaitFor([&] { return atRest(nav) && nav.topViewController() == page; }, timeoutMs);
}

// The page on top of `nav` once it is a visible `Page` and no push or pop runs; null when that
// does not come within `timeoutMs`.
template<class Page>
Page *settledTop(QNNavigationViewController &nav, int timeoutMs)
{
    Page *page = nullptr;
    const bool found = QTest::qWaitFor(
        [&] {
            page = atRest(nav) ? qobject_cast<Page *>(nav.topViewController()) : nullptr;
            return page && page->isVisible();
        },
        timeoutMs);
    return found ? page : nullptr;
}
} // namespace QNTestNavigation
