/*
 * Follows one goods from its row to the share sheet and on to the QR poster, then closes both in
 * reverse order. The sheet is met twice, before and after the poster, and both times through
 * nrShareWalkSheet(), which insists that it is the topmost page. Row, sheet, item and poster are
 * looked up afresh in each lambda, so no step depends on a pointer found by an earlier one.
 */
#include "ECNRGoodsShareWalkSteps.h"

#include "ECNRGoodsListController.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsShareController.h"
#include "ECShareFaceToFaceController.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QPushButton>
#include <QToolButton>

namespace {
// The new-retail store's main fixture goods.
constexpr qint64 kNrShareWalkGoodsId = 560001;

// Its cell on the manager's shown tab, once the tab has loaded and the cell is in view.
ECNRGoodsListTableViewCell *nrShareWalkCell(const QNWalk &walk)
{
    auto *list = walk.visible<ECNRGoodsListController>();
    if (!list || !QNWalk::settled(list) || list->isLoadingShown())
        return nullptr;
    // The row is found by goods id, not by position, so the order of the list does not matter.
    // Null entries are skipped.
    for (const ECNRGoodsListModelPtr &row : list->viewModel()->goodsList()) {
        if (!row || row->goodsId != kNrShareWalkGoodsId)
            continue;
        const std::optional<QNIndexPath> path = list->viewModel()->indexPathOf(row);
        // The view model may have no index path for the goods; the cell is then null and the step
        // goes on waiting.
        auto *cell = path ? qobject_cast<ECNRGoodsListTableViewCell *>(list->tableView()->cellForRowAtIndexPath(*path)) : nullptr;
        // The first match decides: if its cell is not visible, the result is null and later rows
        // are not tried.
        return cell && cell->isVisible() ? cell : nullptr;
    }
    return nullptr;
}

// The share sheet with its items laid out and its panel slid in whole.
ECNRGoodsShareController *nrShareWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECNRGoodsShareController>();
    if (!sheet || sheet->isLoadingShown() || !sheet->shareBGView() || sheet->shareBGView()->itemViews().isEmpty())
        return nullptr;
    // QRect::bottom() is the last row inside the panel, y + height - 1. In a sheet 800 high, a
    // panel 300 high resting at y 500 has bottom 799 and passes; one pixel lower it has 800 and is
    // still sliding.
    if (QNWalk::topOf(sheet) != sheet || sheet->contentView()->geometry().bottom() >= sheet->height())
        return nullptr;
    return sheet;
}

// Needs a sheet that is not null. Items are matched by their exact title, and null means that no
// item carries it.
QWidget *nrShareWalkItem(ECNRGoodsShareController *sheet, const QString &title)
{
    for (QNShareItemView *item : sheet->shareBGView()->itemViews()) {
        if (item->itemModel().title == title)
            return item->itemButton();
    }
    return nullptr;
}

// The QR view must exist as well, so a settled page without its poster does not pass.
ECShareFaceToFaceController *nrShareWalkPoster(const QNWalk &walk)
{
    auto *page = walk.visible<ECShareFaceToFaceController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->shareQRView() ? page : nullptr;
}
} // namespace

namespace ECNRGoodsShareWalkSteps {
void addGoodsShare(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager for a share"), [&walk] { return nrShareWalkCell(walk) != nullptr; },
             [&walk] { walk.tap(nrShareWalkCell(walk)->moreImageView()); });
    walk.add(QStringLiteral("new-retail goods row panel for a share"),
             [&walk] {
                 ECNRGoodsListTableViewCell *cell = nrShareWalkCell(walk);
                 // The panel fades in, and its share button is used only at full opacity.
                 return cell && cell->operationOpacity() >= 1.0 && cell->shareBtn();
             },
             [&walk] { walk.tap(nrShareWalkCell(walk)->shareBtn()); });
    walk.add(QStringLiteral("new-retail goods share sheet"),
             [&walk] {
                 ECNRGoodsShareController *sheet = nrShareWalkSheet(walk);
                 return sheet && nrShareWalkItem(sheet, QStringLiteral("当面扫码"));
             },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-share"));
                 walk.tap(nrShareWalkItem(nrShareWalkSheet(walk), QStringLiteral("当面扫码")));
             });
    walk.add(QStringLiteral("new-retail goods QR poster"), [&walk] { return nrShareWalkPoster(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-poster"));
                 walk.tap(nrShareWalkPoster(walk)->backButton());
             });
    // With the poster closed, the sheet is on top again and has to be cancelled itself to get back
    // to the manager.
    walk.add(QStringLiteral("new-retail goods share sheet, closing"), [&walk] { return nrShareWalkSheet(walk) != nullptr; },
             [&walk] { walk.tap(nrShareWalkSheet(walk)->cancelButton()); });
    // The row has to be visible again, not just the sheet gone.
    walk.add(QStringLiteral("new-retail goods manager after the share"),
             [&walk] { return !walk.visible<ECNRGoodsShareController>() && nrShareWalkCell(walk) != nullptr; }, [] {});
}
} // namespace ECNRGoodsShareWalkSteps
