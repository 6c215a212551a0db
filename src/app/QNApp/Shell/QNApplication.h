#pragma once
// The application object as the modules see it: it holds its delegate without owning it and
// sends application messages to it, only those the delegate answers. Messages are method
// names of Q_INVOKABLE methods (QNAppMessage); the first argument of every message but
// "window" is the application object itself. One instance for the process; main thread.

#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QVariant>
#include <QVariantList>

namespace QNAppMessage {
inline constexpr const char didFinishLaunching[] = "applicationDidFinishLaunchingWithOptions"; // (app, options) -> bool
inline constexpr const char openURL[] = "applicationOpenURLOptions";                          // (app, QUrl, options) -> bool
inline constexpr const char continueUserActivity[] = "applicationContinueUserActivityRestorationHandler"; // (app, activity, handler) -> bool
inline constexpr const char didBecomeActive[] = "applicationDidBecomeActive";       // (app)
inline constexpr const char willResignActive[] = "applicationWillResignActive";     // (app)
inline constexpr const char didEnterBackground[] = "applicationDidEnterBackground"; // (app)
inline constexpr const char willEnterForeground[] = "applicationWillEnterForeground"; // (app)
inline constexpr const char willTerminate[] = "applicationWillTerminate";           // (app)
inline constexpr const char didRegisterForRemoteNotifications[] =
    "applicationDidRegisterForRemoteNotificationsWithDeviceToken"; // (app, QByteArray)
inline constexpr const char didFailToRegisterForRemoteNotifications[] =
    "applicationDidFailToRegisterForRemoteNotificationsWithError"; // (app, QString)
inline constexpr const char window[] = "window"; // () -> QWidget*
} // namespace QNAppMessage

class QNApplication : public QObject
{
    Q_OBJECT
public:
    static QNApplication &sharedApplication();

    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    // Whether the delegate answers the message (a proxy answers for its whole chain).
    bool delegateRespondsToMessage(const QByteArray &message) const;
    // Sends the message when the delegate answers it; an invalid QVariant otherwise or for a
    // message without result. The application object is put in front of `args`.
    QVariant sendMessage(const QByteArray &message, const QVariantList &args = {});

    // The object-level lock taken while the delegate chain is installed.
    QRecursiveMutex &lock() { return m_lock; }

private:
    QNApplication() = default;
    QPointer<QObject> m_delegate;
    QRecursiveMutex m_lock;
};

// Calling Q_INVOKABLE methods by name with boxed arguments (the delegate chain's forwarding).
namespace QNInvocation {
// Whether `object` has an invokable method of that name; with excludeObjectBase, methods every
// QObject has (deleteLater, destroyed, ...) do not count. A proxy answers for its chain.
bool responds(const QObject *object, const QByteArray &name, bool excludeObjectBase);
// Calls the method; arguments are converted to its parameter types, missing ones are default
// values, extra ones dropped. An invalid QVariant for void methods or when nothing matched.
QVariant invoke(QObject *object, const QByteArray &name, const QVariantList &args);
} // namespace QNInvocation
