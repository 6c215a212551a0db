#pragma once
// The target's side of "RouterJump" (CTMediator_QNRouterJump is the caller's): a module whose
// native routes each open one of its pages by name keeps only the list of those pages. GUI thread.

#include <QStringList>
#include <QVariantMap>

class QNRouterJumpTarget
{
public:
    // The dictionary's "routerUrl" must name one of `pages` (the route table is server data, so
    // nothing else opens); the page is pushed, animated, from the top page of its
    // "navigationController" with the route's "params", `fixed` written over them. A missing
    // navigation, top page or known name opens nothing.
    static void openRoutePage(const QVariantMap &dict, const QStringList &pages, const QVariantMap &fixed = {});
};
