/*
 * Checks a route dictionary against the caller's page list, then pushes the named page from the
 * navigation's top page; a failed check returns silently before anything is opened.
 */
#include "QNRouterJumpTarget.h"

#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"

#include <QWidget>

void QNRouterJumpTarget::openRoutePage(const QVariantMap &dict, const QStringList &pages, const QVariantMap &fixed)
{
    auto *nav = qobject_cast<QNNavigationViewController *>(
        dict.value(QStringLiteral("navigationController")).value<QObject *>());
    const QVariant routerUrl = dict.value(QStringLiteral("routerUrl"));
    if (!nav || routerUrl.typeId() != QMetaType::QString || !pages.contains(routerUrl.toString()))
        return;
    QWidget *top = nav->topViewController();
    if (!top)
        return;
    QVariantMap handed = dict.value(QStringLiteral("params")).toMap();
    // insert replaces an existing key, so a fixed value wins: params {type: 1} with fixed {type:
    // 2} hands over type 2.
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        handed.insert(it.key(), it.value());
    QNJumpVCViewModel::viewController(top, routerUrl.toString(), true, handed);
}
