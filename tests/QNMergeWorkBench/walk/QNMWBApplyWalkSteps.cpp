/*
 * Queues steps that lead a UI walk to the workbench's apps tab, either through its search and back
 * or to one app's tile. A step is a name, a condition and an action; the functions here merely
 * append steps, and the taps come later, when the walk runs them. Condition and action look
 * widgets up afresh, so no widget pointer is carried between them. The lambdas hold the walk by
 * reference, so it must outlive its steps.
 */
#include "QNMWBApplyWalkSteps.h"

#include "PZSearchBar.h"
#include "QNButton.h"
#include "QNMWBApplyController.h"
#include "QNMWBApplySearchController.h"
#include "QNMWBController.h"
#include "QNMWBPublicSearchView.h"
#include "QNMWBTiles.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Compares the whole normal-state title and gives null when the bar or the button is missing,
// which the conditions below read as not ready.
QNButton *mwbApplyWalkTab(const QNWalk &walk, const QString &title)
{
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->titleForState(QNControlState::Normal) == title)
            return button;
    }
    return nullptr;
}
// The apps tab's tile titled `title` that a user can reach.
QWidget *mwbApplyWalkTile(const QNWalk &walk, const QString &title)
{
    auto *tab = walk.visible<QNMWBApplyController>();
    // Nothing else guards the use of tab below, so this check has to turn down a missing tab too.
    if (!QNWalk::settled(tab))
        return nullptr;
    for (QNMWBModulesCVCell *tile : tab->findChildren<QNMWBModulesCVCell *>()) {
        if (tile->isVisible() && tile->title() == title)
            return tile;
    }
    return nullptr;
}
} // namespace

namespace QNMWBApplyWalkSteps {

// The title is captured by value because the lambdas run after this call returns, when the
// caller's string may be gone.
void addOpenApp(QNWalk &walk, const QString &title)
{
    walk.add(QStringLiteral("apps tab for ") + title,
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 // An interruption fails the condition before the page is examined; topOf(home) ==
                 // home rules out another page lying over the workbench.
                 return !walk.passInterruptions() && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && mwbApplyWalkTab(walk, QStringLiteral("应用"));
             },
             [&walk] { walk.tap(mwbApplyWalkTab(walk, QStringLiteral("应用"))); });
    walk.add(QStringLiteral("apps tab tile ") + title, [&walk, title] { return mwbApplyWalkTile(walk, title) != nullptr; },
             [&walk, title] {
                 // The grid takes the taps of the tiles it draws: tap it where the tile is.
                 QWidget *tile = mwbApplyWalkTile(walk, title);
                 QWidget *grid = tile->parentWidget();
                 // The climb ends at an ancestor of the tile, as mapTo() requires. An 80 by 90
                 // tile placed directly in the grid at (80, 0) has its centre at (39, 44), which
                 // maps to (119, 44).
                 while (grid && !grid->inherits("QNMWBTileGrid"))
                     grid = grid->parentWidget();
                 if (grid)
                     walk.tap(grid, tile->mapTo(grid, tile->rect().center()));
                 else
                     walk.tap(tile);
             });
}

// The last action taps the workbench tab without confirming arrival, so the steps queued next must
// wait for the workbench themselves.
void addApps(QNWalk &walk)
{
    walk.add(QStringLiteral("apps tab button"),
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 return !walk.passInterruptions() && QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && mwbApplyWalkTab(walk, QStringLiteral("应用"));
             },
             [&walk] { walk.tap(mwbApplyWalkTab(walk, QStringLiteral("应用"))); });
    walk.add(QStringLiteral("apps tab"),
             [&walk] {
                 auto *tab = walk.visible<QNMWBApplyController>();
                 return QNWalk::settled(tab) && tab->tableView()->numberOfSections() > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("apps"));
                 walk.tap(walk.visible<QNMWBApplyController>()->searchView());
             });
    walk.add(QStringLiteral("app search"), [&walk] { return QNWalk::settled(walk.visible<QNMWBApplySearchController>()); },
             [&walk] {
                 auto *search = walk.visible<QNMWBApplySearchController>();
                 walk.type(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("中心"));
                 walk.tap(search->searchView()->searchButton());
             });
    walk.add(QStringLiteral("app search results"),
             [&walk] {
                 auto *search = walk.visible<QNMWBApplySearchController>();
                 // At least one section is needed to go on, so the search word has to be one that
                 // finds something.
                 return QNWalk::settled(search) && !search->isLoadingShown() && search->tableView()->numberOfSections() > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("app-search"));
                 walk.tap(QNWalk::backButtonOf(walk.visible<QNMWBApplySearchController>()));
             });
    walk.add(QStringLiteral("apps tab again"),
             [&walk] {
                 auto *tab = walk.visible<QNMWBApplyController>();
                 return QNWalk::settled(tab) && QNWalk::topOf(tab) == tab && mwbApplyWalkTab(walk, QStringLiteral("工作台"));
             },
             [&walk] { walk.tap(mwbApplyWalkTab(walk, QStringLiteral("工作台"))); });
}

} // namespace QNMWBApplyWalkSteps
