#include "QNJumpVCViewModel.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNib.h"
#include "QNSVP.h"

#include <QMetaMethod>
#include <QWidget>

namespace {
constexpr qsizetype kLoggedKeys = 32;
constexpr qsizetype kLoggedKeyLength = 64;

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

QStringList QNJumpVCViewModel::applyParameters(QObject *page, const QVariantMap &params)
{
    QStringList applied;
    if (!page)
        return applied;
    // Parameters often come from outside the app (route tables, push payloads, scans, web
    // pages): a page takes what its typed hand-off declares and nothing else.
    const QMetaObject *meta = page->metaObject();
    const int handOff = meta->indexOfMethod("handOffParameters(QVariantMap)");
    if (handOff >= 0)
        meta->method(handOff).invoke(page, Qt::DirectConnection, Q_RETURN_ARG(QStringList, applied),
                                    Q_ARG(QVariantMap, params));
    QStringList dropped;
    qsizetype more = 0;
    for (auto it = params.keyBegin(); it != params.keyEnd(); ++it) {
        if (applied.contains(*it))
            continue;
        if (dropped.size() == kLoggedKeys) {
            ++more;
            continue;
        }
        // Keys come from outside too: one line each, of a bounded length.
        QString shown = it->left(kLoggedKeyLength);
        for (QChar &c : shown)
            if (!c.isPrint())
                c = QLatin1Char('?');
        dropped.append(shown);
    }
    if (more > 0)
        dropped.append(QStringLiteral("(%1 more)").arg(more));
    // Names only: the values may be a customer's personal data.
    if (!dropped.isEmpty())
        QNLog(QStringLiteral("QNJumpVCViewModel: %1 takes no %2, dropped")
                  .arg(QString::fromLatin1(meta->className()), dropped.join(QStringLiteral(", "))));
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
