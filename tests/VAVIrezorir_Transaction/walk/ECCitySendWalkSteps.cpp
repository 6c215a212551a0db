/*
 * Adds steps to a walk that reach a city-delivery order's send page from the order list, save it
 * and go back. Each step pairs a condition with an action, and from the second step on the
 * condition describes the screen the previous action leads to, so the order matters. The helpers
 * return null until their target is ready, and the actions call them again rather than keep a
 * pointer between steps.
 */
#include "ECCitySendWalkSteps.h"

#include "ECBaseBeachCitySendGoodsController.h"
#include "ECCitySendPackageManageController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECWalkOrderList.h"
#include "QNBasePageController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

namespace {
const QString kCitySendWalkTab = QStringLiteral("待发货");
// The fixture city-delivery orders waiting for their city send.
const QStringList kCitySendWalkOrders{QStringLiteral("2026121800000042"), QStringLiteral("2026121800000043")};

ECOrderListController *citySendWalkTab(const QNWalk &walk) { return ECWalkOrderList::visibleTab(walk, 20); }

// The "同城配送" under one of the orders, brought into view as a user scrolls to it; further
// pages come in as the user scrolls past the last order.
QWidget *citySendWalkButton(QNWalk &walk)
{
    ECOrderListController *tab = citySendWalkTab(walk);
    // The null test has to come first because the later tests use the tab. A running header
    // refresh counts as not ready even when the tab itself has settled.
    if (!tab || !QNWalk::settled(tab) || tab->tableView()->refreshHeader()->isRefreshing())
        return nullptr;
    const int section = ECWalkOrderList::sectionOf(tab, kCitySendWalkOrders);
    if (section < 0) {
        // Evaluating the step's condition therefore moves the list. Null is returned after the
        // scroll, so the order is looked up afresh on the next call instead of in rows that may
        // still be changing.
        walk.scroll(tab->tableView()->viewport(), QPoint(0, -480));
        return nullptr;
    }
    return ECWalkOrderList::footerButton(tab, section, QStringLiteral("同城配送"));
}

// The send page once its tabs are built and its tab has laid out.
ECCitySendPackageManageController *citySendWalkPage(const QNWalk &walk)
{
    auto *page =
        qobject_cast<ECCitySendPackageManageController *>(walk.visibleNamed("ECCitySendPackageManageController"));
    if (!page || !QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown()
        || page->subViewControllersArray().isEmpty())
        return nullptr;
    // An index outside the array, such as -1, gives null here, which the next line treats as not
    // ready.
    auto *tab = qobject_cast<ECBaseBeachCitySendGoodsController *>(page->subViewControllersArray().value(page->selectedIndex()));
    // The tab is only tested; the page is what gets returned, because the step's action pops the
    // page.
    return tab && tab->isVisible() && tab->bottomBar() && tab->bottomBar()->isVisible() ? page : nullptr;
}
} // namespace

namespace ECCitySendWalkSteps {

void addCitySend(QNWalk &walk)
{
    walk.add(QStringLiteral("order management for the city send"),
             [&walk] {
                 // Requiring the title here keeps the action's indexOf from giving -1, which would
                 // ask the menu for the rectangle of a tab that doesn't exist.
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 return home && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && home->titles().contains(kCitySendWalkTab);
             },
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 const int index = int(home->titles().indexOf(kCitySendWalkTab));
                 walk.tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("order tab with a city-delivery order"),
             [&walk] { return citySendWalkButton(walk) != nullptr; },
             [&walk] { walk.tap(citySendWalkButton(walk)); });
    walk.add(QStringLiteral("city send page"), [&walk] { return citySendWalkPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("city-send"));
                 QNWalk::pop(citySendWalkPage(walk));
             });
    // The empty action makes this step a pure check that the send page is gone and the order list
    // is on top again.
    walk.add(QStringLiteral("order list after the city send page"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("ECOrderListHomeController");
                 return !walk.visibleNamed("ECCitySendPackageManageController") && QNWalk::settled(home)
                        && QNWalk::topOf(home) == home;
             },
             [] {});
}

} // namespace ECCitySendWalkSteps
