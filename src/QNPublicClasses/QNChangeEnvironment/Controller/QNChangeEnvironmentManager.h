#pragma once
// After launch, a change of environment (posted by the environment switch page) asks the user
// to restart; on "确定" the session ends, a local notification "request1" invites the user back
// and the process quits a quarter of a second later, so the new environment takes effect at the
// next start. The tool list's mode switch quits through the same handler. Main thread.

#include <QObject>
#include <QVariantMap>
#include <functional>

class QNChangeEnvironmentManager : public QObject
{
    Q_OBJECT
public:
    static void changeEnvironmentWithApplication(QObject *application, const QVariantMap &launchOptions);
    static bool isObserving();
    // The confirmation alert of a new environment choice.
    static void changeEnvAlert();
    // Schedules the local notification, then quits after 0.25 s (`delayed`) or at once.
    static void exitApplication(bool delayed = true);
    // Tests: what quitting does (QCoreApplication::exit(0) by default).
    static void setQuitHandler(std::function<void()> handler);
};
