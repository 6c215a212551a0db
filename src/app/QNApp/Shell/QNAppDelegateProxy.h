#pragma once
// One link of the application-delegate chain: a module's delegate plus the delegate that was
// the application's before this link was installed. A message goes to the module delegate
// first (when it answers it), then inward; the answer is the innermost target's. Messages
// every QObject answers are never passed on. Owns the module delegate; the inner neighbour is
// owned by the chain's manager (or is the shell's delegate). Main thread.

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <optional>

class QNAppDelegateProxy : public QObject
{
    Q_OBJECT
public:
    QNAppDelegateProxy() = default;
    ~QNAppDelegateProxy() override;

    QObject *qnAppDelegate() const { return m_qnAppDelegate; }
    // Takes ownership of a delegate nobody else owns.
    void setQnAppDelegate(QObject *delegate);
    QObject *originalAppDelegate() const { return m_originalAppDelegate; }
    void setOriginalAppDelegate(QObject *delegate) { m_originalAppDelegate = delegate; }

    // The union of what the module delegate and the inner delegate answer (no filter).
    bool respondsToSelector(const QByteArray &message) const;
    // The inner delegate's method of that name, else the module delegate's.
    std::optional<QMetaMethod> methodSignatureForSelector(const QByteArray &message) const;
    QVariant forwardInvocation(const QByteArray &message, const QVariantList &args);

    bool qnDelegateRespondsToSelector(const QByteArray &message) const;
    bool originalDelegateRespondsToSelector(const QByteArray &message) const;

private:
    QPointer<QObject> m_qnAppDelegate;
    bool m_ownsDelegate = false;
    QPointer<QObject> m_originalAppDelegate;
};

// Builds and keeps the chain: one proxy per module, in the order account, message notice,
// customer IM, to-store, e-commerce, hotel, merged workbench, mall. Lives for the process.
class QNAppDelegateManage : public QObject
{
    Q_OBJECT
public:
    static QNAppDelegateManage &manager();

    QNAppDelegateProxy *amAppDelegateProxy = nullptr;
    QNAppDelegateProxy *messageAppDelegateProxy = nullptr;
    QNAppDelegateProxy *kfAppDelegateProxy = nullptr;
    QNAppDelegateProxy *tsToStoreAppDelegateProxy = nullptr;
    QNAppDelegateProxy *zoDudDelegateProxy = nullptr;
    QNAppDelegateProxy *htAppDelegateProxy = nullptr;
    QNAppDelegateProxy *qnmwbAppDelegateProxy = nullptr;
    QNAppDelegateProxy *mallAppDelegateProxy = nullptr;

    // Builds the chain around the application's current delegate; each present module's own
    // launch runs here, in chain order. Answers true.
    bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions);

    // The eight proxies in build order (null before the chain is built).
    QList<QNAppDelegateProxy *> proxies() const;
    // Tests: drop the chain and give the application its delegate back.
    void resetForTesting(QObject *applicationDelegate);

private:
    QNAppDelegateManage() = default;
};
