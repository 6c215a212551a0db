#pragma once
// How the controls' bottom pop-ups come and go: the overlay covers the key window on a dimmed
// backdrop while its panel slides up from below, and on leaving it clears the backdrop, slides the
// panel down, then hides and deletes the overlay. GUI thread.

#include <QPoint>

#include <functional>

class QWidget;

namespace ECBottomSheetMotion {
// Reparents `overlay` onto the key window, covering it (before the overlay lays itself out).
void attachToKeyWindow(QWidget *overlay);
// Dims the (shown) overlay's backdrop and slides `panel` to `end`.
void slideIn(QWidget *overlay, QWidget *panel, const QPoint &end);
// Clears the backdrop and slides `panel` below `overlay`; then hides the overlay, runs `gone`
// (when set) and deletes the overlay.
void slideOut(QWidget *overlay, QWidget *panel, std::function<void()> gone = {});
} // namespace ECBottomSheetMotion
