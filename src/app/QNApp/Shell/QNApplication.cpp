#include "QNApplication.h"

#include "QNAppDelegateProxy.h"

#include <QMetaMethod>
#include <array>

namespace {
std::optional<QMetaMethod> findMethod(const QObject *object, const QByteArray &name, bool excludeObjectBase)
{
    if (!object)
        return std::nullopt;
    const QMetaObject *meta = object->metaObject();
    const int first = excludeObjectBase ? QObject::staticMetaObject.methodCount() : 0;
    // From the most derived class down: an override in a subclass wins.
    for (int i = meta->methodCount() - 1; i >= first; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.access() == QMetaMethod::Public && method.methodType() != QMetaMethod::Signal
            && method.name() == name)
            return method;
    }
    return std::nullopt;
}
} // namespace

QNApplication &QNApplication::sharedApplication()
{
    static auto *instance = new QNApplication;
    return *instance;
}

bool QNApplication::delegateRespondsToMessage(const QByteArray &message) const
{
    return QNInvocation::responds(m_delegate, message, false);
}

QVariant QNApplication::sendMessage(const QByteArray &message, const QVariantList &args)
{
    if (!delegateRespondsToMessage(message))
        return {};
    QVariantList full = args;
    if (message != QNAppMessage::window)
        full.prepend(QVariant::fromValue<QObject *>(this));
    if (auto *proxy = qobject_cast<QNAppDelegateProxy *>(m_delegate.data()))
        return proxy->forwardInvocation(message, full);
    return QNInvocation::invoke(m_delegate, message, full);
}

bool QNInvocation::responds(const QObject *object, const QByteArray &name, bool excludeObjectBase)
{
    if (const auto *proxy = qobject_cast<const QNAppDelegateProxy *>(object))
        return proxy->respondsToSelector(name);
    return findMethod(object, name, excludeObjectBase).has_value();
}

QVariant QNInvocation::invoke(QObject *object, const QByteArray &name, const QVariantList &args)
{
    if (auto *proxy = qobject_cast<QNAppDelegateProxy *>(object))
        return proxy->forwardInvocation(name, args);
    const auto method = findMethod(object, name, false);
    if (!method)
        return {};
    const int count = method->parameterCount();
    if (count > 10)
        return {};
    std::array<QVariant, 10> values;
    std::array<QGenericArgument, 10> arguments;
    for (int i = 0; i < count; ++i) {
        const QMetaType type = method->parameterMetaType(i);
        QVariant value = i < args.size() ? args.at(i) : QVariant();
        if (value.metaType() != type) {
            // QObject pointers convert along the class hierarchy; anything else through QVariant.
            if (type.flags().testFlag(QMetaType::PointerToQObject)) {
                QObject *pointer = value.value<QObject *>();
                value = QVariant(type, &pointer);
            } else if (!value.isValid() || !value.convert(type)) {
                value = QVariant(type);
            }
        }
        values[i] = value;
        arguments[i] = QGenericArgument(type.name(), values[i].constData());
    }
    QVariant result;
    QGenericReturnArgument returned;
    if (method->returnMetaType().id() != QMetaType::Void) {
        result = QVariant(method->returnMetaType());
        returned = QGenericReturnArgument(method->returnMetaType().name(), result.data());
    }
    const bool ok = method->invoke(object, Qt::DirectConnection, returned, arguments[0], arguments[1], arguments[2],
                                   arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
                                   arguments[9]);
    return ok ? result : QVariant();
}

#include "moc_QNApplication.cpp"
