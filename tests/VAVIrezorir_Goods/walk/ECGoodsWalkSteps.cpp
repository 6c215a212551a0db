/*
 * Adds the walk's steps around goods management: the row panel, the source menu, batch mode and
 * the filter, ending with a pop to the root. Conditions wait for a state and actions tap on from
 * there, each finding its page again through the helpers. goodsWalkLoaded() is the strict check,
 * used where the list's goods must be in, and goodsWalkManager() the loose one, used where only
 * the page and its bars matter. Each overlay is closed, and seen to be gone, before the next part
 * starts.
 */
#include "ECGoodsWalkSteps.h"

#include "ECGoodsListBottomBatchView.h"
#include "ECGoodsListBottomOperationView.h"
#include "ECGoodsListController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsSharesController.h"
#include "ECGoodsListTableViewCell.h"
#include "ECNavSingleTitleView.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {
// Says nothing about the list: the page may still be loading its goods.
ECGoodsListManagerController *goodsWalkManager(const QNWalk &walk)
{
    auto *page = walk.visible<ECGoodsListManagerController>();
    return page && QNWalk::settled(page) ? page : nullptr;
}

// The management page with its shown tab's goods in and no refresh running.
ECGoodsListManagerController *goodsWalkLoaded(const QNWalk &walk)
{
    ECGoodsListManagerController *page = goodsWalkManager(walk);
    ECGoodsListController *tab = page ? page->currentViewController() : nullptr;
    if (!tab || tab->viewModel()->dataList().isEmpty() || tab->isLoadingShown())
        return nullptr;
    // A table without a refresh header counts as not refreshing. While a refresh runs, the rows
    // may still be replaced, so the page isn't ready.
    QNRefreshHeader *header = tab->tableView()->refreshHeader();
    if (header && header->isRefreshing())
        return nullptr;
    // Having data isn't enough: the first row's cell must exist, since the walk taps inside it.
    return tab->tableView()->cellForRowAtIndexPath({0, 0}) ? page : nullptr;
}

// Accepts a null page, so it can take goodsWalkLoaded()'s result directly in a condition.
ECGoodsListTableViewCell *goodsWalkFirstCell(ECGoodsListManagerController *page)
{
    ECGoodsListController *tab = page ? page->currentViewController() : nullptr;
    return tab ? qobject_cast<ECGoodsListTableViewCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0})) : nullptr;
}

// Null while the menu is still moving, so that a tap on a row meets it at rest.
QNFilterViewController *goodsWalkMenu(const QNWalk &walk)
{
    auto *menu = walk.visible<QNFilterViewController>();
    return menu && !menu->isAnimating() ? menu : nullptr;
}
} // namespace

namespace ECGoodsWalkSteps {
void addGoodsManagement(QNWalk &walk)
{
    walk.add(QStringLiteral("goods management"), [&walk] { return goodsWalkLoaded(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-management"));
                 walk.tap(goodsWalkFirstCell(goodsWalkLoaded(walk))->moreImageView());
             });
    walk.add(QStringLiteral("goods row panel"),
             [&walk] {
                 ECGoodsListTableViewCell *cell = goodsWalkFirstCell(goodsWalkLoaded(walk));
                 // The panel is saved only when fully opaque, not halfway through its fade.
                 return cell && cell->operationOpacity() >= 1.0;
             },
             [&walk] {
                 walk.save(QStringLiteral("goods-row-panel"));
                 walk.tap(goodsWalkLoaded(walk)->titleView());
             });
    walk.add(QStringLiteral("goods source menu"), [&walk] { return goodsWalkMenu(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-source-menu"));
                 // Rows count from 0, so this is the fourth; cancelling closes the menu without
                 // picking another source.
                 walk.tapRow(goodsWalkMenu(walk)->tableView(), 3); // "取消"
             });
    // The page may be loaded behind an open menu, so the menu's absence is checked too.
    walk.add(QStringLiteral("goods management after the menu"),
             [&walk] { return !walk.visible<QNFilterViewController>() && goodsWalkLoaded(walk); },
             [&walk] { walk.tap(goodsWalkLoaded(walk)->bottomBatchView()->batchLabel()); });
    walk.add(QStringLiteral("goods batch mode"),
             [&walk] {
                 ECGoodsListManagerController *page = goodsWalkManager(walk);
                 // The view model's flag alone isn't enough: the operation bar is fully in when
                 // its distance from the bottom is 0.
                 return page && page->viewModel()->isBatch && page->bottomOperationView()->bottomDistance() == 0;
             },
             [&walk] {
                 ECGoodsListManagerController *page = goodsWalkManager(walk);
                 // Tapped before saving, so that the picture is taken after a row was picked in
                 // batch mode.
                 walk.tapRow(page->currentViewController()->tableView(), 0);
                 walk.save(QStringLiteral("goods-batch"));
                 walk.tap(page->bottomOperationView()->cancelButton());
             });
    walk.add(QStringLiteral("goods batch mode left"),
             [&walk] {
                 ECGoodsListManagerController *page = goodsWalkManager(walk);
                 // The reverse of entering: the flag is off and the bar has moved out by its whole
                 // height. For a bar 50 high the distance goes from 0 to 50, and at 30 the step
                 // still waits.
                 return page && !page->viewModel()->isBatch && page->filterButton()
                        && page->bottomOperationView()->bottomDistance() == page->bottomOperationView()->barHeight();
             },
             [&walk] { walk.tap(goodsWalkManager(walk)->filterButton()); });
    walk.add(QStringLiteral("goods filter"),
             [&walk] {
                 // The filter page is found by its class name, as this code includes no header for
                 // it; its confirm button must exist before the step goes on.
                 QWidget *filter = walk.visibleNamed("ECGoodsFiliterController");
                 return filter && QNWalk::buttonTitled(filter, QStringLiteral("确定"));
             },
             [&walk] {
                 walk.save(QStringLiteral("goods-filter"));
                 QWidget *filter = walk.visibleNamed("ECGoodsFiliterController");
                 walk.tap(QNWalk::buttonTitled(filter, QStringLiteral("确定")));
             });
    // Confirming may load the list again, so the walk leaves only when the filter is gone and the
    // goods are in.
    walk.add(QStringLiteral("goods management after the filter"),
             [&walk] { return !walk.visibleNamed("ECGoodsFiliterController") && goodsWalkLoaded(walk); },
             [&walk] { QNWalk::popToRoot(goodsWalkManager(walk)); });
}
} // namespace ECGoodsWalkSteps
