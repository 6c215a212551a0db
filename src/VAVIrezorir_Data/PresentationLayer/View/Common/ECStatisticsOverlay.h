#pragma once
// How the statistics overlays (the filter sheet, the date-range sheet, the trend chart panel)
// come and go: the overlay is laid over the key window, pinned to its edges, and on leaving goes
// back, hidden, to the widget that owned it before (so its owner keeps it for the next opening
// and deletes it with itself). Their slides run on the animation clock, and each dims what lies
// under it the same way. GUI thread.

#include <QPointer>

#include <functional>

class QVariantAnimation;
class QWidget;

namespace ECStatisticsOverlay {
// Covers the key window with `overlay` (shown, raised); its current parent, unless that is the
// window itself, is remembered as the owner.
void attachToKeyWindow(QWidget *overlay);
// Hides `overlay` and hands it back to its owner (it stays hidden in the window without one).
void detach(QWidget *overlay);

// Runs `step` with a progress from `from` to `to` over `seconds` on the animation clock, then
// `done` (when set). A running slide of the same `slot` stops first and does not call its
// `done`. With the clock instant the last step comes at once and `done` on the next loop turn.
void slide(QPointer<QVariantAnimation> &slot, QWidget *context, double from, double to, double seconds,
           std::function<void(double progress)> step, std::function<void()> done);

// From the overlay's paintEvent: fills it with black at `alpha` (0 to 1); nothing at 0.
void paintDim(QWidget *overlay, double alpha);
} // namespace ECStatisticsOverlay
