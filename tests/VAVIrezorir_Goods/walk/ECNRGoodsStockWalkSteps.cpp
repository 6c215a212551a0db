#include "ECNRGoodsStockWalkSteps.h"

#include "ECNRGoodsModInvenCell.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// The goods of the sandbox's new-retail store with several SKUs and warehouses.
const QString kNrStockWalkTitle = QStringLiteral("鲜榨橙汁 330ml");

// The manager and the goods list rows are other pages of the feature: found by class name.
QWidget *nrStockWalkManager(const QNWalk &walk)
{
    QWidget *manager = walk.visibleNamed("ECNRGoodsListManagerController");
    return manager && QNWalk::settled(manager) ? manager : nullptr;
}

QWidget *nrStockWalkRow(const QNWalk &walk)
{
    return QNWalk::rowLabelled(nrStockWalkManager(walk), kNrStockWalkTitle, "ECNRGoodsListTableViewCell");
}

// The row's more control: its one reachable plain push button (the panel's buttons are tool
// buttons, the check mark is hidden outside batch mode).
QWidget *nrStockWalkMoreControl(QWidget *row)
{
    if (!row)
        return nullptr;
    for (QPushButton *button : row->findChildren<QPushButton *>()) {
        if (qstrcmp(button->metaObject()->className(), "QPushButton") == 0
            && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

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
        for (int row = 1; row < table->numberOfRowsInSection(section); ++row) {
            auto *cell = qobject_cast<ECNRGoodsModInvenCell *>(
                table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
            if (cell && cell->modifyButton()->isVisible() && QNUserInput::whyUnreachable(cell->modifyButton()).isEmpty())
                return cell;
        }
    }
    return nullptr;
}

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
             [&walk] { return nrStockWalkMoreControl(nrStockWalkRow(walk)) != nullptr; },
             [&walk] { walk.tap(nrStockWalkMoreControl(nrStockWalkRow(walk))); });
    walk.add(QStringLiteral("new-retail goods row panel for a stock change"),
             [&walk] { return QNWalk::buttonTitled(nrStockWalkRow(walk), QStringLiteral("修改库存")) != nullptr; },
             [&walk] { walk.tap(QNWalk::buttonTitled(nrStockWalkRow(walk), QStringLiteral("修改库存"))); });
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
    walk.add(QStringLiteral("new-retail sellable stock after the card"),
             [&walk] { return nrStockWalkPage(walk) && !walk.visible<ECNRGoodsModifyInvenPopController>(); },
             [&walk] { QNWalk::pop(nrStockWalkPage(walk)); });
    walk.add(QStringLiteral("new-retail goods manager after the stock change"),
             [&walk] { return nrStockWalkManager(walk) != nullptr; }, [] {});
}
} // namespace ECNRGoodsStockWalkSteps
