/*
 * Adds the steps that go from the order list into an order's packages, on to the logistics edit of
 * the first package, and back out one page at a time. The two inner pages are saved on the way in
 * and nothing is edited. The package page is met twice, first with its edit button ready and later
 * only as the page to leave, so the helper for the button builds on the helper for the page.
 */
#include "ECPackageWalkSteps.h"

#include "ECEditLogisticsController.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECPackageManagePageController.h"
#include "ECSinglePackageInfoController.h"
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
// The fixture order shipped in three packages, one of them failed.
const QString kPackageWalkOrder = QStringLiteral("2026121800000041");
const QString kPackageWalkTab = QStringLiteral("已发货");

ECOrderListController *packageWalkTab(const QNWalk &walk) { return ECWalkOrderList::visibleTab(walk, 30); }

// The order's "包裹管理", scrolled into view as a user looks for it.
QWidget *packageWalkOrderButton(QNWalk &walk)
{
    // Settling and refreshing are tested before the lookup, so a list that is still loading isn't
    // mistaken for one without the order and scrolled too early.
    ECOrderListController *tab = packageWalkTab(walk);
    if (!tab || !QNWalk::settled(tab) || tab->tableView()->refreshHeader()->isRefreshing())
        return nullptr;
    const int section = ECWalkOrderList::sectionOf(tab, {kPackageWalkOrder});
    if (section < 0) {
        // Further down: the next page of the tab.
        walk.scroll(tab->tableView()->viewport(), QPoint(0, -240));
        return nullptr;
    }
    // This can still be null with the section found, in which case the step's condition stays
    // false and nothing is tapped.
    return ECWalkOrderList::footerButton(tab, section, QStringLiteral("包裹管理"));
}

ECPackageManagePageController *packageWalkPage(const QNWalk &walk)
{
    // The title count must match the fixture's three packages exactly: with 2 or 4 tabs the result
    // is null and the walk doesn't go on from this page.
    auto *page = qobject_cast<ECPackageManagePageController *>(walk.visibleNamed("ECPackageManagePageController"));
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown()
                   && page->titles().size() == 3
               ? page
               : nullptr;
}

// The first package's "修改物流", once its tab and its trace are shown.
QWidget *packageWalkEditButton(const QNWalk &walk)
{
    ECPackageManagePageController *page = packageWalkPage(walk);
    // Index 0 is the first package; an empty list gives null rather than an invalid access. The
    // visibility test below then fails if another package's tab is the one on screen.
    auto *first = page ? qobject_cast<ECSinglePackageInfoController *>(page->subControllers().value(0)) : nullptr;
    if (!first || !first->isVisible() || !first->buttonsView())
        return nullptr;
    // The search covers nested children too. A title match alone isn't enough: whyUnreachable must
    // return an empty text, so a button that can't be reached is passed over and the loop goes on.
    for (QNButton *button : first->buttonsView()->findChildren<QNButton *>())
        if (button->currentTitle() == QStringLiteral("修改物流") && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    return nullptr;
}

ECEditBeatchLogisticsController *packageWalkEditPage(const QNWalk &walk)
{
    // At least one table section is required, because a page that has settled with an empty table
    // would otherwise be saved without its content.
    auto *page = qobject_cast<ECEditBeatchLogisticsController *>(walk.visibleNamed("ECEditBeatchLogisticsController"));
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown()
                   && page->tableView()->numberOfSections() > 0
               ? page
               : nullptr;
}
} // namespace

namespace ECPackageWalkSteps {

void addPackages(QNWalk &walk)
{
    walk.add(QStringLiteral("order management for the packages"),
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 return home && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && home->titles().contains(kPackageWalkTab);
             },
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 const int index = int(home->titles().indexOf(kPackageWalkTab));
                 walk.tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("shipped orders with packages"), [&walk] { return packageWalkOrderButton(walk) != nullptr; },
             [&walk] { walk.tap(packageWalkOrderButton(walk)); });
    // The condition waits for the edit button and not just the page, since the action taps that
    // button straight after saving.
    walk.add(QStringLiteral("package management"), [&walk] { return packageWalkEditButton(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("packages"));
                 walk.tap(packageWalkEditButton(walk));
             });
    walk.add(QStringLiteral("package logistics edit"), [&walk] { return packageWalkEditPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("edit-logistics"));
                 // Left without saving.
                 QNWalk::pop(packageWalkEditPage(walk));
             });
    // Here the plain page helper is enough, as the action only pops the page. Testing that the
    // edit page is gone makes sure the first pop has finished before the second one starts.
    walk.add(QStringLiteral("package management after the edit"),
             [&walk] { return !walk.visibleNamed("ECEditBeatchLogisticsController") && packageWalkPage(walk); },
             [&walk] { QNWalk::pop(packageWalkPage(walk)); });
    // Nothing is left to do once the order list is back on top, so the action is empty.
    walk.add(QStringLiteral("order list after the packages"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("ECOrderListHomeController");
                 return !walk.visibleNamed("ECPackageManagePageController") && QNWalk::settled(home)
                        && QNWalk::topOf(home) == home;
             },
             [] {});
}

} // namespace ECPackageWalkSteps
