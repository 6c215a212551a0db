#pragma once
// The screen's refresh as a clock for one window: frame(timestamp) each time the window draws.
// A phone's display link calls back once per refresh; a desktop window has no refresh of its
// own, so here each update request the window handles is one frame, stamped by the time source
// the caller gives (seconds). Tests switch every clock to the double: clocks then watch no
// window and frames come only from postFrameForTesting(). GUI thread; the clock lives as long
// as its parent.

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {

class FrameClock : public QObject
{
    Q_OBJECT
public:
    // Counts the frames of `window` (which may be null: then only the double's frames come).
    FrameClock(QObject *window, std::function<double()> now, QObject *parent = nullptr);
    ~FrameClock() override;

    // Stops counting until watch() is called again.
    void invalidate();
    // Counts the frames of `window` from now on (instead of the one before).
    void watch(QObject *window);
    QObject *window() const { return m_window; }

    // Tests: on, the clocks made afterwards watch no window and the ones alive stop watching
    // theirs; postFrameForTesting() then delivers a frame at `timestamp` to every clock.
    static void setDoubleForTesting(bool on);
    static bool isDoubleForTesting();
    static void postFrameForTesting(double timestamp);

signals:
    void frame(double timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_window;
    std::function<double()> m_now;
    bool m_valid = true;
};

} // namespace platform
