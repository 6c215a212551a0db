/*
 * Adds the steps that open the logistics trace of one shipped order from the order list, save the
 * trace page and return. Control passes from the tab menu to the order's button and then to the
 * trace page, with each action producing the screen that the next condition tests. The only data
 * shared between steps is the fixed order number and tab title; widgets are looked up again
 * through the helpers whenever a step needs them.
 */
#include "ECLogisticsWalkSteps.h"

#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECOrderLogisticsflowController.h"
#include "ECSingleViewLogistcsController.h"
#include "ECWalkOrderList.h"
#include "QNBasePageController.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

namespace {
// The fixture express order shipped in three packages, the first with a six-step trace.
const QString kTraceWalkOrder = QStringLiteral("2026121800000041");
const QString kTraceWalkTab = QStringLiteral("已发货");

ECOrderListController *traceWalkTab(const QNWalk &walk) { return ECWalkOrderList::visibleTab(walk, 30); }

// The order's "查看物流", scrolled into view as a user looks for it.
QWidget *traceWalkButton(const QNWalk &walk)
{
    ECOrderListController *tab = traceWalkTab(walk);
    // Either loading sign, the tab's own or the table header's, holds the search back, so a
    // section index is only taken from a list at rest.
    if (!tab || !QNWalk::settled(tab) || tab->isLoadingShown() || tab->tableView()->refreshHeader()->isRefreshing())
        return nullptr;
    const int section = ECWalkOrderList::sectionOf(tab, {kTraceWalkOrder});
    // No scroll is issued here when the order isn't found; the condition just stays false, so the
    // order has to turn up among the tab's rows by itself.
    if (section < 0)
        return nullptr;
    return ECWalkOrderList::footerButton(tab, section, QStringLiteral("查看物流"));
}

// The trace page with its rows and its loaded trace in the footer.
ECSingleViewLogistcsController *traceWalkPage(const QNWalk &walk)
{
    auto *page = qobject_cast<ECSingleViewLogistcsController *>(walk.visibleNamed("ECSingleViewLogistcsController"));
    if (!page || !QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    // The trace has a loading state apart from the page's, so the page can be finished while the
    // trace is still on its way. A footer that exists but has height 0 also counts as not ready,
    // which keeps the picture from being saved without the trace.
    ECOrderLogisticsflowController *trace = page->logisticsflow();
    if (!trace || trace->isLoadingShown() || !page->tableFooterView() || page->tableFooterView()->height() <= 0)
        return nullptr;
    return page;
}
} // namespace

namespace ECLogisticsWalkSteps {

void addViewLogistics(QNWalk &walk)
{
    walk.add(QStringLiteral("order management for the logistics trace"),
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 return home && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && home->titles().contains(kTraceWalkTab);
             },
             [&walk] {
                 auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECOrderListHomeController"));
                 const int index = int(home->titles().indexOf(kTraceWalkTab));
                 // The tap goes to the middle of the tab's rectangle in the menu view's own
                 // coordinates, rounded to whole pixels.
                 walk.tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint());
             });
    walk.add(QStringLiteral("shipped orders with an express order"), [&walk] { return traceWalkButton(walk) != nullptr; },
             [&walk] { walk.tap(traceWalkButton(walk)); });
    walk.add(QStringLiteral("view logistics"), [&walk] { return traceWalkPage(walk) != nullptr; },
             [&walk] {
                 // Saving must come before the pop, which takes the trace page off the screen.
                 walk.save(QStringLiteral("view-logistics"));
                 QNWalk::pop(traceWalkPage(walk));
             });
    // Both halves are needed: the trace page must no longer be visible, and the order list must
    // have settled as the top page.
    walk.add(QStringLiteral("order list after the logistics trace"),
             [&walk] {
                 QWidget *home = walk.visibleNamed("ECOrderListHomeController");
                 return !walk.visibleNamed("ECSingleViewLogistcsController") && QNWalk::settled(home)
                        && QNWalk::topOf(home) == home;
             },
             [] {});
}

} // namespace ECLogisticsWalkSteps
