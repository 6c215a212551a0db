/*
 * Adds the walk's steps for creating goods, from the add button through category, stock and prices
 * and sale attributes, then back out through two confirmation questions. Each step pairs a
 * condition with an action, and both find the page again through the helpers above them, which
 * return null until the page is settled and ready. No page pointer is kept between steps; what
 * carries over is the state of the app, so the steps work only in this order. The lambdas hold the
 * walk by reference, so it must outlive them.
 */
#include "ECGSCreatGoodsWalkSteps.h"

#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsController.h"
#include "ECGSSingleSpecificationCell.h"
#include "ECGSSpecificationsCell.h"
#include "ECGSSpecificationsController.h"
#include "ECGSSpecificationsValueView.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesSpecificationCell.h"
#include "ECGoodsListManagerController.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The button must be visible as well as present, since the first step taps it.
ECGoodsListManagerController *creatWalkManager(const QNWalk &walk)
{
    auto *page = walk.visible<ECGoodsListManagerController>();
    return page && QNWalk::settled(page) && page->addNewGoodsBtn() && page->addNewGoodsBtn()->isVisible() ? page : nullptr;
}

// The create page once its freight template has come.
ECGSCreatGoodsController *creatWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGSCreatGoodsController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && !page->freightLabel()->text().isEmpty() ? page
                                                                                                             : nullptr;
}

// Wants at least one child category, because the next action taps row 0 of that table.
ECGSCategoryController *creatWalkCategory(const QNWalk &walk)
{
    auto *page = walk.visible<ECGSCategoryController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown()
                   && page->childrenCategoryTableView()->numberOfRowsInSection(0) > 0
               ? page
               : nullptr;
}

// Accepts null, so it can be given creatWalkCategory()'s result directly. A category counts as
// chosen only when its child category is set too; a current category alone isn't enough.
bool creatWalkCategoryChosen(ECGSCategoryController *page)
{
    const ECGSCategoryModelPtr current = page ? page->viewModel()->currentCategoryModel : nullptr;
    return current && current->currentChildCategoryModel;
}

// The stock and prices page once it shows the one-SKU inputs (`skus` 0) or at least `skus` SKU rows.
ECGSStockPricesController *creatWalkStockPrices(const QNWalk &walk, int skus = 0)
{
    auto *page = walk.visible<ECGSStockPricesController>();
    if (!page || !QNWalk::settled(page))
        return nullptr;
    if (skus == 0)
        return page->singleSpecificationCell()->isVisible() ? page : nullptr;
    // Rows count from 0, so asking for 4 SKUs looks for row 3; a missing or hidden last row means
    // the page isn't ready.
    ECGSStockPricesSpecificationCell *last = page->skuCell(skus - 1);
    return last && last->isVisible() ? page : nullptr;
}

// The sale attributes page once its first two attributes are on screen.
ECGSSpecificationsController *creatWalkAttributes(const QNWalk &walk)
{
    auto *page = walk.visible<ECGSSpecificationsController>();
    // Index 1 is the second attribute; the steps pick values in rows 0 and 1, so both must be
    // there.
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->specificationsCellAt(1) ? page : nullptr;
}

// Finds the chip by its shown text in one attribute's row. Gives null when the page, the row or
// the value is missing; tiles that aren't value chips are skipped.
ECGSSpecificationsValueView *creatWalkValue(ECGSSpecificationsController *page, int row, const QString &value)
{
    ECGSSpecificationsCell *cell = page ? page->specificationsCellAt(row) : nullptr;
    for (QWidget *tile : cell ? cell->tiles() : QList<QWidget *>()) {
        auto *chip = qobject_cast<ECGSSpecificationsValueView *>(tile);
        if (chip && chip->valueBtn()->text() == value)
            return chip;
    }
    return nullptr;
}

// Looks at the alert presented last, whichever page raised it, so it can't tell one question from
// another; the order of the steps does that. The visibility check keeps a dismissed alert from
// counting.
QPushButton *creatWalkConfirm()
{
    QNAlertController *alert = QNAlertView::lastPresented();
    QPushButton *button = alert ? alert->buttonWithTitle(QStringLiteral("确认")) : nullptr;
    return button && button->isVisible() ? button : nullptr;
}
} // namespace

namespace ECGSCreatGoodsWalkSteps {
void addCreateGoods(QNWalk &walk)
{
    walk.add(QStringLiteral("goods management for new goods"), [&walk] { return creatWalkManager(walk) != nullptr; },
             [&walk] { walk.tap(creatWalkManager(walk)->addNewGoodsBtn()); });
    // With every source shown the add button asks what to add first.
    walk.add(QStringLiteral("create goods or its add menu"),
             [&walk] {
                 // Two outcomes are accepted: the create page at once, or the menu once it has
                 // stopped moving and can be tapped.
                 auto *menu = walk.visible<QNFilterViewController>();
                 return creatWalkPage(walk) || (menu && !menu->isAnimating());
             },
             [&walk] {
                 // With the create page already open there is nothing to choose, and the step
                 // passes without a tap.
                 if (!creatWalkPage(walk))
                     walk.tapRow(walk.visible<QNFilterViewController>()->tableView(), 0);
             });
    walk.add(QStringLiteral("create goods"), [&walk] { return creatWalkPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("create-goods"));
                 walk.tap(creatWalkPage(walk)->categoryRow());
             });
    walk.add(QStringLiteral("goods category"), [&walk] { return creatWalkCategory(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-category"));
                 walk.tapRow(creatWalkCategory(walk)->childrenCategoryTableView(), 0);
             });
    walk.add(QStringLiteral("goods category chosen"),
             [&walk] { return creatWalkCategoryChosen(creatWalkCategory(walk)); },
             [&walk] { walk.tap(QNWalk::rightBarButtonOf(creatWalkCategory(walk))); });
    // The create page being back isn't enough: its view model must hold the category before the
    // stock and prices row is tapped.
    walk.add(QStringLiteral("create goods with its category"),
             [&walk] {
                 ECGSCreatGoodsController *page = creatWalkPage(walk);
                 return page && page->viewModel()->currentCategoryModel;
             },
             [&walk] { walk.tap(creatWalkPage(walk)->stockPricesRow()); });
    walk.add(QStringLiteral("goods stock and prices"), [&walk] { return creatWalkStockPrices(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-stock-prices"));
                 walk.tap(creatWalkStockPrices(walk)->singleSpecificationCell()->specificationBtn());
             });
    // Two colours and two sizes: four SKU rows.
    walk.add(QStringLiteral("goods sale attributes"), [&walk] { return creatWalkAttributes(walk) != nullptr; },
             [&walk] {
                 // Row 0 takes the two colours and row 1 the two sizes; 2 x 2 combinations give
                 // the 4 SKU rows awaited later.
                 for (const auto &[row, value] : {std::pair{0, QStringLiteral("白色")}, std::pair{0, QStringLiteral("黑色")},
                                                  std::pair{1, QStringLiteral("M")}, std::pair{1, QStringLiteral("L")}}) {
                     // Looked up again for each value, so no chip pointer from before a tap is
                     // used after it.
                     ECGSSpecificationsValueView *chip = creatWalkValue(creatWalkAttributes(walk), row, value);
                     // Stops at the first value that can't be tapped. "L" then stays unselected,
                     // and the next step's condition isn't met.
                     if (!chip || !walk.tap(chip->valueBtn()))
                         return;
                 }
             });
    walk.add(QStringLiteral("goods sale attributes chosen"),
             [&walk] {
                 // "L" is tapped last, so its selection mark shows that the loop above got to its
                 // end.
                 ECGSSpecificationsValueView *last = creatWalkValue(creatWalkAttributes(walk), 1, QStringLiteral("L"));
                 return last && last->selectImageView()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("goods-sale-attributes"));
                 walk.tap(QNWalk::rightBarButtonOf(creatWalkAttributes(walk)));
             });
    // The attributes page must be gone, and row 3 of the SKU table must be visible, before the
    // picture is saved.
    walk.add(QStringLiteral("goods stock and prices with SKUs"),
             [&walk] { return !walk.visible<ECGSSpecificationsController>() && creatWalkStockPrices(walk, 4); },
             [&walk] {
                 walk.save(QStringLiteral("goods-stock-prices-skus"));
                 walk.tap(QNWalk::backButtonOf(creatWalkStockPrices(walk, 4)));
             });
    walk.add(QStringLiteral("leaving stock and prices"), [] { return creatWalkConfirm() != nullptr; },
             [&walk] { walk.tap(creatWalkConfirm()); });
    // The first question must be gone as well: the next step looks for the same "确认" button and
    // would otherwise take the old one for the new.
    walk.add(QStringLiteral("create goods after stock and prices"),
             [&walk] { return !walk.visible<ECGSStockPricesController>() && !creatWalkConfirm() && creatWalkPage(walk); },
             [&walk] { walk.tap(QNWalk::backButtonOf(creatWalkPage(walk))); });
    walk.add(QStringLiteral("leaving create goods"), [] { return creatWalkConfirm() != nullptr; },
             [&walk] { walk.tap(creatWalkConfirm()); });
    // Back where the first step began; popping to the root then leaves goods management too.
    walk.add(QStringLiteral("goods management after new goods"),
             [&walk] { return !walk.visible<ECGSCreatGoodsController>() && creatWalkManager(walk); },
             [&walk] { QNWalk::popToRoot(creatWalkManager(walk)); });
}
} // namespace ECGSCreatGoodsWalkSteps
