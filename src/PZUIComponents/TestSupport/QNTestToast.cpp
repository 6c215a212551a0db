/*
 * Asks the HUD, the presenter and the overlays in turn whether a toast has shown, and empties them
 * again. shown() is the single look that appears() repeats while the event loop runs; consume()
 * clears after it, so a toast seen once can't answer for a later one.
 */
#include "QNTestToast.h"

#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace QNTestToast {

bool shown(const QString &text)
{
    // Only a null string means any toast; an empty one that isn't null is matched as a text.
    if (text.isNull()) {
        if (QNSVP::isShowing() || !QNSVP::recentMessages().isEmpty() || !PZToastPresenter::recentMessages().isEmpty())
            return true;
    } else if ((QNSVP::isShowing() && QNSVP::lastMessage() == text) || QNSVP::recentMessages().contains(text)
               || PZToastPresenter::recentMessages().contains(text)) {
        return true;
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (PZToastOverlay::isShowing(window, text))
            return true;
    }
    return false;
}

bool appears(const QString &text)
{
    return QTest::qWaitFor([&] { return shown(text); }, 30000);
}

bool consume(const QString &text)
{
    // The result is kept first, and the channels are cleared even when the wait ran out.
    const bool seen = appears(text);
    clearAll();
    return seen;
}

void clearAll()
{
    QNSVP::dismissAll();
    QNSVP::clearRecentMessages();
    PZToastPresenter::clearRecentMessages();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        PZToastOverlay::removeAll(window);
}

} // namespace QNTestToast
