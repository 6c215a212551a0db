#include "CTMediator.h"

#include "QNClassRegistry.h"
#include "QNLog.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

const QString CTMediator::kFallbackMessage =
    QStringLiteral("APP检测到异常，启动安全模式，无法进入主页面，请稍后再试");

namespace {
const char kFallbackMarker[] = "qnMediatorFallbackPage";

CTMediator::FallbackFactory &fallbackFactory()
{
    static CTMediator::FallbackFactory factory;
    return factory;
}

QString outsideKey(const QString &target, const QString &action)
{
    return target + QLatin1Char('\n') + action;
}

// A public method `name` taking exactly one argument that a parameter dictionary converts to.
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
} // namespace

CTMediator *CTMediator::sharedInstance()
{
    // A function-local static is initialised once, also under concurrent first calls.
    static CTMediator mediator;
    return &mediator;
}

void CTMediator::setFallbackFactory(FallbackFactory factory)
{
    fallbackFactory() = std::move(factory);
}

bool CTMediator::isFallbackPage(const QVariant &result)
{
    const QObject *object = result.value<QObject *>();
    return object && object->property(kFallbackMarker).toBool();
}

QVariant CTMediator::fallbackPage() const
{
    QObject *page = nullptr;
    if (fallbackFactory())
        page = fallbackFactory()(kFallbackMessage);
    if (!page) {
        page = new QObject;
        page->setObjectName(QStringLiteral("CTMediatorFallbackPage"));
        page->setProperty("message", kFallbackMessage);
    }
    page->setProperty(kFallbackMarker, true);
    // Most callers only fire an action and drop what comes back. A page that nobody adopted
    // (gave a parent or showed) by the next turn of the event loop is deleted, so those calls
    // leak nothing while a caller that pushes or shows the page keeps it.
    if (QCoreApplication::instance()) {
        QTimer::singleShot(0, page, [page] {
            const bool shown = page->isWidgetType() && page->property("visible").toBool();
            if (!page->parent() && !shown)
                page->deleteLater();
        });
    }
    return QVariant::fromValue(page);
}

QVariant CTMediator::safePerformAction(const QMetaMethod &method, QObject *target, const QVariantMap &params)
{
    if (!method.isValid())
        return {};
    const QMetaType returnType = method.returnMetaType();
    const QVariant mapArg = QVariant::fromValue(params);
    const bool takesVariant = method.parameterMetaType(0) == QMetaType::fromType<QVariant>();
    const void *argData = takesVariant ? static_cast<const void *>(&mapArg)
                                       : static_cast<const void *>(&params);
    // The argument keeps a pointer to the type name, so the name must outlive the call.
    const QByteArray parameterType = method.parameterTypeName(0);
    QGenericArgument arg(parameterType.constData(), argData);
    if (!returnType.isValid() || returnType.id() == QMetaType::Void) {
        method.invoke(target, Qt::DirectConnection, arg);
        return {};
    }
    if (returnType == QMetaType::fromType<QVariant>()) {
        QVariant result;
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), arg);
        return result;
    }
    // Plain numbers (bool, integers, double) come back as number variants, a "no" included;
    // objects and values as themselves.
    QVariant result(returnType);
    method.invoke(target, Qt::DirectConnection,
                  QGenericReturnArgument(method.typeName(), result.data()), arg);
    return result;
}

bool CTMediator::canPerformTarget(const QString &targetName, const QString &actionName) const
{
    const QString targetClass = QStringLiteral("Target_") + targetName;
    const QObject *cached = m_cachedTargets.value(targetClass);
    const QMetaObject *meta = cached ? cached->metaObject() : QNClassRegistry::instance().metaObject(targetClass);
    if (!meta)
        return false;
    return findAction(meta, QStringLiteral("Action_") + actionName).isValid()
        || findAction(meta, QStringLiteral("Action_") + actionName + QStringLiteral("WithParams")).isValid()
        || findAction(meta, QStringLiteral("notFound")).isValid();
}

QVariant CTMediator::performTarget(const QString &targetName, const QString &actionName,
                                   const QVariantMap &params, bool shouldCacheTarget)
{
    if (m_observer)
        m_observer(targetName, actionName, params, shouldCacheTarget);
    const QString targetClass = QStringLiteral("Target_") + targetName;
    QObject *target = m_cachedTargets.value(targetClass);
    if (!target) {
        target = QNClassRegistry::instance().create(targetClass);
        if (!target) {
            QNLog(QStringLiteral("CTMediator: no target %1").arg(targetClass));
            return fallbackPage();
        }
        if (shouldCacheTarget)
            m_cachedTargets.insert(targetClass, target);
    }

    const QMetaObject *meta = target->metaObject();
    QMetaMethod method = findAction(meta, QStringLiteral("Action_") + actionName);
    if (!method.isValid())
        method = findAction(meta, QStringLiteral("Action_") + actionName + QStringLiteral("WithParams"));
    if (!method.isValid())
        method = findAction(meta, QStringLiteral("notFound"));

    if (!method.isValid()) {
        if (m_cachedTargets.value(targetClass) == target)
            m_cachedTargets.remove(targetClass);
        delete target;
        return {};
    }
    const QVariant result = safePerformAction(method, target, params);
    // A target kept by nobody dies with the call; what it answered must not be its child.
    if (m_cachedTargets.value(targetClass) != target)
        delete target;
    return result;
}

QVariantMap CTMediator::parametersOfUrl(const QString &url)
{
    QVariantMap params;
    const QString query = QUrl(url).query(QUrl::FullyEncoded);
    for (const QString &piece : query.split(QLatin1Char('&'))) {
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() < 2)
            continue;
        params.insert(parts.first(), parts.last());
    }
    return params;
}

QString CTMediator::targetNameOfUrl(const QString &url)
{
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return {};
    QString authority = url.mid(scheme + 3);
    const qsizetype end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority.truncate(end);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = authority.mid(at + 1);
    const qsizetype colon = authority.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        authority.truncate(colon);
    return authority;
}

QVariant CTMediator::performActionWithUrl(const QString &url, const UrlCompletion &completion)
{
    const QVariantMap params = parametersOfUrl(url);
    QString actionName = QUrl(url).path(QUrl::FullyEncoded);
    actionName.remove(QLatin1Char('/'));
    if (actionName.startsWith(QLatin1String("native")))
        return QVariant(false);

    const QString targetName = targetNameOfUrl(url);
    if (!isOutsideAction(targetName, actionName)) {
        QNLog(QStringLiteral("CTMediator: refused outside call %1/%2").arg(targetName, actionName));
        return QVariant(false);
    }
    const QVariant result = performTarget(targetName, actionName, params, false);
    if (completion) {
        if (result.isValid())
            completion(QVariantMap{{QStringLiteral("result"), result}});
        else
            completion(std::nullopt);
    }
    return result;
}

QVariant CTMediator::performOutsideTarget(const QString &targetName, const QString &actionName,
                                          const QVariantMap &params)
{
    if (!isOutsideAction(targetName, actionName)) {
        QNLog(QStringLiteral("CTMediator: refused outside call %1/%2").arg(targetName, actionName));
        return {};
    }
    return performTarget(targetName, actionName, params, false);
}

void CTMediator::registerOutsideAction(const QString &targetName, const QString &actionName)
{
    if (!targetName.isEmpty() && !actionName.isEmpty())
        m_outsideActions.insert(outsideKey(targetName, actionName));
}

void CTMediator::unregisterOutsideAction(const QString &targetName, const QString &actionName)
{
    m_outsideActions.remove(outsideKey(targetName, actionName));
}

bool CTMediator::isOutsideAction(const QString &targetName, const QString &actionName) const
{
    return m_outsideActions.contains(outsideKey(targetName, actionName));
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
    // The message-notice module is absent from this build; a call would only make a fallback page.
    if (!QNClassRegistry::instance().contains(QStringLiteral("Target_QNMessageNotice")))
        return;
    performTarget(QStringLiteral("QNMessageNotice"), QStringLiteral("messageNoticInitialize"), {}, false);
}
