/*
 * Adds the steps that find a self-pickup order on the order list, open its stock-up page, bring up
 * the confirmation and cancel it, then return to the list. Two buttons titled 备货 are involved, one
 * under the order and one on the stock-up page, so each is searched for within its own page. Most
 * checks only look, but the one for the order also scrolls the list while it waits.
 */
#include "ECSelfPickupWalkSteps.h"

#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {
// Used both to test that the tab exists and to find its index, so the two cannot disagree.
const QString kSelfPickupWalkTab = QStringLiteral("待发货");

// The tab page of order management that is on screen.
QNBaseGeneralTableController *selfPickupWalkTab(const QNWalk &walk)
{
    return qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderListController"));
}

// The first reachable "备货" under an order of the shown tab.
QWidget *selfPickupWalkStockUpButton(const QNWalk &walk)
{
    QWidget *tab = selfPickupWalkTab(walk);
    if (!tab)
        return nullptr;
    // Several orders may carry the button, and some lie outside the visible part. An empty reason
    // from whyUnreachable() means it can be tapped, so the first such button is taken.
    for (QAbstractButton *button : tab->findChildren<QAbstractButton *>()) {
        if (button->text() == QStringLiteral("备货") && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

QWidget *selfPickupWalkStockUpPage(const QNWalk &walk)
{
    auto *page = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECOrderSelfPickPointBeachController"));
    // Rows are required as well as a settled page, so the picture is not saved before the order's
    // content is in.
    if (!page || !QNWalk::settled(page) || page->isLoadingShown() || page->tableView()->numberOfRowsInSection(0) == 0)
        return nullptr;
    return page;
}
} // namespace

namespace ECSelfPickupWalkSteps {

void addStockUp(QNWalk &walk)
{
    walk.add(QStringLiteral("order management for the stock-up"),
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 // The title must be among the tabs before the act runs; otherwise indexOf() there
                 // would give -1 and no tab would match.
                 return home && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && home->titles().contains(kSelfPickupWalkTab);
             },
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 const int index = int(home->titles().indexOf(kSelfPickupWalkTab));
                 walk.tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("order tab with a self-pickup order"),
             [&walk] {
                 QNBaseGeneralTableController *tab = selfPickupWalkTab(walk);
                 // While the tab is empty or refreshing nothing is scrolled, as its rows may still
                 // change.
                 if (!tab || tab->tableView()->numberOfSections() == 0 || tab->tableView()->refreshHeader()->isRefreshing())
                     return false;
                 if (selfPickupWalkStockUpButton(walk))
                     return true;
                 // Further down: scroll as a user looks for the order.
                 walk.scroll(tab->tableView()->viewport(), QPoint(0, -240));
                 // Not ready yet, although the list has just moved by 240. The button is looked
                 // for the next time the check is asked, so the search goes down one scroll per
                 // check.
                 return false;
             },
             [&walk] { walk.tap(selfPickupWalkStockUpButton(walk)); });
    walk.add(QStringLiteral("self-pickup stock-up"), [&walk] { return selfPickupWalkStockUpPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("self-pickup-stock-up"));
                 QWidget *page = selfPickupWalkStockUpPage(walk);
                 walk.tap(QNWalk::buttonTitled(page, QStringLiteral("备货")));
             });
    walk.add(QStringLiteral("stock-up confirmation"),
             [] {
                 // The alert may not be up yet, so its button is asked for only when there is one,
                 // and it must be reachable before the tap.
                 QNAlertController *alert = QNAlertView::lastPresented();
                 QPushButton *cancel = alert ? alert->buttonWithTitle(QStringLiteral("取消")) : nullptr;
                 return cancel && QNUserInput::whyUnreachable(cancel).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("self-pickup-stock-up-confirm"));
                 // Cancelling is what keeps the order unchanged, so a later run still finds its
                 // button.
                 walk.tap(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("取消")));
             });
    walk.add(QStringLiteral("stock-up page after the confirmation"),
             [&walk] {
                 QNAlertController *alert = QNAlertView::lastPresented();
                 // The last presented alert can still be returned after it has closed, so a hidden
                 // one counts as gone, just like none at all.
                 return (!alert || !alert->isVisible()) && selfPickupWalkStockUpPage(walk);
             },
             [&walk] { QNWalk::pop(selfPickupWalkStockUpPage(walk)); });
    walk.add(QStringLiteral("order list after the stock-up page"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("ECOrderListHomeController");
                 return !walk.visibleNamed("ECOrderSelfPickPointBeachController") && QNWalk::settled(home)
                        && QNWalk::topOf(home) == home;
             },
             [] {});
}

} // namespace ECSelfPickupWalkSteps
