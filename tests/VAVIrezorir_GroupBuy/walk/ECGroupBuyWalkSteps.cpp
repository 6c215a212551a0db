#include "ECGroupBuyWalkSteps.h"

#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
ECGroupBuyActivityHomeList *groupBuyWalkHome(const QNWalk &walk)
{
    auto *page = walk.visible<ECGroupBuyActivityHomeList>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The list's tab `index` on screen with its rows loaded.
ECGroupBuyActivityList *groupBuyWalkTab(const QNWalk &walk, int index)
{
    ECGroupBuyActivityHomeList *page = groupBuyWalkHome(walk);
    if (!page || page->selectedIndex() != index)
        return nullptr;
    auto *list = qobject_cast<ECGroupBuyActivityList *>(page->subControllers().value(index));
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing() || list->isLoadingShown())
        return nullptr;
    return list->viewModel()->dataList().isEmpty() ? nullptr : list;
}

void groupBuyWalkOpenTab(QNWalk &walk, int index)
{
    ECGroupBuyActivityHomeList *page = groupBuyWalkHome(walk);
    walk.tap(page->menuView(), page->menuView()->itemRect(index).center().toPoint());
}

ECGroupBuyActivityDetailController *groupBuyWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECGroupBuyActivityDetailController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    return page->viewModel()->detailModel && !page->viewModel()->dataList().isEmpty() ? page : nullptr;
}
} // namespace

namespace ECGroupBuyWalkSteps {

void addActivities(QNWalk &walk)
{
    walk.add(QStringLiteral("community store workbench"),
             [&walk] {
                 QWidget *workbench = walk.workbench();
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.groupactivity#all")) && workbench
                        && QNWalk::workbenchTile(workbench, QStringLiteral("团购活动"));
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-community-workbench"));
                 walk.tap(QNWalk::workbenchTile(walk.workbench(), QStringLiteral("团购活动")));
             });
    walk.add(QStringLiteral("group-buy activities in progress"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activities-ongoing"));
                 groupBuyWalkOpenTab(walk, 1);
             });
    walk.add(QStringLiteral("group-buy activities not started"), [&walk] { return groupBuyWalkTab(walk, 1) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activities-not-started"));
                 groupBuyWalkOpenTab(walk, 2);
             });
    walk.add(QStringLiteral("group-buy activities ended"), [&walk] { return groupBuyWalkTab(walk, 2) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activities-ended"));
                 groupBuyWalkOpenTab(walk, 0);
             });
    walk.add(QStringLiteral("group-buy activities back in progress"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] { walk.tapRow(groupBuyWalkTab(walk, 0)->tableView(), 0, 0); });
    walk.add(QStringLiteral("group-buy activity detail"), [&walk] { return groupBuyWalkDetail(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("groupbuy-activity-detail"), groupBuyWalkDetail(walk)); });
    walk.add(QStringLiteral("group-buy activity list again"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] { QNWalk::pop(groupBuyWalkHome(walk)); });
    walk.add(QStringLiteral("workbench after the group-buy pages"),
             [&walk] { return !walk.visible<ECGroupBuyActivityHomeList>() && walk.workbench(); }, [] {});
}

} // namespace ECGroupBuyWalkSteps
