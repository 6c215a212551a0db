/*
 * Adds three steps that open the first case of the after-sale list, save its detail and return to
 * the list. The lookups give null until the list or the detail is shown with its data, so they
 * serve both as ready checks and as the source of the widgets the acts use. The list must already
 * be on screen when the first step runs.
 */
#include "ECRightsDetailWalkSteps.h"

#include "ECRightsDetailViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNWalk.h"

#include <QList>

namespace {
// The list's table once its first page is shown and no load is running.
QNTableView *rightsWalkListTable(const QNWalk &walk)
{
    // The list does not have to be the top page itself, only to lie inside it, so the steps work
    // for a list of its own as well as for one in a tab.
    QWidget *list = walk.visibleNamed("ECRightsListViewController");
    if (!list || !QNWalk::settled(list) || QNWalk::topOf(list) == nullptr)
        return nullptr;
    // The list may sit in a tab of the management page: the page on top holds it.
    QWidget *top = QNWalk::topOf(list);
    if (top != list && !top->isAncestorOf(list))
        return nullptr;
    auto *table = list->findChild<QNTableView *>();
    // The section count is tested first, so section 0 is asked for its rows only when it exists.
    if (!table || !table->isVisible() || table->numberOfSections() == 0 || table->numberOfRowsInSection(0) == 0)
        return nullptr;
    if (table->refreshHeader() && table->refreshHeader()->isRefreshing())
        return nullptr;
    return table;
}

// Asks for the cell and not just the table, because the act taps that very row.
QNTableViewCell *rightsWalkFirstRow(const QNWalk &walk)
{
    QNTableView *table = rightsWalkListTable(walk);
    return table ? table->cellForRowAtIndexPath({0, 0}) : nullptr;
}

// The detail on top with its case read.
ECRightsDetailViewController *rightsWalkDetail(const QNWalk &walk)
{
    auto *page = qobject_cast<ECRightsDetailViewController *>(walk.visibleNamed("ECRightsDetailViewController"));
    if (!page || !QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    if (!page->viewModel()->hasDetail() || page->tableView()->numberOfSections() == 0)
        return nullptr;
    return page;
}
} // namespace

namespace ECRightsDetailWalkSteps {

void addRightsDetail(QNWalk &list)
{
    QNWalk &walk = list;
    walk.add(QStringLiteral("after-sale list with its cases"), [&walk] { return rightsWalkFirstRow(walk) != nullptr; },
             [&walk] { walk.tapRow(rightsWalkListTable(walk), 0, 0); });
    walk.add(QStringLiteral("after-sale detail"), [&walk] { return rightsWalkDetail(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("rights-detail"));
                 QNWalk::pop(rightsWalkDetail(walk));
             });
    // The empty act makes this a pure check: steps added later start only once the detail is gone
    // and the list has its rows again.
    walk.add(QStringLiteral("after-sale list after the detail"),
             [&walk] { return !walk.visibleNamed("ECRightsDetailViewController") && rightsWalkListTable(walk) != nullptr; },
             [] {});
}

} // namespace ECRightsDetailWalkSteps
