#include "UIResponder_Callback.h"

#include "QNLog.h"
#include "QNNavigationViewController.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

namespace {
QMetaMethod callbackOf(const QObject *object)
{
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == "operationCallback" && m.parameterCount() == 1 && m.methodType() != QMetaMethod::Signal
            && (m.parameterMetaType(0) == QMetaType::fromType<QVariantMap>()
                || m.parameterMetaType(0) == QMetaType::fromType<QVariant>()))
            return m;
    }
    return {};
}

void deliver(QObject *receiver, const QVariantMap &params)
{
    const QMetaMethod m = callbackOf(receiver);
    if (!m.isValid())
        return;
    if (m.parameterMetaType(0) == QMetaType::fromType<QVariant>()) {
        const QVariant wrapped(params);
        m.invoke(receiver, Qt::DirectConnection, Q_ARG(QVariant, wrapped));
    } else {
        m.invoke(receiver, Qt::DirectConnection, Q_ARG(QVariantMap, params));
    }
}

// The nearest pages below `w` in the widget tree, in child order.
void directChildPages(const QWidget *w, QList<QWidget *> &out)
{
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        if (!cw)
            continue;
        if (UIResponder_Callback::isViewController(cw))
            out.append(cw);
        else
            directChildPages(cw, out);
    }
}
} // namespace

bool UIResponder_Callback::isViewController(const QObject *object)
{
    if (!object || !object->isWidgetType())
        return false;
    for (const char *base : {"QNBaseViewController", "QNNavigationViewController", "QNTabBarViewController",
                             "QNBasePageController"})
        if (object->inherits(base))
            return true;
    auto *w = static_cast<const QWidget *>(object);
    if (auto *nav = QNNavigationViewController::navigationControllerOf(w))
        return nav->viewControllers().contains(const_cast<QWidget *>(w));
    return false;
}

bool UIResponder_Callback::respondsToOperationCallback(const QObject *object)
{
    return callbackOf(object).isValid();
}

void UIResponder_Callback::childControllerFromViewController(QWidget *controller, QList<QWidget *> &subVCs,
                                                             const QWidget *stopAt)
{
    if (!controller)
        return;
    if (!subVCs.contains(controller))
        subVCs.append(controller);
    if (controller == stopAt)
        return;
    QList<QWidget *> children;
    directChildPages(controller, children);
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        childControllerFromViewController(*it, subVCs, stopAt);
}

void UIResponder_Callback::performOperationWithCallbackControllers(QObject *sender, const QStringList &controllers,
                                                                   const QVariantMap &params)
{
    if (!sender || !sender->isWidgetType())
        return; // the application object and other responders reach no one
    if (!isViewController(sender)) {
        for (QObject *next = sender->parent(); next; next = next->parent()) {
            if (respondsToOperationCallback(next)) {
                deliver(next, params);
                return;
            }
        }
        return;
    }
    auto *page = static_cast<QWidget *>(sender);
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
    if (!nav)
        return;
    const QList<QWidget *> stack = nav->viewControllers();
    QList<QWidget *> candidates;
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        childControllerFromViewController(*it, candidates, page);

    QStringList names;
    for (QWidget *c : std::as_const(candidates))
        names.append(QString::fromLatin1(c->metaObject()->className()));
    QNLog(QStringLiteral("所有控制器 = (%1)").arg(names.join(QStringLiteral(", "))));

    for (const QPointer<QWidget> c : candidates) {
        if (!c || c == page || !respondsToOperationCallback(c))
            continue;
        if (controllers.contains(QString::fromLatin1(c->metaObject()->className())))
            deliver(c, params);
    }
}
