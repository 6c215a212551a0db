/*
 * Registers one process-wide observer for the environment-change notification and turns a
 * confirmed alert into a logout followed by a quit. Control runs from the notification to
 * changeEnvAlert() and on to exitApplication(), whose two branches both end in quitNow(). The
 * observer and the quit handler sit in function-local statics, so setting either one affects the
 * whole process.
 */
#include "QNChangeEnvironmentManager.h"

#include "QNAlertView.h"
#include "QNLocalNotifications.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
std::function<void()> &quitHandler()
{
    static std::function<void()> handler;
    return handler;
}

QObject *&observer()
{
    static QObject *object = nullptr;
    return object;
}

void quitNow()
{
    // An empty std::function tests false, so setting an empty handler brings back the plain exit
    // with code 0.
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::exit(0);
}
} // namespace

void QNChangeEnvironmentManager::changeEnvironmentWithApplication(QObject *, const QVariantMap &)
{
    // A second call stops here; a second registration would raise two alerts for one change.
    if (observer())
        return;
    observer() = new QNChangeEnvironmentManager;
    observer()->setParent(QCoreApplication::instance());
    QNNotificationCenter::defaultCenter().addObserver(observer(), DidChangeEnvironmentConfigurationNotification,
                                                      [](const QNNotification &) { changeEnvAlert(); });
}

void QNChangeEnvironmentManager::changeEnvAlert()
{
    QNAlertView::ask(
        [](int index) {
            if (index != 1)
                return;
            // The environment keys stay: only the session goes.
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
            // Comes after the logout post, so the session is told to end before the quit is
            // scheduled.
            exitApplication(true);
        },
        QStringLiteral("提示"), QStringLiteral("程序将自动退出，再次打开后新环境生效"), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

void QNChangeEnvironmentManager::exitApplication(bool delayed)
{
    // A desktop app has no suspended state to move into: the window stays until the process ends.
    if (!delayed) {
        quitNow();
        return;
    }
    // The application is the timer's context, so the quit depends on no page staying alive, but it
    // does need a running event loop.
    QTimer::singleShot(250, QCoreApplication::instance(), [] {
        // The desktop's stand-in for the system notification: the request is kept and told.
        QNLocalNotifications::add(QStringLiteral("request1"));
        qInfo("%s", "新环境已生效,点我打开APP");
        quitNow();
    });
}

bool QNChangeEnvironmentManager::isObserving() { return observer() != nullptr; }
void QNChangeEnvironmentManager::setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }

#include "moc_QNChangeEnvironmentManager.cpp"
