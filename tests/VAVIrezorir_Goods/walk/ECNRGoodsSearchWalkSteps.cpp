/*
 * Opens the goods search from the manager, types a name, submits it with the Return key and leaves
 * again from the results. The finders are layered: the results test starts from the search page
 * test and adds conditions on the embedded list. The header finder gives null while the search
 * page is visible, so the entry step and the last step cannot pass on top of an open search.
 */
#include "ECNRGoodsSearchWalkSteps.h"

#include "ECEditGateTextField.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsSearchController.h"
#include "ECNRGoodsSearchHeader.h"
#include "ECNRGoodsSearchListController.h"
#include "ECSearchBarView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// Kept as UTF-8 bytes, so it has to go through QString::fromUtf8() before it is typed.
constexpr const char *kNRSearchWalkName = "橙汁";

// The manager's search look-alike, once its page has settled.
ECNRGoodsSearchHeader *nrSearchWalkHeader(const QNWalk &walk)
{
    auto *header = walk.visible<ECNRGoodsSearchHeader>();
    if (!header)
        return nullptr;
    QWidget *page = header->window();
    return page && !walk.visible<ECNRGoodsSearchController>() ? header : nullptr;
}

// The search bar is part of the test because the step's action uses it without a null check.
ECNRGoodsSearchController *nrSearchWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECNRGoodsSearchController>();
    return page && QNWalk::settled(page) && page->searchBar() ? page : nullptr;
}

// The search page with its results in and no refresh running.
ECNRGoodsSearchController *nrSearchWalkResults(const QNWalk &walk)
{
    ECNRGoodsSearchController *page = nrSearchWalkPage(walk);
    if (!page)
        return nullptr;
    ECNRGoodsSearchListController *list = page->listViewController();
    if (list->viewModel()->dataList().isEmpty() || list->isLoadingShown())
        return nullptr;
    QNRefreshHeader *header = list->tableView()->refreshHeader();
    // Here a list without a refresh header counts as not refreshing.
    if (header && header->isRefreshing())
        return nullptr;
    // Data alone does not pass; the first row must have its cell.
    return list->cellAt({0, 0}) ? page : nullptr;
}
} // namespace

namespace ECNRGoodsSearchWalkSteps {
void addGoodsSearch(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager, search entry"), [&walk] { return nrSearchWalkHeader(walk); },
             [&walk] { walk.tap(nrSearchWalkHeader(walk)->actionButton()); });
    walk.add(QStringLiteral("new-retail goods search"), [&walk] { return nrSearchWalkPage(walk) != nullptr; },
             [&walk] {
                 ECSearchBarView *bar = nrSearchWalkPage(walk)->searchBar();
                 // When typing does not succeed, the step stops here and Return is not sent, so no
                 // search runs on incomplete text.
                 if (!walk.type(bar->textField(), QString::fromUtf8(kNRSearchWalkName)))
                     return;
                 // key() returns the reason it could not press the key, or an empty string on
                 // success. The reason goes into the walk's failure message.
                 const QString why = QNUserInput::key(bar->textField(), Qt::Key_Return);
                 if (!why.isEmpty())
                     walk.fail(QStringLiteral("cannot search: %1").arg(why));
             });
    walk.add(QStringLiteral("new-retail goods search results"), [&walk] { return nrSearchWalkResults(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-search"));
                 walk.tap(QNWalk::backButtonOf(nrSearchWalkResults(walk)));
             });
    // Waits until the search page is gone and the header can be found again.
    walk.add(QStringLiteral("new-retail goods manager after the search"),
             [&walk] { return !walk.visible<ECNRGoodsSearchController>() && nrSearchWalkHeader(walk); }, [] {});
}
} // namespace ECNRGoodsSearchWalkSteps
