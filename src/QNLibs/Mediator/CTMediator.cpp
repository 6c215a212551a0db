#include "CTMediator.h"

#include "QNClassRegistry.h"
#include "QNLog.h"

#include <QMetaMethod>

const QString CTMediator::kFallbackMessage =
    QStringLiteral("APP检测到异常，启动安全模式，无法进入主页面，请稍后再试");

namespace {
CTMediator::FallbackFactory &fallbackFactory()
{
    static CTMediator::FallbackFactory factory;
    return factory;
}

// A method `name` taking exactly one argument that a parameter dictionary converts to.
QMetaMethod findAction(const QMetaObject *meta, const QString &name)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal || m.access() != QMetaMethod::Public)
            continue;
        if (m.name() != wanted || m.parameterCount() != 1)
            continue;
        const QMetaType type = m.parameterMetaType(0);
        if (type == QMetaType::fromType<QVariantMap>() || type == QMetaType::fromType<QVariant>())
            return m;
    }
    return {};
}

QVariant invokeAction(QObject *target, const QMetaMethod &method, const QVariantMap &params)
{
    const QMetaType returnType = method.returnMetaType();
    const QVariant mapArg = QVariant::fromValue(params);
    const bool takesVariant = method.parameterMetaType(0) == QMetaType::fromType<QVariant>();
    const void *argData = takesVariant ? static_cast<const void *>(&mapArg)
                                       : static_cast<const void *>(&params);
    QGenericArgument arg(method.parameterTypeName(0).constData(), argData);
    if (!returnType.isValid() || returnType.id() == QMetaType::Void) {
        method.invoke(target, Qt::DirectConnection, arg);
        return {};
    }
    if (returnType == QMetaType::fromType<QVariant>()) {
        QVariant result;
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), arg);
        return result;
    }
    QVariant result(returnType);
    method.invoke(target, Qt::DirectConnection,
                  QGenericReturnArgument(method.typeName(), result.data()), arg);
    return result;
}
} // namespace

CTMediator *CTMediator::sharedInstance()
{
    static CTMediator mediator;
    return &mediator;
}

void CTMediator::setFallbackFactory(FallbackFactory factory)
{
    fallbackFactory() = std::move(factory);
}

QVariant CTMediator::performTarget(const QString &targetName, const QString &actionName,
                                   const QVariantMap &params, bool shouldCacheTarget)
{
    const QString targetClass = QStringLiteral("Target_") + targetName;
    QObject *target = m_cachedTargets.value(targetClass);
    const bool wasCached = target != nullptr;
    if (!target)
        target = QNClassRegistry::instance().create(targetClass);
    if (!target) {
        QNLog(QStringLiteral("CTMediator: no target %1").arg(targetClass));
        if (fallbackFactory())
            if (QObject *page = fallbackFactory()(kFallbackMessage))
                return QVariant::fromValue(page);
        // One shared object: callers that only fire an action drop it without leaking.
        if (!m_fallback) {
            m_fallback = std::make_unique<QObject>();
            m_fallback->setObjectName(QStringLiteral("CTMediatorFallbackPage"));
            m_fallback->setProperty("message", kFallbackMessage);
        }
        return QVariant::fromValue(m_fallback.get());
    }
    if (shouldCacheTarget && !wasCached)
        m_cachedTargets.insert(targetClass, target);

    const QMetaObject *meta = target->metaObject();
    QMetaMethod method = findAction(meta, QStringLiteral("Action_") + actionName);
    if (!method.isValid())
        method = findAction(meta, QStringLiteral("Action_") + actionName + QStringLiteral("WithParams"));
    if (!method.isValid())
        method = findAction(meta, QStringLiteral("notFound"));

    QVariant result;
    if (method.isValid()) {
        result = invokeAction(target, method, params);
    } else {
        QNLog(QStringLiteral("CTMediator: %1 answers no action %2").arg(targetClass, actionName));
        if (m_cachedTargets.value(targetClass) == target)
            m_cachedTargets.remove(targetClass);
        delete target;
        return {};
    }
    // A target kept by nobody dies with the call; what it answered must not be its child.
    if (m_cachedTargets.value(targetClass) != target)
        delete target;
    return result;
}

void CTMediator::releaseCachedTargetWithTargetName(const QString &targetName)
{
    delete m_cachedTargets.take(QStringLiteral("Target_") + targetName);
}

void CTMediator::clearTargetCache()
{
    const auto targets = m_cachedTargets.values();
    m_cachedTargets.clear();
    qDeleteAll(targets);
}

bool CTMediator::isTargetCached(const QString &targetName) const
{
    return m_cachedTargets.contains(QStringLiteral("Target_") + targetName);
}

void CTMediator::registerOperation(const QString &name, int argc, Operation operation)
{
    if (name.isEmpty() || !operation || argc < 0)
        return;
    m_operations.insert(name, Registered{argc, std::move(operation)});
}

void CTMediator::unregisterOperation(const QString &name)
{
    m_operations.remove(name);
}

bool CTMediator::respondsToAction(const QString &name, int argc) const
{
    const auto it = m_operations.constFind(name);
    return it != m_operations.constEnd() && it->argc == argc;
}

QVariant CTMediator::performAction(const QString &name, const QVariantList &args)
{
    const auto it = m_operations.constFind(name);
    if (it == m_operations.constEnd() || it->argc != args.size()) {
        QNLog(QStringLiteral("CTMediator: no operation %1 with %2 arguments").arg(name).arg(args.size()));
        return {};
    }
    const Operation operation = it->operation; // may unregister itself while running
    return operation(args);
}

void CTMediator::messageNoticInitialize()
{
    if (!QNClassRegistry::instance().contains(QStringLiteral("Target_QNMessageNotice")))
        return;
    const QVariant result = performTarget(QStringLiteral("QNMessageNotice"),
                                          QStringLiteral("messageNoticInitialize"), {}, false);
    Q_UNUSED(result);
}
