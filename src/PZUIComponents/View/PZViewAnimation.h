#pragma once
// A view animation of the components: `step` receives the progress 0..1 over `seconds` along
// `curve` (the platform's default ease-in-out unless the caller names another), then
// `completion` runs. With PZAnimationClock instant, the last step runs at once and the
// completion on the next loop turn. Both are dropped when `owner` goes. GUI thread.

#include <QEasingCurve>

#include <functional>

class QAbstractScrollArea;
class QPoint;
class QWidget;

class PZViewAnimation
{
public:
    static void animate(QWidget *owner, double seconds, std::function<void(double progress)> step,
                        std::function<void()> completion = {});
    static void animate(QWidget *owner, double seconds, const QEasingCurve &curve,
                        std::function<void(double progress)> step, std::function<void()> completion = {});

    // The cross-dissolve of a presented page: how long it takes, in seconds.
    static constexpr double kCrossDissolveSeconds = 0.3;
    // Fades `view` and its children together from opacity `from` to `to` (easing in and out),
    // then `completion`; at opacity 1 the view is drawn without an effect again. A newer fade
    // of the same view takes over from where this one has got to. The opacity as drawn now:
    static void fade(QWidget *view, double from, double to, double seconds = kCrossDissolveSeconds,
                     std::function<void()> completion = {});
    static double opacityOf(const QWidget *view);
    // A page dismissed with a cross-dissolve: faded out from where it is, then hidden and deleted.
    static void fadeAway(QWidget *view);

    // How long an animated scroll takes, in seconds.
    static constexpr double kScrollSeconds = 0.3;
    // Scrolls `area` to `offset` (x and y of its scroll bars, clamped to their ranges) as an
    // animated content offset does: from where it is, easing in and out; a newer scroll of the
    // same area takes over from where this one has got to.
    static void scrollTo(QAbstractScrollArea *area, const QPoint &offset, double seconds = kScrollSeconds,
                         std::function<void()> completion = {});
};
