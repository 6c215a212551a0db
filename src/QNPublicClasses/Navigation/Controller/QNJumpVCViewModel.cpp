#include "QNJumpVCViewModel.h"

#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"

#include <QMetaProperty>
#include <QWidget>

namespace {
// Properties the object's own classes declare: those of QWidget/QObject (geometry, style
// sheet, object name…) are not for outside parameters to change.
QMetaProperty declaredProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaObject *base = object->isWidgetType() ? &QWidget::staticMetaObject : &QObject::staticMetaObject;
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < base->propertyCount())
        return {};
    return meta->property(index);
}

bool setDeclared(QObject *object, const QString &keyPath, const QVariant &value)
{
    const QStringList parts = keyPath.split(QLatin1Char('.'));
    QObject *owner = object;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QMetaProperty step = declaredProperty(owner, parts.at(i));
        if (!step.isValid() || !step.isReadable())
            return false;
        const QVariant next = step.read(owner);
        QObject *child = next.value<QObject *>();
        if (!child)
            return false;
        owner = child;
    }
    const QMetaProperty target = declaredProperty(owner, parts.last());
    if (!target.isValid() || !target.isWritable())
        return false;
    QVariant converted = value;
    if (converted.metaType() != target.metaType() && target.metaType().id() != QMetaType::QVariant
        && !converted.convert(target.metaType()))
        return false;
    return target.write(owner, converted);
}
} // namespace

QStringList QNJumpVCViewModel::applyParameters(QObject *page, const QVariantMap &params)
{
    QStringList applied;
    if (!page)
        return applied;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (setDeclared(page, it.key(), it.value()))
            applied.append(it.key());
        else
            QNLog(QStringLiteral("QNJumpVCViewModel: %1 has no settable %2, skipped")
                      .arg(QString::fromLatin1(page->metaObject()->className()), it.key()));
    }
    return applied;
}

QWidget *QNJumpVCViewModel::viewController(QWidget *presenting, const QString &vcName, const QVariantMap &params)
{
    QNNavigationViewController *nav = qobject_cast<QNNavigationViewController *>(presenting);
    if (!nav)
        nav = QNNavigationViewController::navigationControllerOf(presenting);
    if (!presenting || !nav)
        return nullptr;

    QWidget *page = nullptr;
    const QMetaObject *meta = QNClassRegistry::instance().metaObject(vcName);
    if (meta && meta->inherits(&QWidget::staticMetaObject)) {
        QObject *created = QNClassRegistry::instance().create(vcName);
        page = qobject_cast<QWidget *>(created);
        if (!page)
            delete created;
        else
            applyParameters(page, params);
    } else {
        page = QNMiniAppService::shared()->pageNamed(vcName, params.value(QStringLiteral("titleName")).toString());
    }
    if (!page)
        return nullptr;
    nav->pushViewController(page, true);
    if (!nav->viewControllers().contains(page)) { // dropped (a transition was running)
        delete page;
        return nullptr;
    }
    return page;
}
