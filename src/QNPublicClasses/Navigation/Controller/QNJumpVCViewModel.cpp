#include "QNJumpVCViewModel.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNib.h"
#include "QNSVP.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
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
        QObject *child = step.read(owner).value<QObject *>();
        if (!child) // an object on the path is absent: nothing to set
            return false;
        owner = child;
    }
    const QMetaProperty target = declaredProperty(owner, parts.last());
    if (!target.isValid() || !target.isWritable())
        return false;
    QVariant converted = value;
    // Numbers given as text and text given as numbers convert, as server models do.
    if (converted.metaType() != target.metaType() && target.metaType().id() != QMetaType::QVariant
        && !converted.convert(target.metaType()))
        return false;
    return target.write(owner, converted);
}

QWidget *createPage(const QString &vcName, const QString &nibName)
{
    const QMetaObject *meta = QNClassRegistry::instance().metaObject(vcName);
    if (!meta || !meta->inherits(&QWidget::staticMetaObject))
        return nullptr;
    QWidget *page = nullptr;
    if (!nibName.isEmpty()) {
        QList<QWidget *> top = QNNib::loadNibNamed(nibName, nullptr);
        if (!top.isEmpty() && top.first()->metaObject()->inherits(meta))
            page = top.takeFirst();
        qDeleteAll(top);
    }
    if (!page) {
        QObject *created = QNClassRegistry::instance().create(vcName);
        page = qobject_cast<QWidget *>(created);
        if (!page)
            delete created;
    }
    return page;
}
} // namespace

QStringList QNJumpVCViewModel::declaredKeyPaths(const QObject *page)
{
    QStringList paths;
    if (!page)
        return paths;
    const QMetaObject *meta = page->metaObject();
    for (int i = 0; i < meta->classInfoCount(); ++i) {
        const QMetaClassInfo info = meta->classInfo(i);
        if (qstrcmp(info.name(), "qn.keyPaths") != 0)
            continue;
        for (const QString &path : QString::fromLatin1(info.value()).split(QLatin1Char(','), Qt::SkipEmptyParts))
            paths.append(path.trimmed());
    }
    return paths;
}

QStringList QNJumpVCViewModel::applyParameters(QObject *page, const QVariantMap &params)
{
    QStringList applied;
    if (!page)
        return applied;
    // A typed hand-off reads its own declared keys and nothing else.
    const QMetaObject *meta = page->metaObject();
    const int handOff = meta->indexOfMethod("handOffParameters(QVariantMap)");
    if (handOff >= 0) {
        meta->method(handOff).invoke(page, Qt::DirectConnection, Q_RETURN_ARG(QStringList, applied),
                                    Q_ARG(QVariantMap, params));
        return applied;
    }
    const QStringList keyPaths = declaredKeyPaths(page);
    auto apply = [&](bool dotted) {
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
            if (it.key().contains(QLatin1Char('.')) != dotted)
                continue;
            if (dotted && !keyPaths.contains(it.key())) {
                QNLog(QStringLiteral("QNJumpVCViewModel: %1 lists no key path %2, skipped")
                          .arg(QString::fromLatin1(page->metaObject()->className()), it.key()));
                continue;
            }
            if (setDeclared(page, it.key(), it.value()))
                applied.append(it.key());
            else
                QNLog(QStringLiteral("QNJumpVCViewModel: %1 has no settable %2, skipped")
                          .arg(QString::fromLatin1(page->metaObject()->className()), it.key()));
        }
    };
    apply(false);
    const bool hadPlainKeys = std::any_of(params.keyBegin(), params.keyEnd(),
                                          [](const QString &key) { return !key.contains(QLatin1Char('.')); });
    if (hadPlainKeys && applied.isEmpty())
        QNLog(QStringLiteral("-[ERROR]-QNJumpVCViewModel: 属性赋值失败"));
    apply(true);
    return applied;
}

QWidget *QNJumpVCViewModel::needJumpToVCName(const QString &vcName, const QString &nibName, const QVariantMap &params)
{
    if (QWidget *page = createPage(vcName, nibName)) {
        applyParameters(page, params);
        return page;
    }
    // Not a page class of ours: the container may know a page of that name.
    return QNMiniAppService::shared()->pageNamed(vcName, params.value(QStringLiteral("titleName")).toString());
}

QWidget *QNJumpVCViewModel::needJumpToVCName(const QString &vcName, const QVariantMap &params)
{
    return needJumpToVCName(vcName, QString(), params);
}

QWidget *QNJumpVCViewModel::viewController(QWidget *viewController, const QString &vcName, const QString &nibName,
                                           bool animated, const QVariantMap &params)
{
    // The page is made even when there is nowhere to push it (and then dropped).
    return pushPage(viewController, needJumpToVCName(vcName, nibName, params), animated, vcName);
}

QWidget *QNJumpVCViewModel::pushPage(QWidget *from, QWidget *page, bool animated, const QString &name)
{
    if (!page) {
        showMissingPage(from, name);
        return nullptr;
    }
    QNNavigationViewController *nav = qobject_cast<QNNavigationViewController *>(from);
    if (!nav && from)
        nav = QNNavigationViewController::navigationControllerOf(from);
    if (!from || !nav) {
        delete page;
        return nullptr;
    }
    nav->pushViewController(page, animated);
    if (!nav->viewControllers().contains(page)) { // dropped (a transition was running)
        delete page;
        return nullptr;
    }
    return page;
}

QWidget *QNJumpVCViewModel::viewController(QWidget *viewController, const QString &vcName, bool animated,
                                           const QVariantMap &params)
{
    if (!viewController) // no page to push from: nothing is even created
        return nullptr;
    return QNJumpVCViewModel::viewController(viewController, vcName, QString(), animated, params);
}

QWidget *QNJumpVCViewModel::viewController(QWidget *viewController, const QString &vcName, const QVariantMap &params)
{
    return QNJumpVCViewModel::viewController(viewController, vcName, true, params);
}

QWidget *QNJumpVCViewModel::showMissingPage(QWidget *from, const QString &name)
{
    QNLog(QStringLiteral("QNJumpVCViewModel: no page %1, fallback shown").arg(name));
    QNNavigationViewController *nav = qobject_cast<QNNavigationViewController *>(from);
    if (!nav && from)
        nav = QNNavigationViewController::navigationControllerOf(from);
    if (nav) {
        QObject *made = CTMediator::sharedInstance()->fallbackPage().value<QObject *>();
        if (auto *page = qobject_cast<QWidget *>(made)) {
            page->setProperty("missingName", name); // what was asked for, for logs and checks
            nav->pushViewController(page, true);
            if (nav->viewControllers().contains(page))
                return page;
        }
        // A widget-free stand-in or a running transition: the toast still answers the tap.
    }
    QNSVP::showSVPWithType(2, CTMediator::kFallbackMessage, 2, true, nullptr);
    return nullptr;
}
