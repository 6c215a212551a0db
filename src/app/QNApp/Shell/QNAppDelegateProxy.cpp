/*
 * Wraps the application's delegate in one proxy per product module. Each proxy holds the module's
 * delegate and the delegate that was installed before it, so the last one built is outermost and
 * the shell's own delegate is innermost. The manager fetches each module delegate through the
 * mediator, runs its launch directly and then installs the proxy. Later messages go through
 * forwardInvocation(), which calls both sides and lets the inner answer win.
 */
#include "QNAppDelegateProxy.h"

#include "CTMediator_Mall_Main.h"
#include "CTMediator_QNAccountManage.h"
#include "CTMediator_QNCustomerIM.h"
#include "CTMediator_QNHotel.h"
#include "CTMediator_QNMergeWorkBench.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_QNToStore.h"
#include "CTMediator_VAVIrezorir.h"
#include "QNApplication.h"
#include "QNLog.h"

#include <QMetaMethod>

QNAppDelegateProxy::~QNAppDelegateProxy()
{
    // The guarded pointer is null if the delegate was already destroyed elsewhere, which prevents
    // a second delete. The original delegate is left alone, as this link does not own it.
    if (m_ownsDelegate && m_qnAppDelegate)
        delete m_qnAppDelegate.data();
}

void QNAppDelegateProxy::setQnAppDelegate(QObject *delegate)
{
    // Setting the same delegate again must not delete it, hence the comparison. Passing null frees
    // an owned delegate and leaves the link without a module.
    if (m_ownsDelegate && m_qnAppDelegate && m_qnAppDelegate != delegate)
        delete m_qnAppDelegate.data();
    m_qnAppDelegate = delegate;
    // Module delegates come from the mediator with nobody owning them; the proxy keeps them.
    m_ownsDelegate = delegate && !delegate->parent();
}

// Asks without the filter that forwardInvocation() applies, so a message can be answered with true
// here and still not be passed on.
bool QNAppDelegateProxy::respondsToSelector(const QByteArray &message) const
{
    return QNInvocation::responds(m_qnAppDelegate, message, false)
        || QNInvocation::responds(m_originalAppDelegate, message, false);
}

std::optional<QMetaMethod> QNAppDelegateProxy::methodSignatureForSelector(const QByteArray &message) const
{
    // The inner delegate comes first because its answer is also the one forwardInvocation()
    // returns.
    for (const QObject *object : {m_originalAppDelegate.data(), m_qnAppDelegate.data()}) {
        if (!object)
            continue;
        const QMetaObject *meta = object->metaObject();
        // Method indexes start with the base classes, so counting down finds a derived class's
        // method before an inherited one of the same name.
        for (int i = meta->methodCount() - 1; i >= 0; --i) {
            if (meta->method(i).name() == message)
                return meta->method(i);
        }
    }
    return std::nullopt;
}

bool QNAppDelegateProxy::qnDelegateRespondsToSelector(const QByteArray &message) const
{
    return QNInvocation::responds(m_qnAppDelegate, message, true);
}

bool QNAppDelegateProxy::originalDelegateRespondsToSelector(const QByteArray &message) const
{
    return QNInvocation::responds(m_originalAppDelegate, message, true);
}

// Both sides run when both respond, and the second result replaces the first: a module answering
// true and an inner delegate answering false give false. If only the module responds its answer
// stands, and if neither does the result is an invalid variant.
QVariant QNAppDelegateProxy::forwardInvocation(const QByteArray &message, const QVariantList &args)
{
    QVariant result;
    if (qnDelegateRespondsToSelector(message))
        result = QNInvocation::invoke(m_qnAppDelegate, message, args);
    if (originalDelegateRespondsToSelector(message))
        result = QNInvocation::invoke(m_originalAppDelegate, message, args);
    return result;
}

QNAppDelegateManage &QNAppDelegateManage::manager()
{
    // Lives for the process; never destroyed, so the application's delegate stays valid.
    static auto *instance = new QNAppDelegateManage;
    return *instance;
}

QList<QNAppDelegateProxy *> QNAppDelegateManage::proxies() const
{
    return {amAppDelegateProxy,  messageAppDelegateProxy, kfAppDelegateProxy,    tsToStoreAppDelegateProxy,
            zoDudDelegateProxy,  htAppDelegateProxy,      qnmwbAppDelegateProxy, mallAppDelegateProxy};
}

bool QNAppDelegateManage::applicationDidFinishLaunchingWithOptions(QObject *application,
                                                                   const QVariantMap &launchOptions)
{
    using Getter = QVariant (*)();
    // Pairs each proxy field with the mediator call that supplies its delegate. The order of the
    // rows is the launch order and also the nesting, from the innermost link to the outermost.
    const std::pair<QNAppDelegateProxy *QNAppDelegateManage::*, Getter> chain[] = {
        {&QNAppDelegateManage::amAppDelegateProxy, &CTMediator_QNAccountManage::getAMAppDelegate},
        {&QNAppDelegateManage::messageAppDelegateProxy, &CTMediator_QNMessageNotice::getMNMessageAppDelegate},
        {&QNAppDelegateManage::kfAppDelegateProxy, &CTMediator_QNCustomerIM::getQNCustomerIMDelegate},
        {&QNAppDelegateManage::tsToStoreAppDelegateProxy, &CTMediator_QNToStore::getTSToStoreAppDelegate},
        {&QNAppDelegateManage::zoDudDelegateProxy, &CTMediator_VAVIrezorir::getZODudDelegate},
        {&QNAppDelegateManage::htAppDelegateProxy, &CTMediator_QNHotel::getHotelAppDelegate},
        {&QNAppDelegateManage::qnmwbAppDelegateProxy, &CTMediator_QNMergeWorkBench::geQNMWBAppDelegate},
        {&QNAppDelegateManage::mallAppDelegateProxy, &CTMediator_Mall_Main::getMallAppDelegate},
    };
    auto &app = QNApplication::sharedApplication();
    for (const auto &[member, getter] : chain) {
        auto *proxy = new QNAppDelegateProxy;
        proxy->setParent(this);
        this->*member = proxy;
        // Held from fetching the delegate until the proxy is installed and released at the end of
        // each pass, so code taking the same lock does not meet a half-linked proxy.
        QMutexLocker lock(&app.lock());
        QObject *delegate = qvariant_cast<QObject *>(getter());
        proxy->setQnAppDelegate(delegate);
        // The launch goes straight to the module and not through the chain, so the delegates
        // already installed do not get their launch again. A module without a delegate skips this
        // but still gets a proxy, which then has only its inner side.
        if (delegate && QNInvocation::responds(delegate, QNAppMessage::didFinishLaunching, true)) {
            const QVariant answer = QNInvocation::invoke(
                delegate, QNAppMessage::didFinishLaunching,
                {QVariant::fromValue<QObject *>(application), launchOptions});
            // The answer is only logged; a module that says no neither stops the chain nor changes
            // the result.
            QNLog(QStringLiteral("%1 launch answered %2")
                      .arg(QString::fromLatin1(delegate->metaObject()->className()),
                           answer.toBool() ? QStringLiteral("YES") : QStringLiteral("NO")));
        }
        // The current delegate must be read before the proxy replaces it, or the proxy would
        // become its own inner neighbour and forward to itself without end. With shell delegate S,
        // the first proxy wraps S, the second wraps the first, and the mall proxy ends up as the
        // application's delegate.
        proxy->setOriginalAppDelegate(app.delegate());
        app.setDelegate(proxy);
    }
    return true;
}

void QNAppDelegateManage::resetForTesting(QObject *applicationDelegate)
{
    // Deleting a proxy also frees the module delegate it owns; before the chain is built the
    // entries are null and the delete does nothing.
    for (QNAppDelegateProxy *proxy : proxies())
        delete proxy;
    // proxies() reads these plain pointers, so they are cleared to keep a second reset from
    // deleting the same objects again.
    amAppDelegateProxy = messageAppDelegateProxy = kfAppDelegateProxy = tsToStoreAppDelegateProxy = nullptr;
    zoDudDelegateProxy = htAppDelegateProxy = qnmwbAppDelegateProxy = mallAppDelegateProxy = nullptr;
    QNApplication::sharedApplication().setDelegate(applicationDelegate);
}

#include "moc_QNAppDelegateProxy.cpp"
