#include "ECGuideTaskWalkSteps.h"

#include "ECGuideTaskListController.h"
#include "ECGuideTaskListPopController.h"
#include "ECGuideTaskPageController.h"
#include "QNBaseTableViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"


namespace {
QWidget *gtWalkWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The my-tasks card's "更多" tile, when a user can reach it.
QWidget *gtWalkMoreTile(const QNWalk &walk)
{
    QWidget *more = walk.visibleNamed("ECWorkBenchMoreView");
    return more && QNUserInput::whyUnreachable(more).isEmpty() ? more : nullptr;
}

ECGuideTaskPageController *gtWalkTaskPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideTaskPageController>();
    return page && QNWalk::settled(page) ? page : nullptr;
}

// The in-progress tab with its rows, nothing over it.
bool gtWalkTasksShown(ECGuideTaskPageController *page)
{
    ECGuideTaskListController *list = page ? page->inProgressList() : nullptr;
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
        && !list->viewModel()->dataList().isEmpty() && list->cellAt(0) && !page->popController() && !page->isLoadingShown();
}
} // namespace

namespace ECGuideTaskWalkSteps {
void addGuideTasks(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, back to its task card"),
             [&walk] { return gtWalkWorkbench(walk) != nullptr; },
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(gtWalkWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0)
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
             });
    walk.add(QStringLiteral("guide workbench, the task card's strip turned to its end"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(gtWalkWorkbench(walk));
                 return page && page->tableView()->contentOffsetY() == 0 && walk.visibleNamed("ECWorkBenchMoreView");
             },
             [&walk] {
                 // The wheel over a task tile turns the strip (the tile passes it on to the strip).
                 QWidget *tile = nullptr;
                 for (QWidget *candidate : walk.window()->findChildren<QWidget *>()) {
                     if (qstrcmp(candidate->metaObject()->className(), "ECWorkBenchMineTaskItem") == 0
                         && candidate->isVisible() && QNUserInput::whyUnreachable(candidate).isEmpty()) {
                         tile = candidate;
                         break;
                     }
                 }
                 if (!gtWalkMoreTile(walk) && tile)
                     walk.scroll(tile, QPoint(-1200, 0));
             });
    walk.add(QStringLiteral("guide workbench, the task card's more tile"),
             [&walk] { return gtWalkMoreTile(walk) != nullptr; },
             [&walk] { walk.tap(gtWalkMoreTile(walk)); });
    walk.add(QStringLiteral("guide task page, in progress"),
             [&walk] {
                 ECGuideTaskPageController *page = gtWalkTaskPage(walk);
                 if (!page)
                     return false;
                 // A completion reminder comes over the page first: it is closed.
                 if (ECGuideTaskListPopController *card = page->popController()) {
                     if (card->isPresented() && QNUserInput::whyUnreachable(card->closeButton()).isEmpty())
                         walk.tap(card->closeButton());
                     return false;
                 }
                 return gtWalkTasksShown(page);
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-tasks"));
                 walk.tap(QNWalk::backButtonOf(gtWalkTaskPage(walk)));
             });
    walk.add(QStringLiteral("guide workbench after the task page"),
             [&walk] { return gtWalkWorkbench(walk) != nullptr && !walk.visible<ECGuideTaskPageController>(); },
             [] {});
}
} // namespace ECGuideTaskWalkSteps
