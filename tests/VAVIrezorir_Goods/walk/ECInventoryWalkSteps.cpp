/*
 * Puts three steps on the walk, each a readiness test paired with an action. The two finders
 * return their page only when it can be acted on and null otherwise, so they serve both as the
 * test and as the source of the pointer that the action uses. No page pointer is kept between
 * steps; each lambda looks its page up again.
 */
#include "ECInventoryWalkSteps.h"

#include "ECInventoryController.h"
#include "ECInventoryDetailController.h"
#include "ECInventoryGoodsCell.h"
#include "ECInventoryDetailCell.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
// The inventory list on top, loaded, its first row on screen.
ECInventoryController *inventoryWalkList(const QNWalk &walk)
{
    auto *list = walk.visible<ECInventoryController>();
    // The class name must match exactly, so a page of a derived class does not count as the list.
    if (!list || !QNWalk::settled(list) || qstrcmp(list->metaObject()->className(), "ECInventoryController") != 0)
        return nullptr;
    QNRefreshHeader *header = list->tableView()->refreshHeader();
    // A missing refresh header counts as not ready, just like a running refresh or an empty list.
    if (!header || header->isRefreshing() || list->viewModel()->dataList().isEmpty())
        return nullptr;
    QNTableViewCell *first = list->tableView()->cellForRowAtIndexPath({0, 0});
    return first && first->isVisible() ? list : nullptr;
}

// The stock-by-store page on top with its stores shown.
ECInventoryDetailController *inventoryWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECInventoryDetailController>();
    if (!page || !QNWalk::settled(page))
        return nullptr;
    QNRefreshHeader *header = page->tableView()->refreshHeader();
    if (!header || header->isRefreshing() || page->viewModel()->dataList().isEmpty())
        return nullptr;
    // Loaded data is not enough: the first row must also have a visible cell.
    QNTableViewCell *first = page->tableView()->cellForRowAtIndexPath({0, 0});
    return first && first->isVisible() ? page : nullptr;
}
} // namespace

namespace ECInventoryWalkSteps {
void addInventory(QNWalk &walk)
{
    walk.add(QStringLiteral("inventory list"), [&walk] { return inventoryWalkList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-inventory"));
                 walk.tapRow(inventoryWalkList(walk)->tableView(), 0);
             });
    walk.add(QStringLiteral("inventory detail by store"), [&walk] { return inventoryWalkDetail(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-inventory-detail"));
                 walk.tap(QNWalk::backButtonOf(inventoryWalkDetail(walk)));
             });
    // The empty action makes this step a pure wait for the list's return.
    walk.add(QStringLiteral("inventory list again"), [&walk] { return inventoryWalkList(walk) != nullptr; }, [] {});
}
} // namespace ECInventoryWalkSteps
