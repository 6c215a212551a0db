/*
 * Moves a pop-up's panel and changes its overlay's backdrop in the same animation steps. Both
 * directions share sheetMotion(), which starts from the panel's present position and the palette's
 * present alpha, so the panel must stand at its starting place before slideIn() is called. After
 * slideOut() the overlay deletes itself, and callers must not keep using it.
 */
#include "ECBottomSheetMotion.h"

#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "ECControlsStyle.h"
#include "QNCommonTool.h"

#include <QPointer>
#include <QWidget>

namespace {
void sheetBackdrop(QWidget *overlay, int alpha)
{
    QPalette backdrop = overlay->palette();
    backdrop.setColor(QPalette::Window, ECControlsStyle::sheetDimColor(alpha));
    overlay->setPalette(backdrop);
}

// The panel to `end` and the backdrop to `alpha` together, from where both are, easing in and
// out over `seconds`; then `done`.
void sheetMotion(QWidget *overlay, QWidget *panel, const QPoint &end, int alpha, double seconds,
                 std::function<void()> done = {})
{
    const QPoint from = panel->pos();
    const int fromAlpha = overlay->palette().color(QPalette::Window).alpha();
    QPointer<QWidget> moving(panel);
    PZViewAnimation::animate(
        overlay, seconds,
        [overlay, moving, from, end, fromAlpha, alpha](double t) {
            if (moving)
                moving->move(from + (end - from) * t);
            // From alpha 0 to 153, the halfway step is 76.5, rounded to 77.
            sheetBackdrop(overlay, qRound(fromAlpha + (alpha - fromAlpha) * t));
        },
        std::move(done));
}
} // namespace

void ECBottomSheetMotion::attachToKeyWindow(QWidget *overlay)
{
    // Without a key window the overlay keeps its parent and geometry.
    if (QWidget *window = QNCommonTool::keyWindow()) {
        overlay->setParent(window);
        overlay->setGeometry(window->rect());
    }
}

void ECBottomSheetMotion::slideIn(QWidget *overlay, QWidget *panel, const QPoint &end)
{
    sheetMotion(overlay, panel, end, int(0.6 * 255), 0.15);
}

void ECBottomSheetMotion::slideOut(QWidget *overlay, QWidget *panel, std::function<void()> gone)
{
    sheetMotion(overlay, panel, QPoint(0, overlay->height()), 0, 0.05, [overlay, gone = std::move(gone)] {
        overlay->hide();
        overlay->setParent(nullptr);
        // The overlay is hidden and detached by now but still exists, so the callback may read it;
        // deleteLater() leaves the deletion to the event loop.
        if (gone)
            gone();
        overlay->deleteLater();
    });
}
