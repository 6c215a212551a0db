/*
 * Adds five steps to a screens walk, from the workbench to the mini-app page and back to the
 * workbench. Each step pairs a condition with an action, and the walk reference they capture must
 * outlive the steps. Both look their widgets up afresh through the helpers above the steps, so no
 * widget pointer is carried from one step to the next. The helpers answer null for a missing
 * widget, and the conditions test that before an action uses the result.
 */
#include "PZMiniAppWalkSteps.h"

#include "PZPageViewController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNTabBarViewController.h"
#include "QNUserInput.h"
#include "QNWalk.h"


namespace {
const QString kMallName = QStringLiteral("小程序商城");

// Matches a tab by the title of its normal state; null when no tab bar is visible or no title is
// equal.
QNButton *pzMiniAppWalkTab(const QNWalk &walk, const QString &title)
{
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->titleForState(QNControlState::Normal) == title)
            return button;
    }
    return nullptr;
}

// The app's tile in the apps tab, by its accessible name. Its grid takes the taps.
QWidget *pzMiniAppWalkTile(const QNWalk &walk)
{
    QWidget *tab = walk.visibleNamed("QNMWBApplyController");
    if (!tab)
        return nullptr;
    for (QWidget *tile : tab->findChildren<QWidget *>()) {
        // The parent takes the tap, so the parent is the widget that must be reachable; an empty
        // reason means it is.
        if (tile->accessibleName() == kMallName && tile->isVisible() && tile->parentWidget()
            && QNUserInput::whyUnreachable(tile->parentWidget()).isEmpty())
            return tile;
    }
    return nullptr;
}

QNButton *pzMiniAppWalkShare(PZPageViewController *page)
{
    // A null page and an item without a custom view both end as null, so callers need no checks of
    // their own.
    QNBarButtonItem *item = page ? QNNavigationViewController::rightBarButtonItem(page) : nullptr;
    return item && item->customView() ? item->customView()->findChild<QNButton *>(QStringLiteral("PZHeadItem_right")) : nullptr;
}
} // namespace

namespace PZMiniAppWalkSteps {

void addMiniAppPage(QNWalk &walk)
{
    walk.add(QStringLiteral("apps tab for the mini-app"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("QNMWBController");
                 return !walk.passInterruptions() && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && pzMiniAppWalkTab(walk, QStringLiteral("应用"));
             },
             [&walk] { walk.tap(pzMiniAppWalkTab(walk, QStringLiteral("应用"))); });
    walk.add(QStringLiteral("mini-app tile"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("QNMWBApplyController")) && pzMiniAppWalkTile(walk); },
             [&walk] {
                 // The geometry is in the parent's coordinates, so its centre fits a tap on the
                 // parent without mapping.
                 QWidget *tile = pzMiniAppWalkTile(walk);
                 walk.tap(tile->parentWidget(), tile->geometry().center());
             });
    walk.add(QStringLiteral("mini-app page with its header"),
             [&walk] {
                 auto *page = walk.visible<PZPageViewController>();
                 QNButton *share = pzMiniAppWalkShare(page);
                 return QNWalk::settled(page) && !page->isLoadingShown() && share && share->isVisible();
             },
             [&walk] {
                 // The picture is taken before the tap, which may change the page.
                 walk.save(QStringLiteral("mini-app-mall"));
                 walk.tap(pzMiniAppWalkShare(walk.visible<PZPageViewController>()));
             });
    walk.add(QStringLiteral("mini-app header tapped"),
             [&walk] { return QNWalk::settled(walk.visible<PZPageViewController>()); },
             [&walk] { walk.saveAndGoBack(QStringLiteral("mini-app-header-tapped"), walk.visible<PZPageViewController>()); });
    walk.add(QStringLiteral("workbench tab after the mini-app"),
             [&walk] {
                 QWidget *tab = walk.visibleNamed("QNMWBApplyController");
                 // The mini-app page must be gone first, or the tap could come while it still
                 // covers the tabs.
                 return !walk.visible<PZPageViewController>() && QNWalk::settled(tab) && QNWalk::topOf(tab) == tab
                        && pzMiniAppWalkTab(walk, QStringLiteral("工作台"));
             },
             [&walk] { walk.tap(pzMiniAppWalkTab(walk, QStringLiteral("工作台"))); });
}

} // namespace PZMiniAppWalkSteps
