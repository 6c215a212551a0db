/*
 * Builds two routes through the customer pages: customer management, with a batch choice and a
 * sort, and the customers and groups tabs with one group's list. Both rest on the lookups at the
 * top, which give a page only when it is visible and ready, so a step's condition doubles as the
 * wait for the action before it. The order of the steps matters: each leaves the screen in the
 * state that the next one looks for. Actions use the lookups' results directly and so count on
 * their condition still holding.
 */
#include "ECCustomerWalkSteps.h"

#include "ECBatchProcessingBatchView.h"
#include "ECBatchProcessingCancelView.h"
#include "ECBatchProcessingView.h"
#include "ECCustomerGroupController.h"
#include "ECMyCustomerGroupContainerController.h"
#include "ECMyCustomerPageController.h"
#include "ECMyCustomerViewController.h"
#include "ECNavTitleView.h"
#include "ECSelectedCustomerViewController.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
// A list with its rows in and no load running.
bool customerWalkLoaded(QNBaseGeneralTableController *list)
{
    // Null is accepted and means not loaded, so lookups can be passed in directly. The three
    // checks go from data to screen: rows in the model, no refresh running, and a cell really made
    // for the first row.
    if (!list || !list->isVisible() || list->viewModel()->dataList().isEmpty())
        return false;
    QNRefreshHeader *header = list->tableView()->refreshHeader();
    if (header && header->isRefreshing())
        return false;
    return list->tableView()->cellForRowAtIndexPath({0, 0}) != nullptr;
}

// The pushed customer list on top of its stack, loaded.
ECMyCustomerViewController *customerWalkList(const QNWalk &walk)
{
    for (auto *list : walk.window()->findChildren<ECMyCustomerViewController *>()) {
        // The list must itself be the top of its stack, so one shown inside a larger page is
        // passed over. Several lists may exist in the window at once, which is why all are tried.
        if (list->isVisible() && QNWalk::settled(list) && QNWalk::topOf(list) == list && customerWalkLoaded(list))
            return list;
    }
    return nullptr;
}

QNFilterViewController *customerWalkMenu(const QNWalk &walk)
{
    auto *menu = walk.visible<QNFilterViewController>();
    // A menu still in motion counts as absent, since a tap aimed at one of its rows could land
    // elsewhere.
    return menu && !menu->isAnimating() ? menu : nullptr;
}

ECMyCustomerPageController *customerWalkTabPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerPageController>();
    return page && QNWalk::settled(page) ? page : nullptr;
}
} // namespace

namespace {
ECSelectedCustomerViewController *customerWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECSelectedCustomerViewController>();
    // An empty sheet is not accepted; it is opened with two customers chosen, so rows are bound to
    // be expected.
    return sheet && QNWalk::settled(sheet) && sheet->tableView()->numberOfRowsInSection(0) > 0 ? sheet : nullptr;
}

// Batch mode on the list: two customers chosen, the chosen-customer sheet, closed again, batch
// mode left; it starts and ends on the list.
void addChosenCustomers(QNWalk &walk)
{
    walk.add(QStringLiteral("customer list for a batch choice"), [&walk] { return customerWalkList(walk) != nullptr; },
             [&walk] { walk.tap(customerWalkList(walk)->batchProcessingView()->batchView()->batchBtn()); });
    walk.add(QStringLiteral("customer batch mode"),
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // Both the list's mode and the face of its bar must have changed: the rows tapped
                 // next depend on the first, the button tapped after them on the second.
                 return list && list->isBatch() && list->batchProcessingView()->isBatchFace();
             },
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // Both taps are made in one action, and the next step finds out whether they
                 // took. The list needs at least two rows.
                 walk.tapRow(list->tableView(), 0);
                 walk.tapRow(list->tableView(), 1);
             });
    walk.add(QStringLiteral("two customers chosen"),
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // Exactly two: a tap that was lost leaves 1, and a customer chosen beforehand
                 // would give 3, and either keeps the step waiting.
                 return list && list->selectedCustomerArr().size() == 2;
             },
             [&walk] {
                 walk.save(QStringLiteral("customer-batch-choice"));
                 walk.tap(customerWalkList(walk)->batchProcessingView()->cancelView()->showSelectedListBtn());
             });
    walk.add(QStringLiteral("chosen-customer sheet"), [&walk] { return customerWalkSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-chosen-sheet"));
                 walk.tap(customerWalkSheet(walk)->closeButton());
             });
    walk.add(QStringLiteral("customer list after the sheet"),
             [&walk] { return !walk.visible<ECSelectedCustomerViewController>() && customerWalkList(walk) != nullptr; },
             [&walk] { walk.tap(customerWalkList(walk)->batchProcessingView()->cancelView()->cancelBtn()); });
    walk.add(QStringLiteral("customer list out of batch mode"),
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // Leaving batch mode is waited for, as the sort steps that follow need the plain
                 // list.
                 return list && !list->isBatch();
             },
             [] {});
}
} // namespace

namespace ECCustomerWalkSteps {
void addCustomerBook(QNWalk &walk, const std::function<void(QNWalk &)> &whileOpen)
{
    walk.add(QStringLiteral("customer management"),
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // The title tells customer management from other uses of the same list class,
                 // such as a group's customers.
                 return list && list->windowTitle() == QStringLiteral("客户管理");
             },
             [&walk] { walk.save(QStringLiteral("customer-management")); });
    // In the list's first order, so the first row is the fixture's first customer.
    if (whileOpen)
        whileOpen(walk);
    addChosenCustomers(walk);
    walk.add(QStringLiteral("customer management before sorting"), [&walk] { return customerWalkList(walk) != nullptr; },
             [&walk] { walk.tap(customerWalkList(walk)->navTitleView()); });
    walk.add(QStringLiteral("customer sort menu"), [&walk] { return customerWalkMenu(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-sort-menu"));
                 // Row 1 is the second option, and the next step checks for that same index.
                 walk.tapRow(customerWalkMenu(walk)->tableView(), 1);
             });
    walk.add(QStringLiteral("customer management sorted"),
             [&walk] {
                 ECMyCustomerViewController *list = customerWalkList(walk);
                 // Menu closed, index changed and title updated must all agree. With the options
                 // A, B and C, the tap on row 1 needs index 1 and the subtitle "B".
                 return !walk.visible<QNFilterViewController>() && list && list->sortSelectedIndex() == 1
                        && list->navTitleView()->subTitle() == list->sortDataList().value(1);
             },
             [&walk] { walk.save(QStringLiteral("customer-management-sorted")); });
    walk.add(QStringLiteral("customer management before leaving"), [&walk] { return customerWalkList(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(customerWalkList(walk))); });
    walk.add(QStringLiteral("workbench after customer management"),
             [&walk] {
                 // The workbench is looked up by its class name, so its header is not needed here.
                 // No customer list may be visible any more, which shows that the back button took
                 // effect.
                 return !walk.visible<ECMyCustomerViewController>()
                        && QNWalk::settled(walk.visibleNamed("ECWorkBenchViewController"));
             },
             [] {});
}

void addMyCustomerGroups(QNWalk &walk)
{
    walk.add(QStringLiteral("my customers"),
             [&walk] {
                 ECMyCustomerPageController *page = customerWalkTabPage(walk);
                 // This list is one tab of the page and not the top of a stack, so it is fetched
                 // with visible() and checked by customerWalkLoaded instead of through
                 // customerWalkList.
                 return page && customerWalkLoaded(walk.visible<ECMyCustomerViewController>());
             },
             [&walk] {
                 walk.save(QStringLiteral("my-customers"));
                 ECMyCustomerPageController *page = customerWalkTabPage(walk);
                 // Title 1 is the groups tab; the tap goes to the centre of its rectangle in the
                 // menu.
                 walk.tap(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
             });
    walk.add(QStringLiteral("customer groups"),
             [&walk] {
                 ECMyCustomerPageController *page = customerWalkTabPage(walk);
                 // The index can change before the groups are read, so the group list's own rows
                 // are waited for too.
                 return page && page->selectedIndex() == 1 && customerWalkLoaded(page->groupContainer()->listVC());
             },
             [&walk] {
                 walk.save(QStringLiteral("customer-groups"));
                 // Opens the first group, whatever it is; the list behind it must have at least
                 // one customer, or the next step's lookup stays null.
                 walk.tapRow(customerWalkTabPage(walk)->groupContainer()->listVC()->tableView(), 0);
             });
    walk.add(QStringLiteral("a group's customers"), [&walk] { return customerWalkList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-group-list"));
                 walk.tap(QNWalk::backButtonOf(customerWalkList(walk)));
             });
    // Needs only the tab page settled, since its back button is all that is used.
    walk.add(QStringLiteral("customer groups again"), [&walk] { return customerWalkTabPage(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(customerWalkTabPage(walk))); });
    // Names no page to arrive at, so the route can be used from whichever page opened the
    // customers.
    walk.add(QStringLiteral("after my customers"), [&walk] { return !walk.visible<ECMyCustomerPageController>(); },
             [] {});
}
} // namespace ECCustomerWalkSteps
