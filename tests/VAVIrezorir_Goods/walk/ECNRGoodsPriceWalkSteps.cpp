/*
 * Shows the sales-property tab, opens the price pop-up of its first SKU and cancels it. The pop-up
 * is reached through the tab, so the tab has to pass its own readiness test even while the pop-up
 * is shown. Whether the tab holds a price controller separates the first and last steps from the
 * middle one.
 */
#include "ECNRGoodsPriceWalkSteps.h"

#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailSellListCell.h"
#include "ECNRGoodsEditPriceController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr qint64 kNrPriceWalkGoodsId = 560001;

// The sales-property tab of the walk's goods, once its rows are in and the first is in view.
ECNRGoodsDetailListController *nrPriceWalkTab(const QNWalk &walk)
{
    auto *tab = walk.visible<ECNRGoodsDetailListController>();
    // The goods id is compared so that the tab of another goods is not taken for this one. A table
    // with no sections counts as not loaded.
    if (!tab || !QNWalk::settled(tab) || tab->isLoadingShown() || tab->viewModel()->goodsId != kNrPriceWalkGoodsId
        || tab->tableView()->numberOfSections() == 0)
        return nullptr;
    ECNRGoodsDetailSellListCell *first = tab->sellCell(0);
    return first && first->isVisible() && first->editPriceBtn && first->editPriceBtn->isVisible() ? tab : nullptr;
}

// Ready only when the text field has the focus; a pop-up that is visible but not yet focused makes
// the step wait.
ECNRGoodsEditPriceController *nrPriceWalkPopup(const QNWalk &walk)
{
    ECNRGoodsDetailListController *tab = nrPriceWalkTab(walk);
    ECNRGoodsEditPriceController *popup = tab ? tab->editPriceController() : nullptr;
    return popup && popup->isVisible() && popup->textField && popup->textField->hasFocus() ? popup : nullptr;
}
} // namespace

namespace ECNRGoodsPriceWalkSteps {
void addSalesPropertiesAndPrice(QNWalk &walk)
{
    // A pop-up still held by the tab blocks this step.
    walk.add(QStringLiteral("new-retail goods sales properties"),
             [&walk] { return nrPriceWalkTab(walk) && !nrPriceWalkTab(walk)->editPriceController(); },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-sales-properties"));
                 walk.tap(nrPriceWalkTab(walk)->sellCell(0)->editPriceBtn);
             });
    walk.add(QStringLiteral("new-retail goods price pop-up"), [&walk] { return nrPriceWalkPopup(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-price-popup"));
                 walk.tap(nrPriceWalkPopup(walk)->cancelBtn);
             });
    // Back on the detail page as the walk found it.
    walk.add(QStringLiteral("new-retail goods detail after the price pop-up"),
             [&walk] { return nrPriceWalkTab(walk) && !nrPriceWalkTab(walk)->editPriceController(); }, [] {});
}
} // namespace ECNRGoodsPriceWalkSteps
