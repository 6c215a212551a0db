/*
 * Drives the goods manager through batch mode, into a goods detail and back to the root page.
 * nrWalkLoaded() is the strict test for the shown tab, while nrWalkManager() only asks for a
 * settled page and is used where the list is already known to be in. The batch steps must stay in
 * order, as each one waits for the state that the tap before it brings about: the bar in, two
 * goods chosen, the bar out.
 */
#include "ECNRGoodsWalkSteps.h"

#include "ECNRGoodsListBottomOperationView.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsListManagerController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QAbstractButton>

namespace {
ECNRGoodsListManagerController *nrWalkManager(const QNWalk &walk)
{
    auto *page = walk.visible<ECNRGoodsListManagerController>();
    return page && QNWalk::settled(page) ? page : nullptr;
}

// The manager with its shown tab's goods in and no refresh running.
ECNRGoodsListManagerController *nrWalkLoaded(const QNWalk &walk)
{
    ECNRGoodsListManagerController *page = nrWalkManager(walk);
    ECNRGoodsListController *tab = page ? page->currentViewController() : nullptr;
    // At least three goods are needed, because the batch step taps rows 0 and 2.
    if (!tab || tab->viewModel()->dataList().size() < 3)
        return nullptr;
    QNRefreshHeader *header = tab->tableView()->refreshHeader();
    if (header && header->isRefreshing())
        return nullptr;
    // Row 2 must have its cell, which makes both rows of the batch step available.
    return tab->tableView()->cellForRowAtIndexPath({0, 2}) ? page : nullptr;
}

// The row of the goods whose detail the walk opens, on the manager's shown tab.
constexpr qint64 kNrWalkDetailGoodsId = 560001;

// Returns the row of the first match, or -1 if the goods is not listed or the page is null. The
// test for this step therefore compares with >= 0; row 0 is a valid result.
int nrWalkDetailRow(ECNRGoodsListManagerController *page)
{
    ECNRGoodsListController *tab = page ? page->currentViewController() : nullptr;
    if (!tab)
        return -1;
    for (qsizetype row = 0; row < tab->viewModel()->dataList().size(); ++row) {
        const ECNRGoodsListModelPtr goods = tab->viewModel()->goodsAt(row);
        if (goods && goods->goodsId == kNrWalkDetailGoodsId)
            return int(row);
    }
    return -1;
}

// The batch flag and the bar's position are both checked. A distance of 0 is the bar fully in, and
// a distance of barHeight() is the bar fully out, so a bar in motion matches neither.
bool nrWalkBarIn(ECNRGoodsListManagerController *page)
{
    return page && page->viewModel()->isBatch && page->bottomOperationView()->bottomDistance() == 0;
}
} // namespace

namespace ECNRGoodsWalkSteps {
void addGoodsManager(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager"), [&walk] { return nrWalkLoaded(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-manager"));
                 walk.tap(nrWalkLoaded(walk)->beachButton());
             });
    walk.add(QStringLiteral("new-retail batch mode"), [&walk] { return nrWalkBarIn(nrWalkManager(walk)); },
             [&walk] {
                 QNTableView *table = nrWalkManager(walk)->currentViewController()->tableView();
                 // Rows 0 and 2 are chosen, leaving row 1 between them unselected.
                 walk.tapRow(table, 0);
                 walk.tapRow(table, 2);
             });
    walk.add(QStringLiteral("new-retail batch choice"),
             [&walk] {
                 ECNRGoodsListManagerController *page = nrWalkManager(walk);
                 // Exactly two selected goods prove that both taps took effect; with one
                 // registered the step does not pass.
                 return nrWalkBarIn(page) && page->currentViewController()->viewModel()->selectedGoodsCount() == 2;
             },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-batch"));
                 walk.tap(nrWalkManager(walk)->cancleButton());
             });
    walk.add(QStringLiteral("new-retail batch mode left"),
             [&walk] {
                 ECNRGoodsListManagerController *page = nrWalkManager(walk);
                 // The manager is back to normal only when its batch button exists again and the
                 // bar has moved out by its whole height.
                 return page && !page->viewModel()->isBatch && page->beachButton()
                        && page->bottomOperationView()->bottomDistance() == ECNRGoodsListBottomOperationView::barHeight();
             },
             [] {});
}

void addGoodsDetail(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager for a goods detail"),
             [&walk] { return nrWalkDetailRow(nrWalkLoaded(walk)) >= 0; },
             [&walk] {
                 // The row is worked out again at the time of the tap, so a list that changed
                 // since the test still gives the right index.
                 ECNRGoodsListManagerController *page = nrWalkManager(walk);
                 walk.tapRow(page->currentViewController()->tableView(), nrWalkDetailRow(page));
             });
    walk.add(QStringLiteral("new-retail goods detail"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECNRGoodsDetailViewController")); }, [] {});
}

// The lambdas keep the pointer, not a copy of the text, so pageClass must stay valid until the
// walk has run this step. A string literal does.
void addBackToWorkbench(QNWalk &walk, const char *pageClass)
{
    // The step's name is put together here and now, while the page is looked up only when the step
    // runs.
    walk.add(QStringLiteral("back from ") + QLatin1String(pageClass) + QStringLiteral(" to the workbench"),
             [&walk, pageClass] { return QNWalk::settled(walk.visibleNamed(pageClass)); },
             [&walk, pageClass] { QNWalk::popToRoot(walk.visibleNamed(pageClass)); });
}
} // namespace ECNRGoodsWalkSteps
