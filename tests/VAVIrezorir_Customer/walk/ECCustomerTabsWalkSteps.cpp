/*
 * Visits one tab of the customer detail in five steps: turn the title bar, tap the title, save the
 * tab, tap the first title, and see the first tab open. Tabs are found by title and reached by
 * tapping inside the title bar, so each tap is preceded by a step that waits for its title to be
 * in view. A detail without the guide tab passes through the same steps with index -1, which turns
 * off the scroll, the tap and the save.
 */
#include "ECCustomerTabsWalkSteps.h"

#include "ECMyCustomerDetailOpensViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
const QString kTabsWalkGuideTitle = QStringLiteral("导购信息");

ECMyCustomerDetailViewController *tabsWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->numberOfSections() > 0
               ? page
               : nullptr;
}

int tabsWalkGuideIndex(ECMyCustomerDetailViewController *page)
{
    // -1 stands for a null page as well as for a missing title, so the conditions below test the
    // page separately before they read a negative index as "no such tab".
    return page ? int(page->titleArr().indexOf(kTabsWalkGuideTitle)) : -1;
}

// Whether the title at `index` shows whole in the title bar (with many tabs the bar scrolls).
bool tabsWalkTitleShown(ECMyCustomerDetailViewController *page, int index)
{
    QNPageMenuView *bar = page ? page->titleView() : nullptr;
    // The whole rectangle has to fit: in a bar 300 wide, a title from 280 to 340 counts as hidden
    // although part of it shows. A negative index is refused before itemRect is asked.
    return bar && bar->isVisible() && index >= 0 && bar->rect().contains(bar->itemRect(index).toRect());
}

// The guide tab open with its rows.
bool tabsWalkGuideShown(ECMyCustomerDetailViewController *page)
{
    const int index = tabsWalkGuideIndex(page);
    if (index < 0 || page->currentTabIndex() != index)
        return false;
    // value() gives null for an index past the end, and the cast keeps null or turns a page of
    // another type into null, so the single test of `tab` covers these cases.
    auto *tab = qobject_cast<ECMyCustomerDetailOpensViewController *>(page->contentVCs().value(index));
    return tab && tab->isVisible() && tab->tableView()->numberOfSections() > 0;
}
} // namespace

namespace ECCustomerTabsWalkSteps {
void addCustomerTabs(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail, towards its guide information tab"),
             [&walk] { return tabsWalkPage(walk) != nullptr; },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 const int index = tabsWalkGuideIndex(page);
                 // The wheel over the title bar turns it until the last titles show.
                 if (index >= 0 && !tabsWalkTitleShown(page, index))
                     walk.scroll(page->titleView(), QPoint(0, -1200));
             });
    walk.add(QStringLiteral("customer detail with its guide information title shown"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 const int index = tabsWalkGuideIndex(page);
                 // A missing tab lets the step pass at once; waiting for its title would never
                 // end.
                 return page && (index < 0 || tabsWalkTitleShown(page, index));
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 const int index = tabsWalkGuideIndex(page);
                 if (index >= 0)
                     walk.tap(page->titleView(), page->titleView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("customer detail, guide information tab"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 return page && (tabsWalkGuideIndex(page) < 0 || tabsWalkGuideShown(page));
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 if (tabsWalkGuideIndex(page) < 0)
                     return;
                 walk.save(QStringLiteral("customer-detail-guide-info"));
                 // The bar may still be turned to its last titles. The opposite scroll brings the
                 // first one back, so that the next step can tap it.
                 if (!tabsWalkTitleShown(page, 0))
                     walk.scroll(page->titleView(), QPoint(0, 1200));
             });
    walk.add(QStringLiteral("customer detail with its first title shown"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 return page && tabsWalkTitleShown(page, 0);
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 // Where the guide tab was skipped the first tab may still be the current one, and
                 // then no tap is needed.
                 if (page->currentTabIndex() != 0)
                     walk.tap(page->titleView(), page->titleView()->itemRect(0).center().toPoint());
             });
    walk.add(QStringLiteral("customer detail back on its first tab"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tabsWalkPage(walk);
                 // The index alone is not enough; the first tab's own page has to be visible too
                 // before the walk moves on.
                 return page && page->currentTabIndex() == 0 && !page->contentVCs().isEmpty()
                     && page->contentVCs().first()->isVisible();
             },
             [] {});
}
} // namespace ECCustomerTabsWalkSteps
