/*
 * Delivers a dictionary to a page by finding its callback by name in the Qt meta-object, so sender
 * and receiver need not know each other's class. Both entry points end in ecStackDeliver, which
 * calls synchronously; popToViewController pops first and delivers afterwards.
 */
#include "ECControllerStackRouterModule.h"

#include "QNNavigationViewController.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

namespace {
// Walks from the last method to the first, because a subclass's methods follow those of its base:
// the most derived callback wins. The method must be invokable or a slot to be listed.
QMetaMethod ecStackCallback(const QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == name && m.parameterCount() == 1 && m.methodType() != QMetaMethod::Signal
            && (m.parameterMetaType(0) == QMetaType::fromType<QVariantMap>()
                || m.parameterMetaType(0) == QMetaType::fromType<QVariant>()))
            return m;
    }
    return {};
}

void ecStackDeliver(QObject *object, const QByteArray &name, const QVariantMap &params)
{
    const QMetaMethod m = ecStackCallback(object, name);
    if (!m.isValid())
        return;
    // The argument type named in the call must match the declared one, or the invocation fails,
    // hence two branches.
    if (m.parameterMetaType(0) == QMetaType::fromType<QVariant>())
        m.invoke(object, Qt::DirectConnection, Q_ARG(QVariant, QVariant(params)));
    else
        m.invoke(object, Qt::DirectConnection, Q_ARG(QVariantMap, params));
}
} // namespace

void ECControllerStackRouterModule::performSelector(const QString &selector, QObject *object,
                                                   const QVariantMap &params)
{
    if (!object)
        return;
    const QString name = selector.isEmpty() ? QStringLiteral("operationCallback:") : selector;
    ecStackDeliver(object, name.section(QLatin1Char(':'), 0, 0).toLatin1(), params);
}

void ECControllerStackRouterModule::popToViewController(const QString &className, QWidget *from, bool animated,
                                                       const QVariantMap &params)
{
    if (className.isEmpty() || !from)
        return;
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(from);
    if (!navigation)
        return;
    const QList<QWidget *> pages = navigation->viewControllers();
    const QByteArray wanted = className.toLatin1();
    // With pages root, A, B, C the search tries B, then A. Fewer than three pages leave nothing to
    // try.
    for (qsizetype i = pages.size() - 2; i >= 1; --i) {
        QWidget *page = pages.at(i);
        if (!page->inherits(wanted.constData()))
            continue;
        // The pop may destroy pages, so delivery depends on the target still being alive.
        QPointer<QWidget> target(page);
        navigation->popToViewController(page, animated);
        if (target)
            ecStackDeliver(target, QByteArrayLiteral("operationCallback"), params);
        return;
    }
}
