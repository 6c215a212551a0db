#pragma once
// How the controls' bottom pop-ups come and go: the overlay covers the key window, its backdrop
// dimming to black at 0.6 while its panel slides up from below (0.15 s), and on leaving the
// backdrop clears while the panel slides down (0.05 s), then the overlay is hidden and deleted.
// Both ease in and out. GUI thread.

#include <QPoint>

#include <functional>

class QWidget;

namespace ECBottomSheetMotion {
// Reparents `overlay` onto the key window, covering it (before the overlay lays itself out).
void attachToKeyWindow(QWidget *overlay);
// Dims the (shown) overlay's backdrop as it slides `panel` to `end`.
void slideIn(QWidget *overlay, QWidget *panel, const QPoint &end);
// Clears the backdrop as it slides `panel` below `overlay`; then hides the overlay, runs `gone`
// (when set) and deletes the overlay.
void slideOut(QWidget *overlay, QWidget *panel, std::function<void()> gone = {});
} // namespace ECBottomSheetMotion
