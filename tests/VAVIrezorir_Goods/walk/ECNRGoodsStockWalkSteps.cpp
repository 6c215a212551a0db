/*
 * Opens the stock page from a goods row, brings up the change card of one warehouse and cancels
 * it. Two scans do the searching: one finds the goods' row among the manager's lists, the other
 * finds the first warehouse row whose button can be tapped. Both return null when nothing fits,
 * which keeps the step waiting. The card is left with its cancel button, and the stock page is
 * popped only after the card is gone.
 */
#include "ECNRGoodsStockWalkSteps.h"

#include "ECNRGoodsListController.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsModInvenCell.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QToolButton>

namespace {
// The goods of the sandbox's new-retail store with several SKUs and warehouses.
constexpr qint64 kNrStockWalkGoodsId = 560001;

// The manager is found by class name; its shown tab is the goods list page on screen.
QWidget *nrStockWalkManager(const QNWalk &walk)
{
    QWidget *manager = walk.visibleNamed("ECNRGoodsListManagerController");
    return manager && QNWalk::settled(manager) ? manager : nullptr;
}

// The goods' row on the manager's shown tab, once the tab has loaded and the row is in view.
ECNRGoodsListTableViewCell *nrStockWalkRow(const QNWalk &walk)
{
    QWidget *manager = nrStockWalkManager(walk);
    if (!manager)
        return nullptr;
    // The manager can hold several list pages as children, and the lists of tabs that are not
    // shown are skipped.
    for (ECNRGoodsListController *list : manager->findChildren<ECNRGoodsListController *>()) {
        if (!list->isVisible())
            continue;
        ECNRGoodsListViewModel *model = list->viewModel();
        // The position in dataList() is used directly as the row number in section 0, so the two
        // must stay in step.
        for (qsizetype row = 0; row < model->dataList().size(); ++row) {
            const ECNRGoodsListModelPtr goods = model->goodsAt(row);
            if (!goods || goods->goodsId != kNrStockWalkGoodsId)
                continue;
            ECNRGoodsListTableViewCell *cell = list->cellAt(QNIndexPath::indexPathForRow(int(row), 0));
            // The search ends at the first row with this id, even if its cell is not in view; the
            // result is then null.
            return cell && cell->isVisible() ? cell : nullptr;
        }
    }
    return nullptr;
}

// The page counts as loaded only once it has its header view.
ECNRGoodsModifyInventoryTableController *nrStockWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECNRGoodsModifyInventoryTableController>();
    return page && QNWalk::settled(page) && page->hasHeaderView() ? page : nullptr;
}

// The first warehouse row on screen that offers "修改".
ECNRGoodsModInvenCell *nrStockWalkEditableRow(const QNWalk &walk)
{
    ECNRGoodsModifyInventoryTableController *page = nrStockWalkPage(walk);
    if (!page)
        return nullptr;
    QNTableView *table = page->tableView();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        // Row 0 of each section is left out. In a section with three rows, rows 1 and 2 are tried;
        // a section with a single row gives nothing.
        for (int row = 1; row < table->numberOfRowsInSection(section); ++row) {
            // The cast gives null for a cell of another type and for a row that has no cell, so
            // both are passed over.
            auto *cell = qobject_cast<ECNRGoodsModInvenCell *>(
                table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
            // Being visible is not enough: the button must also be reachable, as the next action
            // taps it.
            if (cell && cell->modifyButton()->isVisible() && QNUserInput::whyUnreachable(cell->modifyButton()).isEmpty())
                return cell;
        }
    }
    return nullptr;
}

// A reachable confirm button is part of the test that the card is fully up, although the walk
// itself taps cancel.
ECNRGoodsModifyInvenPopController *nrStockWalkCard(const QNWalk &walk)
{
    auto *card = walk.visible<ECNRGoodsModifyInvenPopController>();
    return card && card->isPresented() && QNUserInput::whyUnreachable(card->confirmBtn()).isEmpty() ? card : nullptr;
}
} // namespace

namespace ECNRGoodsStockWalkSteps {
void addSellableStock(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager for a stock change"),
             [&walk] { return nrStockWalkRow(walk) != nullptr; },
             [&walk] { walk.tap(nrStockWalkRow(walk)->moreImageView()); });
    walk.add(QStringLiteral("new-retail goods row panel for a stock change"),
             [&walk] {
                 ECNRGoodsListTableViewCell *row = nrStockWalkRow(walk);
                 // Full opacity is required, and then that the button exists and can be reached.
                 // The order matters, since whyUnreachable() is asked only about a button that is
                 // there.
                 return row && row->operationOpacity() >= 1.0 && row->inventoryBtn()
                        && QNUserInput::whyUnreachable(row->inventoryBtn()).isEmpty();
             },
             [&walk] { walk.tap(nrStockWalkRow(walk)->inventoryBtn()); });
    // This test is stricter than nrStockWalkPage(): a stock page without an editable warehouse row
    // does not pass.
    walk.add(QStringLiteral("new-retail sellable stock"), [&walk] { return nrStockWalkEditableRow(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-stock"));
                 walk.tap(nrStockWalkEditableRow(walk)->modifyButton());
             });
    walk.add(QStringLiteral("new-retail stock change card"), [&walk] { return nrStockWalkCard(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-stock-popup"));
                 walk.tap(nrStockWalkCard(walk)->cancelBtn());
             });
    // Only the page itself is needed here, not an editable row. It is left with pop() instead of a
    // tap on a back button.
    walk.add(QStringLiteral("new-retail sellable stock after the card"),
             [&walk] { return nrStockWalkPage(walk) && !walk.visible<ECNRGoodsModifyInvenPopController>(); },
             [&walk] { QNWalk::pop(nrStockWalkPage(walk)); });
    // Settling of the manager is enough to end; the goods row is not looked for again.
    walk.add(QStringLiteral("new-retail goods manager after the stock change"),
             [&walk] { return nrStockWalkManager(walk) != nullptr; }, [] {});
}
} // namespace ECNRGoodsStockWalkSteps
