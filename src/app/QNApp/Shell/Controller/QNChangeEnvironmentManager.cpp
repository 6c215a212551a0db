/*
 * Registers one process-wide observer for the environment-change notification. When it fires, an
 * alert asks the user, and only button index 1 posts a logout and then quits, through the set
 * handler or else QCoreApplication::exit. Observer and handler sit in function-local statics that
 * the static methods share.
 */
#include "QNChangeEnvironmentManager.h"

#include "QNAlertView.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

#include <QCoreApplication>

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
} // namespace

void QNChangeEnvironmentManager::changeEnvironmentWithApplication(QObject *, const QVariantMap &)
{
    // A repeated call stops here, so one change does not raise two alerts.
    if (observer())
        return;
    observer() = new QNChangeEnvironmentManager;
    observer()->setParent(QCoreApplication::instance());
    QNNotificationCenter::defaultCenter().addObserver(
        observer(), DidChangeEnvironmentConfigurationNotification, [](const QNNotification &) {
            QNAlertView::ask(
                [](int index) {
                    if (index != 1)
                        return;
                    // Posted before quitting, while the application still runs to handle it.
                    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
                    if (quitHandler())
                        quitHandler()();
                    else
                        QCoreApplication::exit(0);
                },
                QStringLiteral("提示"), QStringLiteral("程序将自动退出，再次打开后新环境生效"), QStringLiteral("取消"),
                {QStringLiteral("确定")});
        });
}

bool QNChangeEnvironmentManager::isObserving() { return observer() != nullptr; }
void QNChangeEnvironmentManager::setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }
