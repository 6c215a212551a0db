/*
 * Adds the walk's steps that open the price and stock page for one fixed goods item and unfold its
 * first section. The way in is the item's row panel: tap its more image, wait for the panel to
 * show fully, then tap the stock and price button. The two helpers return null until their page is
 * settled and loaded, and conditions and actions both call them, so no cell or page is kept
 * between steps.
 */
#include "ECGoodsStockUpdateWalkSteps.h"

#include "ECGoodsListController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsListTableViewCell.h"
#include "ECGoodsSharesController.h"
#include "ECGoodsStockUpdateController.h"
#include "ECGoodsStockUpdateSectionView.h"
#include "ECGoodsStockUpdateTableViewCell.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QToolButton>

namespace {
// The distribution goods of the sandbox store, whose edit always opens the price and stock page.
constexpr qint64 kStockWalkGoodsId = 81003;

// Its cell on the shown tab of goods management, once the tab has loaded and the cell is in view.
ECGoodsListTableViewCell *stockWalkGoodsCell(const QNWalk &walk)
{
    // The tab is asked for only once the management page has settled; without a tab, or while it
    // loads, the answer is null and the step isn't ready.
    auto *manager = walk.visible<ECGoodsListManagerController>();
    ECGoodsListController *tab = manager && QNWalk::settled(manager) ? manager->currentViewController() : nullptr;
    if (!tab || tab->isLoadingShown())
        return nullptr;
    // Found by id, so the item's place in the list doesn't matter. A tab that doesn't hold the
    // item gives no path.
    const std::optional<QNIndexPath> path = tab->viewModel()->indexPathOfGoodsId(kStockWalkGoodsId);
    if (!path)
        return nullptr;
    auto *cell = qobject_cast<ECGoodsListTableViewCell *>(tab->tableView()->cellForRowAtIndexPath(*path));
    return cell && cell->isVisible() ? cell : nullptr;
}

// At least one section must exist, because the step that uses this page taps section 0.
ECGoodsStockUpdateController *stockWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGoodsStockUpdateController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->numberOfSections() > 0
               ? page
               : nullptr;
}
} // namespace

namespace ECGoodsStockUpdateWalkSteps {
void addStockAndPriceChange(QNWalk &walk)
{
    walk.add(QStringLiteral("goods management for a price change"), [&walk] { return stockWalkGoodsCell(walk) != nullptr; },
             [&walk] { walk.tap(stockWalkGoodsCell(walk)->moreImageView()); });
    walk.add(QStringLiteral("goods row panel for a price change"),
             [&walk] {
                 ECGoodsListTableViewCell *cell = stockWalkGoodsCell(walk);
                 // An opacity of 1.0 means the panel has fully faded in; at 0.5, say, its button
                 // isn't tapped yet.
                 return cell && cell->operationOpacity() >= 1.0;
             },
             [&walk] { walk.tap(stockWalkGoodsCell(walk)->stockPriceButton()); });
    walk.add(QStringLiteral("price and stock change"), [&walk] { return stockWalkPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-price-stock"));
                 // Tapping the section's header unfolds it; the next step waits for its row.
                 walk.tap(stockWalkPage(walk)->sectionView(0));
             });
    walk.add(QStringLiteral("price and stock change of one SKU"),
             [&walk] {
                 ECGoodsStockUpdateController *page = stockWalkPage(walk);
                 // Row 0 of section 0 has a visible cell only once the section is unfolded, so
                 // this tells the two states of the page apart.
                 QWidget *row = page ? page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)) : nullptr;
                 return row && row->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("goods-price-stock-sku"));
                 QNWalk::popToRoot(stockWalkPage(walk));
             });
}
} // namespace ECGoodsStockUpdateWalkSteps
