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

// The my-tasks card's "更多" tile (the customer card has one of its own), when a user can reach it.
QWidget *gtWalkMoreTile(const QNWalk &walk)
{
    for (QWidget *more : walk.window()->findChildren<QWidget *>()) {
        if (qstrcmp(more->metaObject()->className(), "ECWorkBenchMoreView") != 0 || !more->isVisible())
            continue;
        bool inTaskCard = false;
        for (QWidget *up = more->parentWidget(); up && !inTaskCard; up = up->parentWidget())
            inTaskCard = qstrcmp(up->metaObject()->className(), "ECWorkBenchMineTaskView") == 0;
        if (inTaskCard)
            return QNUserInput::whyUnreachable(more).isEmpty() ? more : nullptr;
    }
    return nullptr;
}

// The task card's "更多" tile when it is on screen but something lies over it.
QWidget *gtWalkCoveredMoreTile(const QNWalk &walk)
{
    for (QWidget *more : walk.window()->findChildren<QWidget *>()) {
        if (qstrcmp(more->metaObject()->className(), "ECWorkBenchMoreView") != 0 || !more->isVisible())
            continue;
        for (QWidget *up = more->parentWidget(); up; up = up->parentWidget()) {
            if (qstrcmp(up->metaObject()->className(), "ECWorkBenchMineTaskView") == 0) {
                return QNUserInput::whyUnreachable(more).contains(QStringLiteral(" is covered by ")) ? more : nullptr;
            }
        }
    }
    return nullptr;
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
void addOpenTaskPage(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, back to its task card"),
             [&walk] { return gtWalkWorkbench(walk) != nullptr; },
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(gtWalkWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0)
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
             });
    walk.add(QStringLiteral("guide workbench, the task card's more tile"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(gtWalkWorkbench(walk));
                 if (!page)
                     return false;
                 if (gtWalkMoreTile(walk))
                     return true;
                 // The strip's end can sit under a floating button at the right edge: the page
                 // is moved up a little, as a user would, until the tile is clear.
                 if (gtWalkCoveredMoreTile(walk)) {
                     if (page->tableView()->contentOffsetY() < 480)
                         walk.scroll(page->tableView()->viewport(), QPoint(0, -120));
                     return false;
                 }
                 if (page->tableView()->contentOffsetY() != 0)
                     return false;
                 // The wheel over a task tile turns the strip (the tile passes it on), a notch
                 // at a time, until the "更多" tile at its end can be reached.
                 for (QWidget *tile : walk.window()->findChildren<QWidget *>()) {
                     if (qstrcmp(tile->metaObject()->className(), "ECWorkBenchMineTaskItem") == 0 && tile->isVisible()
                         && QNUserInput::whyUnreachable(tile).isEmpty()) {
                         walk.scroll(tile, QPoint(-240, 0));
                         break;
                     }
                 }
                 return false;
             },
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
             [] {});
}

void addGuideTasks(QNWalk &walk)
{
    addOpenTaskPage(walk);
    walk.add(QStringLiteral("guide task page, to picture"), [&walk] { return gtWalkTasksShown(gtWalkTaskPage(walk)); },
             [&walk] {
                 walk.save(QStringLiteral("guide-tasks"));
                 walk.tap(QNWalk::backButtonOf(gtWalkTaskPage(walk)));
             });
    walk.add(QStringLiteral("guide workbench after the task page"),
             [&walk] { return gtWalkWorkbench(walk) != nullptr && !walk.visible<ECGuideTaskPageController>(); },
             [] {});
}
} // namespace ECGuideTaskWalkSteps
