/*
 * Appends the steps that open the first customer's detail from the list, visit its points ledger
 * and one of its tabs, and return to the list. Each step is a name, a condition and an action. The
 * finders in the unnamed namespace return null until their screen is ready, so a step's condition
 * tests the finder and its action calls it again instead of keeping a pointer between steps. The
 * order matters, because each action leaves the screen that the next condition looks for.
 */
#include "ECCustomerDetailWalkSteps.h"

#include "ECAccountDetailsHeaderView.h"
#include "ECAccountDetailsViewController.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAccoutManageItem.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>

namespace {
// The customer list on screen, at rest, with its first row loaded and in view.
QNTableView *detailWalkListTable(const QNWalk &walk)
{
    // The page is looked up by its class name as a string, so this file needs no header for it.
    QWidget *list = walk.visibleNamed("ECMyCustomerViewController");
    if (!list || !QNWalk::settled(list))
        return nullptr;
    // The page may hold several tables; the first visible one whose row 0 of section 0 is drawn
    // wins. The section count is tested first, so that rows are asked for only in a section that
    // exists.
    for (QNTableView *table : list->findChildren<QNTableView *>()) {
        if (table->isVisible() && table->numberOfSections() > 0 && table->numberOfRowsInSection(0) > 0) {
            QWidget *row = table->cellForRowAtIndexPath({0, 0});
            if (row && row->isVisible())
                return table;
        }
    }
    // No page, a page still moving and a list without rows all give the same null, which the steps
    // read as not ready.
    return nullptr;
}

// The points ledger on screen, at rest, with its figures and first records drawn.
ECAccountDetailsViewController *detailWalkPointsLedger(const QNWalk &walk)
{
    auto *page = walk.visible<ECAccountDetailsViewController>();
    // The page class can show other cell styles, so being visible is not enough: only style 2
    // counts. The null test comes first because every later test uses the page.
    return page && QNWalk::settled(page) && page->cellStyle() == 2 && page->headerView()->isVisible()
                   && !page->headerView()->itemViews().isEmpty() && page->tableView()->numberOfRowsInSection(0) > 0
                   && page->cellAt(0) && !page->tableView()->refreshHeader()->isRefreshing()
               ? page
               : nullptr;
}

// Gate for most of the steps below. A page without a bottom bar counts as ready, while one that
// has the bar must also show its background view.
ECMyCustomerDetailViewController *detailWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    // Loaded: the sections drawn and, for a user with actions, the bar of actions shown.
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->numberOfSections() > 0
                   && (!page->bottomBtnView() || page->bottomBtnView()->bgView()->isVisible())
               ? page
               : nullptr;
}

// The account block's item labelled `lable`, in view.
ECCustomerDetailAccoutManageItem *detailWalkAccountItem(ECMyCustomerDetailViewController *page, const QString &lable)
{
    // Only visible cells are searched, so null also means the account block is scrolled away. The
    // steps below rely on this to tell whether the page is back near its top.
    for (QNTableViewCell *cell : page->tableView()->visibleCells()) {
        auto *account = qobject_cast<ECCustomerDetailAccoutManageCell *>(cell);
        if (!account)
            continue;
        for (ECCustomerDetailAccoutManageItem *item : account->itemViews()) {
            if (item->isVisible() && item->detailLabel()->text() == lable)
                return item;
        }
    }
    return nullptr;
}
// The rightmost tab title the bar shows whole: with many tabs the bar scrolls and the last
// titles lie beyond its edge.
int detailWalkLastShownTab(ECMyCustomerDetailViewController *page)
{
    // Counts down from the last title. With six titles of which 4 and 5 reach past the edge, 5 and
    // 4 fail and 3 is returned. A title cut by the edge does not count, since its whole rectangle
    // must lie inside the bar.
    for (int index = int(page->titleArr().size()) - 1; index > 0; --index) {
        if (page->titleView()->rect().contains(page->titleView()->itemRect(index).toRect()))
            return index;
    }
    // Index 0 is returned untested, also when there are no titles, so a caller must still check it
    // against the number of tabs.
    return 0;
}
} // namespace

namespace ECCustomerDetailWalkSteps {
// The lambdas hold the walk by reference, so it must outlive the steps added here.
void addCustomerDetail(QNWalk &walk, const std::function<void(QNWalk &)> &whileOpen)
{
    walk.add(QStringLiteral("customer list for a detail"), [&walk] { return detailWalkListTable(walk) != nullptr; },
             [&walk] { walk.tapRow(detailWalkListTable(walk), 0); });
    walk.add(QStringLiteral("customer detail"), [&walk] { return detailWalkPage(walk) != nullptr; },
             [&walk] { walk.save(QStringLiteral("customer-detail")); });
    // Called while the steps are being added, not when the page opens; its own steps thereby land
    // between opening the detail and scrolling back. An empty function must be skipped, as calling
    // one throws.
    if (whileOpen)
        whileOpen(walk);
    // The steps while open may leave the page scrolled with its tabs docked: a user wheels back
    // up, first over the tab (which hands the page its scrolling back at its top), then the page.
    walk.add(QStringLiteral("customer detail, back towards its top"), [&walk] { return detailWalkPage(walk) != nullptr; },
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // With the points item already in view there is nothing to scroll, and the step
                 // leaves the page as it is.
                 if (!detailWalkAccountItem(page, QStringLiteral("积分")))
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 2400));
             });
    walk.add(QStringLiteral("customer detail, back at its top"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // Two states will do: the item is already in view, or the page can scroll again
                 // and the next wheel will reach it.
                 return page && (detailWalkAccountItem(page, QStringLiteral("积分")) || page->canScroll());
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // The first wheel may have been used up by the tab's own content; this second one
                 // moves the page itself.
                 if (!detailWalkAccountItem(page, QStringLiteral("积分")))
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 2400));
             });
    // An account item opens its ledger.
    walk.add(QStringLiteral("customer detail, its account block"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // Requiring the item here means the action always has something to tap.
                 return page && detailWalkAccountItem(page, QStringLiteral("积分"));
             },
             [&walk] { walk.tap(detailWalkAccountItem(detailWalkPage(walk), QStringLiteral("积分"))); });
    walk.add(QStringLiteral("customer points ledger"), [&walk] { return detailWalkPointsLedger(walk) != nullptr; },
             [&walk] {
                 // The picture is taken before the tap, which leaves the ledger.
                 walk.save(QStringLiteral("customer-detail-points"));
                 walk.tap(QNWalk::backButtonOf(detailWalkPointsLedger(walk)));
             });
    walk.add(QStringLiteral("customer detail before docking its tabs"), [&walk] { return detailWalkPage(walk) != nullptr; },
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // A wheel over the customer's row docks the title bar of the tabs.
                 QWidget *header = page->tableView()->cellForRowAtIndexPath({0, 0});
                 // Negative y scrolls down, the opposite of the 2400 used above. Without a cell
                 // for the first row the wheel goes to the table's viewport.
                 walk.scroll(header ? header : page->tableView()->viewport(), QPoint(0, -1200));
             });
    walk.add(QStringLiteral("customer detail with its tabs docked"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // Docked means that the page has given up its scrolling while the title bar is in
                 // view.
                 return page && !page->canScroll() && page->titleView()->isVisible();
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // The tap point is the centre of the title's rectangle, in the title bar's own
                 // coordinates.
                 walk.tap(page->titleView(), page->titleView()->itemRect(detailWalkLastShownTab(page)).center().toPoint());
             });
    walk.add(QStringLiteral("customer detail, last shown tab"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = detailWalkPage(walk);
                 // Without a page the list is empty and the index is -1, so the test below fails
                 // before it reaches the list.
                 const auto tabs = page ? page->contentVCs() : QList<ECCustomerDetailChildViewController *>();
                 const int shown = page ? detailWalkLastShownTab(page) : -1;
                 // The range check must precede at(), because the index comes from the titles and
                 // the list holds the tab pages: index 3 needs at least four of them.
                 return page && shown >= 0 && shown < tabs.size() && page->currentTabIndex() == shown
                        && tabs.at(shown)->isVisible() && tabs.at(shown)->isViewLoaded();
             },
             [&walk] {
                 walk.save(QStringLiteral("customer-detail-tab"));
                 walk.tap(QNWalk::backButtonOf(detailWalkPage(walk)));
             });
    // Does nothing but confirm that the list is back, so that steps added afterwards start from a
    // known screen.
    walk.add(QStringLiteral("customer list after the detail"), [&walk] { return detailWalkListTable(walk) != nullptr; },
             [] {});
}
} // namespace ECCustomerDetailWalkSteps
