/*
 * Adds the steps that open after-sale management from the workbench header, save it and go back,
 * with room for a caller's own steps in between. The management page is looked up afresh for the
 * check before and the check after those steps, so they have to end with it on top again.
 */
#include "ECRightsWalkSteps.h"

#include "ECRightsListViewController.h"
#include "ECRightsManageViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// The management page on top with its first tab's rows in.
ECRightsManageViewController *rightsWalkPage(const QNWalk &walk)
{
    auto *page = qobject_cast<ECRightsManageViewController *>(walk.visibleNamed("ECRightsManageViewController"));
    if (!page || !QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    // The rows are read from the selected tab, whichever it is; a child of another class is cast
    // to null and keeps the check waiting.
    auto *list = qobject_cast<ECRightsListViewController *>(page->childControllerAtIndex(page->selectedIndex()));
    if (!list || list->isLoadingShown() || list->tableView()->refreshHeader()->isRefreshing()
        || list->tableView()->numberOfRowsInSection(0) == 0)
        return nullptr;
    return page;
}
} // namespace

namespace ECRightsWalkSteps {

void addRightsManagement(QNWalk &walk, std::function<void(QNWalk &)> inList)
{
    walk.add(QStringLiteral("workbench before after-sale management"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECWorkBenchBusinessHeaderController")); },
             [&walk] {
                 // The after-sale counter (the header's right half) opens after-sale management.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 // Only direct children count, so a button nested deeper cannot shift the
                 // positions. value(1) is the second counter, or null when there are fewer than
                 // two, where an index operator would run past the end.
                 const QList<QPushButton *> counters =
                     header ? header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly) : QList<QPushButton *>();
                 walk.tap(counters.value(1));
             });
    walk.add(QStringLiteral("after-sale management"), [&walk] { return rightsWalkPage(walk) != nullptr; },
             [&walk] { walk.save(QStringLiteral("rights-manage")); });
    // Runs while the steps are being added, not while the walk is running, so the steps it adds
    // fall between the save and the return. An empty function is allowed and adds nothing.
    if (inList)
        inList(walk);
    walk.add(QStringLiteral("after-sale management left"), [&walk] { return rightsWalkPage(walk) != nullptr; },
             [&walk] { QNWalk::popToRoot(walk.visibleNamed("ECRightsManageViewController")); });
    walk.add(QStringLiteral("workbench after after-sale management"),
             [&walk] {
                 return !walk.visibleNamed("ECRightsManageViewController")
                        && QNWalk::settled(walk.visibleNamed("ECWorkBenchBusinessHeaderController"));
             },
             [] {});
}

} // namespace ECRightsWalkSteps
