/*
 * Turns a window's update requests into frame() signals through an event filter. Each clock enters
 * a shared registry, so the test switch can add or remove the filters of clocks already alive and
 * posted frames can reach the valid ones.
 */
#include "FrameClock.h"

#include <QEvent>
#include <QList>

namespace platform {

namespace {
struct FrameClockRegistry
{
    bool doubled = false;
    QList<FrameClock *> clocks;
};

FrameClockRegistry &frameClocks()
{
    static FrameClockRegistry registry;
    return registry;
}
} // namespace

FrameClock::FrameClock(QObject *window, std::function<double()> now, QObject *parent)
    : QObject(parent), m_now(std::move(now))
{
    frameClocks().clocks.append(this);
    watch(window);
}

FrameClock::~FrameClock()
{
    invalidate();
    frameClocks().clocks.removeAll(this);
}

void FrameClock::invalidate()
{
    m_valid = false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

void FrameClock::watch(QObject *window)
{
    // Takes the filter off the old window first; otherwise that window would keep calling it.
    invalidate();
    // Set even for a null window, so posted frames still arrive.
    m_valid = true;
    m_window = window;
    if (m_window && !frameClocks().doubled)
        m_window->installEventFilter(this);
}

void FrameClock::setDoubleForTesting(bool on)
{
    frameClocks().doubled = on;
    for (FrameClock *clock : frameClocks().clocks) {
        if (!clock->m_window)
            continue;
        if (on)
            clock->m_window->removeEventFilter(clock);
        else if (clock->m_valid)
            clock->m_window->installEventFilter(clock);
    }
}

bool FrameClock::isDoubleForTesting() { return frameClocks().doubled; }

void FrameClock::postFrameForTesting(double timestamp)
{
    // A copy: a frame's receiver may make or drop clocks.
    const QList<FrameClock *> clocks = frameClocks().clocks;
    for (FrameClock *clock : clocks) {
        // Looked up in the live list before each use, since an earlier receiver may have deleted
        // this clock.
        if (frameClocks().clocks.contains(clock) && clock->m_valid)
            emit clock->frame(timestamp);
    }
}

bool FrameClock::eventFilter(QObject *watched, QEvent *event)
{
    // The frame goes out before the window handles the request; without a time source none is
    // sent.
    if (watched == m_window && m_valid && event->type() == QEvent::UpdateRequest && m_now)
        emit frame(m_now());
    return QObject::eventFilter(watched, event);
}

} // namespace platform

#include "moc_FrameClock.cpp"
