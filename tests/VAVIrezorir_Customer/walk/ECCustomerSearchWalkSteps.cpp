/*
 * Drives one search from the customer list and back: tap the list's search button, type the name
 * and start the search, save the results, then leave the page. The conditions of the four steps
 * rest on two lookups, one for the list and one for the search page, and the actions repeat the
 * lookup instead of keeping a pointer.
 */
#include "ECCustomerSearchWalkSteps.h"

#include "ECMyCustomerViewController.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The name the walk searches for: a customer of both sandbox stores.
const QString kSearchWalkName = QStringLiteral("王芳");

// The customer list on screen (not the search's own result list), loaded.
ECMyCustomerViewController *searchWalkList(const QNWalk &walk)
{
    for (ECMyCustomerViewController *list : walk.window()->findChildren<ECMyCustomerViewController *>()) {
        // The search's result list can turn up among the matches too, so it is passed over by its
        // type; otherwise it could be taken for the list the walk started from.
        if (qobject_cast<ECSearchCustomerListViewController *>(list) || !list->isVisible() || !QNWalk::settled(list))
            continue;
        if (!list->isLoadingShown() && list->searchButton() && list->searchButton()->isVisible())
            return list;
    }
    return nullptr;
}

ECSearchCustomerViewController *searchWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECSearchCustomerViewController>();
    // The page counts as ready only when its result list is not loading, so this lookup also waits
    // out a running search.
    return page && QNWalk::settled(page) && !page->listViewController()->isLoadingShown() ? page : nullptr;
}
} // namespace

namespace ECCustomerSearchWalkSteps {
void addCustomerSearch(QNWalk &walk)
{
    walk.add(QStringLiteral("customer list for the search"), [&walk] { return searchWalkList(walk) != nullptr; },
             [&walk] { walk.tap(searchWalkList(walk)->searchButton()); });
    walk.add(QStringLiteral("customer search"), [&walk] { return searchWalkPage(walk) != nullptr; },
             [&walk] {
                 ECSearchCustomerViewController *page = searchWalkPage(walk);
                 // The search is started only if the typing succeeded.
                 if (walk.type(page->searchBarTextFild(), kSearchWalkName))
                     walk.tap(page->searchBtn());
             });
    walk.add(QStringLiteral("customer search results"),
             [&walk] {
                 ECSearchCustomerViewController *page = searchWalkPage(walk);
                 if (!page)
                     return false;
                 ECSearchCustomerListViewController *list = page->listViewController();
                 const ECMyCustomerRows rows = list->viewModel()->customers();
                 // The model must hold 1 to 9 customers: 3 matches pass, while 0 or 10 keep the
                 // step waiting, so the searched name has to match fewer than ten. The table is
                 // checked as well, since the picture needs rows in the view and not just in the
                 // model.
                 return !rows.isEmpty() && rows.size() < 10 && list->tableView()->numberOfRowsInSection(0) > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("customer-search"));
                 QNWalk::pop(searchWalkPage(walk));
             });
    walk.add(QStringLiteral("customer list after the search"), [&walk] { return searchWalkList(walk) != nullptr; },
             [] {});
}
} // namespace ECCustomerSearchWalkSteps
