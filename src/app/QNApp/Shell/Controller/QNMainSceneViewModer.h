#pragma once
// Chooses the window's root scene: the welcome pages, the login (or staff override-login)
// page, the registration page or the main tab bar of the chosen product module. Every scene
// comes from a module through the mediator; a module that is not in the build gives its
// fallback page, which is shown as it is, except for the main scene: only a tab bar is
// accepted there, anything else ends the session. Reacts to the account-change and logout
// notifications from into() on. One instance for the process; main thread.

#include <QObject>
#include <QPointer>

class QNMainWindow;
struct QNNotification;

class QNMainSceneViewModer : public QObject
{
    Q_OBJECT
public:
    static QNMainSceneViewModer &sharedQNMainSceneViewModer();

    void into(QNMainWindow *window);
    void enterLogin(QNMainWindow *window);
    void enterRegist(QNMainWindow *window);
    void enterMain(QNMainWindow *window);
    void changeAccount(const QNNotification &notification);
    void didLogOff(const QNNotification &notification);

    // A user record with "wid", a token under "QNTokenKey" and a chosen account ("pid" of the
    // account record, else the session's vid); presence only, an empty text counts.
    static bool hasCompleteSession();

private:
    QNMainSceneViewModer() = default;
    QNMainWindow *currentWindow() const;
    QPointer<QNMainWindow> m_window;
    bool m_listening = false;
};
