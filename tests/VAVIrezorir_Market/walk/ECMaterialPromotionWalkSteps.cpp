/*
 * Queues two separate walks over the material pages: the promotion centre with two of its tabs,
 * and the material list that a task tile opens. The helpers answer null until their page is on
 * screen and at rest, so the conditions can ask them repeatedly, and the actions then ask again
 * for the page they act on. Both walks leave their page through mpWalkBack() and finish by waiting
 * for a workbench. The walk object is captured by reference and must outlive the queued steps.
 */
#include "ECMaterialPromotionWalkSteps.h"

#include "ECActivitySubjectController.h"
#include "ECMaterialCenterController.h"
#include "ECMaterialListController.h"
#include "ECShopPageController.h"
#include "QNNavigationViewController.h"
#include "QNBaseTableViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"


namespace {
const QString kMpWalkTaskTitle = QStringLiteral("分享门店素材");

QWidget *mpWalkTop(const QNWalk &walk)
{
    // The top of the visible navigation stack, so a page covered by another one in the stack is
    // not taken for the current one.
    auto *nav = walk.visible<QNNavigationViewController>();
    return nav ? nav->topViewController() : nullptr;
}

// A list with its first page on screen and no load running.
bool mpWalkListIn(QNBaseGeneralTableController *list)
{
    // The null test comes first because the callers pass in child lists and cast results
    // unchecked.
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing())
        return false;
    QNTableView *table = list->tableView();
    // The first cell must exist, not just be counted, or the saved picture could lack its rows.
    return table->numberOfSections() == 1 && table->numberOfRowsInSection(0) > 0 && table->cellForRowAtIndexPath({0, 0});
}

ECMaterialCenterController *mpWalkCentre(const QNWalk &walk)
{
    // The cast gives null for a page of another type on top, which reads as "not there yet".
    auto *centre = qobject_cast<ECMaterialCenterController *>(mpWalkTop(walk));
    return centre && QNWalk::settled(centre) ? centre : nullptr;
}

ECMaterialListController *mpWalkTaskList(const QNWalk &walk)
{
    auto *list = qobject_cast<ECMaterialListController *>(mpWalkTop(walk));
    // Unlike mpWalkCentre(), this also waits for the rows; the centre's tabs hold separate lists,
    // which its steps check themselves.
    return list && QNWalk::settled(list) && mpWalkListIn(list) ? list : nullptr;
}

// Taps the page's own back button where it is visible, and otherwise pops the page, so the walk
// can go on from a page that shows none.
void mpWalkBack(QNWalk &walk, QWidget *page)
{
    QWidget *back = QNWalk::backButtonOf(page);
    if (back && back->isVisible())
        walk.tap(back);
    else
        QNWalk::pop(page);
}

// The guide's workbench on screen at rest.
QNBaseTableViewController *mpWalkGuideWorkbench(const QNWalk &walk)
{
    // Found by class name, then cast to the base table page, which is all the steps need: its
    // table and scroll offset.
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? qobject_cast<QNBaseTableViewController *>(page) : nullptr;
}

// The "去完成" button of the material task's tile on the workbench's task card, where a user can
// reach it (the tile opens its task only through it), or null.
QWidget *mpWalkTaskTile(const QNWalk &walk)
{
    // The first visible tile holding the title decides: if its button does not qualify, the answer
    // is null and no further tile is tried.
    for (QWidget *tile : walk.window()->findChildren<QWidget *>()) {
        if (qstrcmp(tile->metaObject()->className(), "ECWorkBenchMineTaskItem") == 0 && tile->isVisible()
            && QNWalk::labelHolding(tile, kMpWalkTaskTitle))
            return QNWalk::buttonTitled(tile, QStringLiteral("去完成"), true);
    }
    return nullptr;
}
} // namespace

namespace ECMaterialPromotionWalkSteps {
void addMaterialPromotion(QNWalk &walk)
{
    // The store's workbench offers the centre with the content material right.
    walk.addOpenTile(QStringLiteral("营销素材"));
    walk.add(QStringLiteral("material centre, shop pages loaded"),
             [&walk] {
                 ECMaterialCenterController *centre = mpWalkCentre(walk);
                 return centre && mpWalkListIn(centre->shopPageVc());
             },
             [&walk] {
                 walk.save(QStringLiteral("material-centre"));
                 QNPageMenuView *menu = mpWalkCentre(walk)->menuView();
                 // Tabs count from 0, so item 1 is the second one; the next step checks the same
                 // index through selectedIndex().
                 walk.tap(menu, menu->itemRect(1).center().toPoint());
             });
    walk.add(QStringLiteral("material centre, activity subjects loaded"),
             [&walk] {
                 ECMaterialCenterController *centre = mpWalkCentre(walk);
                 // The index is checked along with the list, so the picture is not taken before
                 // the tab has changed.
                 return centre && centre->selectedIndex() == 1 && mpWalkListIn(centre->activitySubjectVc());
             },
             [&walk] {
                 walk.save(QStringLiteral("material-centre-activities"));
                 mpWalkBack(walk, mpWalkCentre(walk));
             });
    walk.addBackOnWorkbench(QStringLiteral("material centre closed"), "ECMaterialCenterController");
}

void addTaskMaterialList(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, towards its task card"),
             [&walk] { return mpWalkGuideWorkbench(walk) != nullptr; },
             [&walk] {
                 QNBaseTableViewController *page = mpWalkGuideWorkbench(walk);
                 // Scrolls only when the page is not at the top already. 1440 is twelve wheel
                 // notches of 120, upwards; the next step waits for offset 0.
                 if (page->tableView()->contentOffsetY() > 0)
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
             });
    walk.add(QStringLiteral("the task card's material task"),
             [&walk] {
                 QNBaseTableViewController *page = mpWalkGuideWorkbench(walk);
                 // Until the upward scroll has come to rest at the top, no tile is looked for or
                 // turned.
                 if (!page || page->tableView()->contentOffsetY() != 0)
                     return false;
                 if (mpWalkTaskTile(walk))
                     return true;
                 // The wheel over a task tile turns the strip a notch at a time, as a user would.
                 for (QWidget *tile : walk.window()->findChildren<QWidget *>()) {
                     // Tiles scrolled out of the strip can still count as visible, so the wheel
                     // goes to one a user could really reach.
                     if (qstrcmp(tile->metaObject()->className(), "ECWorkBenchMineTaskItem") == 0 && tile->isVisible()
                         && QNUserInput::whyUnreachable(tile).isEmpty()) {
                         // This condition acts as well as checks: one notch per call, then false,
                         // so the next call looks for the tile again after the strip has moved.
                         // The break keeps it to a single notch even with several reachable tiles.
                         walk.scroll(tile, QPoint(-120, 0));
                         break;
                     }
                 }
                 return false;
             },
             [&walk] { walk.tap(mpWalkTaskTile(walk)); });
    walk.add(QStringLiteral("the task's material list loaded"),
             [&walk] { return mpWalkTaskList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("material-task-list"));
                 mpWalkBack(walk, mpWalkTaskList(walk));
             });
    walk.add(QStringLiteral("guide workbench after the material list"),
             [&walk] { return mpWalkGuideWorkbench(walk) && !walk.visible<ECMaterialListController>(); }, [] {});
}

} // namespace ECMaterialPromotionWalkSteps
