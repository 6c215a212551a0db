#pragma once
// Tells the application's delegate (and through its chain every module delegate) each time the
// app becomes active: once when the first scene is on screen, then at each return to the
// foreground. A return is the application active again after it was left (another application
// active, the window minimised) for at least kReturnAfterMs; focus passing between the app's own
// windows (a pop-up opening) leaves it only for an instant, which is no return.
// Main thread; the launch owns it for the event loop's lifetime.

#include <QObject>
#include <optional>

class QNApplication;

class QNAppActivation : public QObject
{
public:
    explicit QNAppActivation(QNApplication &application, QObject *parent = nullptr);

    // The first scene is on screen: the first activation, and returns are watched from now on.
    void firstSceneShown();

    static constexpr qint64 kReturnAfterMs = 1000;

private:
    void stateChanged(Qt::ApplicationState state);
    void becomeActive();

    QNApplication &m_application;
    bool m_started = false;
    // When the app stopped being the active one, while it is not; none while it is active.
    std::optional<qint64> m_leftAtMs;
};
