/*
 * Turns window events into foreground changes. The application-wide filter only schedules a check;
 * the check scans the top-level windows and emits a signal when the result differs from the last
 * one. Without a QGuiApplication no filter is installed and the state stays background.
 */
#include "StatisticsAppLifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

StatisticsAppLifecycle *StatisticsAppLifecycle::instance()
{
    static StatisticsAppLifecycle *watcher = new StatisticsAppLifecycle; // lives with the app
    return watcher;
}

StatisticsAppLifecycle::StatisticsAppLifecycle()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        moveToThread(app->thread());
        app->installEventFilter(this);
        m_foreground = false;
        // A window already visible sets the state here, but nobody can be connected yet, so later
        // users must read isForeground() for the starting state.
        evaluate();
    }
}

bool StatisticsAppLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // One queued check serves a whole burst of events, since it reads the state of all
        // windows.
        if (qobject_cast<QWindow *>(watched) && !m_pending) {
            // The window's own visibility and state are updated after these events are sent.
            m_pending = true;
            QMetaObject::invokeMethod(this, [this] {
                m_pending = false;
                evaluate();
            }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void StatisticsAppLifecycle::evaluate()
{
    bool foreground = false;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        const Qt::WindowType type = window->type();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            continue;
        if (window->isVisible() && !(window->windowStates() & Qt::WindowMinimized)) {
            foreground = true;
            break;
        }
    }
    // Minimising one of two visible windows leaves the result true, so no signal is sent.
    if (foreground == m_foreground)
        return;
    m_foreground = foreground;
    if (foreground)
        Q_EMIT becameActive();
    else
        Q_EMIT resignedActive();
}

#include "moc_StatisticsAppLifecycle.cpp"
