#include "PZMiniAppWalkSteps.h"

#include "PZPageViewController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNWalk.h"

namespace {
QNButton *pzMiniAppWalkShare(PZPageViewController *page)
{
    QNBarButtonItem *item = page ? QNNavigationViewController::rightBarButtonItem(page) : nullptr;
    return item && item->customView() ? item->customView()->findChild<QNButton *>(QStringLiteral("PZHeadItem_right")) : nullptr;
}
} // namespace

namespace PZMiniAppWalkSteps {

void addMiniAppPage(QNWalk &walk)
{
    walk.add(QStringLiteral("mini-app page with its header"),
             [&walk] {
                 auto *page = walk.visible<PZPageViewController>();
                 QNButton *share = pzMiniAppWalkShare(page);
                 return QNWalk::settled(page) && !page->isLoadingShown() && share && share->isVisible();
             },
             [&walk] {
                 auto *page = walk.visible<PZPageViewController>();
                 walk.save(QStringLiteral("mini-app-mall"));
                 walk.tap(pzMiniAppWalkShare(page));
             });
    walk.add(QStringLiteral("mini-app header tapped"),
             [&walk] { return QNWalk::settled(walk.visible<PZPageViewController>()); },
             [&walk] { walk.saveAndGoBack(QStringLiteral("mini-app-header-tapped"), walk.visible<PZPageViewController>()); });
}

} // namespace PZMiniAppWalkSteps
