/*
 * Opens the detail's tags tab by its title, saves it and returns to the first tab, in five steps.
 * As the title bar may be turned either way when the steps begin, each tap on a title follows a
 * step that waits until that title is wholly in view. The tab is required here: without its title
 * the second step's condition stays false.
 */
#include "ECCustomerTagsWalkSteps.h"

#include "ECMyCustomerDetailLabelViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
const QString kTagsWalkTitle = QStringLiteral("标签");

ECMyCustomerDetailViewController *tagsWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->numberOfSections() > 0
               ? page
               : nullptr;
}

int tagsWalkIndex(ECMyCustomerDetailViewController *page)
{
    // -1 for a null page or a missing title; tagsWalkTitleShown reads it as "not shown".
    return page ? int(page->titleArr().indexOf(kTagsWalkTitle)) : -1;
}

// Whether the title at `index` shows whole in the title bar (a bar turned to its last titles
// hides the first ones).
bool tagsWalkTitleShown(ECMyCustomerDetailViewController *page, int index)
{
    QNPageMenuView *bar = page ? page->titleView() : nullptr;
    // The index is tested before itemRect is called, so -1 never reaches the bar. A title cut off
    // at the bar's edge counts as hidden.
    return bar && bar->isVisible() && index >= 0 && bar->rect().contains(bar->itemRect(index).toRect());
}

// The tags tab open, read and showing its rows.
bool tagsWalkTabShown(ECMyCustomerDetailViewController *page)
{
    const int index = tagsWalkIndex(page);
    // The current index has to match first, so that the content page looked at below belongs to
    // the tab that is open.
    if (index < 0 || page->currentTabIndex() != index)
        return false;
    auto *tab = qobject_cast<ECMyCustomerDetailLabelViewController *>(page->contentVCs().value(index));
    if (!tab || !tab->isVisible() || !QNWalk::settled(tab))
        return false;
    QNRefreshHeader *header = tab->tableView()->refreshHeader();
    // The row count speaks for the data, the cell for what is on screen: row 0 must exist as a
    // cell, or the picture could be taken before the rows are drawn. A table without a refresh
    // header counts as not refreshing.
    return (!header || !header->isRefreshing()) && tab->tableView()->numberOfRowsInSection(0) > 0
        && tab->tableView()->cellForRowAtIndexPath({0, 0});
}
} // namespace

namespace ECCustomerTagsWalkSteps {
void addTagsTab(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail, towards its tags tab"),
             [&walk] { return tagsWalkPage(walk) != nullptr; },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 // Turns the bar towards its first titles, the direction in which this tab's title
                 // is expected. If the title is already whole in view the bar is left alone.
                 if (!tagsWalkTitleShown(page, tagsWalkIndex(page)))
                     walk.scroll(page->titleView(), QPoint(0, 1200));
             });
    walk.add(QStringLiteral("customer detail with its tags title shown"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 return page && tagsWalkTitleShown(page, tagsWalkIndex(page));
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 // The title's rectangle is in the bar's own coordinates, so its centre serves
                 // directly as the point to tap.
                 walk.tap(page->titleView(), page->titleView()->itemRect(tagsWalkIndex(page)).center().toPoint());
             });
    walk.add(QStringLiteral("customer detail, tags tab"),
             [&walk] { return tagsWalkTabShown(tagsWalkPage(walk)); },
             [&walk] {
                 walk.save(QStringLiteral("customer-tags-tab"));
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 // Opening the tab may have left the bar turned, so the first title is looked for
                 // again before the next step taps it.
                 if (!tagsWalkTitleShown(page, 0))
                     walk.scroll(page->titleView(), QPoint(0, 1200));
             });
    walk.add(QStringLiteral("customer detail with its first title shown, from the tags tab"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 return page && tagsWalkTitleShown(page, 0);
             },
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 // Tapped only when another tab is current.
                 if (page->currentTabIndex() != 0)
                     walk.tap(page->titleView(), page->titleView()->itemRect(0).center().toPoint());
             });
    walk.add(QStringLiteral("customer detail back on its first tab, from the tags tab"),
             [&walk] {
                 ECMyCustomerDetailViewController *page = tagsWalkPage(walk);
                 // Besides the index, the first content page must exist and be visible, so the
                 // walk does not go on while the tags tab is still on screen.
                 return page && page->currentTabIndex() == 0 && !page->contentVCs().isEmpty()
                     && page->contentVCs().first()->isVisible();
             },
             [] {});
}
} // namespace ECCustomerTagsWalkSteps
