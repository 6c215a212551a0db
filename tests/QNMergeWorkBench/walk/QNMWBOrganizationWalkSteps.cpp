/*
 * Queues a walk through organisation switching: from the workbench title to the node list, into
 * the node search, and by way of a hit back to the workbench. The search page is used twice, first
 * for a picture of its results and then to pick the node to switch to. As the same page serves
 * both searches, the second is recognised by the view model's key and not by the page being there.
 */
#include "QNMWBOrganizationWalkSteps.h"

#include "PZSearchBar.h"
#include "QNMWBChangeOrganizationController.h"
#include "QNMWBChangeOrganizationSearchController.h"
#include "QNMWBController.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicSearchView.h"
#include "QNMWBViewModel.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace QNMWBOrganizationWalkSteps {

// Needs the workbench on top at the start and waits for it to finish loading at the end, so the
// steps queued after it meet a loaded page.
void addChangeOrganization(QNWalk &walk)
{
    walk.add(QStringLiteral("workbench title"),
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 return !walk.passInterruptions() && QNWalk::settled(home) && QNWalk::topOf(home) == home;
             },
             [&walk] { walk.tap(walk.visible<QNMWBController>()->headerView()->titleLabel()); });
    walk.add(QStringLiteral("organisation nodes"),
             [&walk] {
                 auto *page = walk.visible<QNMWBChangeOrganizationController>();
                 // More than one section is required because the action taps the header of section
                 // 1; with a single section only index 0 would exist.
                 return QNWalk::settled(page) && page->tableView()->numberOfSections() > 1;
             },
             [&walk] {
                 auto *page = walk.visible<QNMWBChangeOrganizationController>();
                 // The region section opened, so the picture shows a second type's nodes too.
                 walk.tap(page->tableView()->headerViewForSection(1));
             });
    walk.add(QStringLiteral("organisation region opened"),
             [&walk] {
                 auto *page = walk.visible<QNMWBChangeOrganizationController>();
                 // Reads the selection from the view model to confirm that the header tap took
                 // effect before the picture is taken.
                 return QNWalk::settled(page) && page->viewModel()->selectedSection == 1;
             },
             [&walk] {
                 walk.save(QStringLiteral("change-organization"));
                 walk.tap(walk.visible<QNMWBChangeOrganizationController>()->searchView());
             });
    walk.add(QStringLiteral("organisation search"),
             [&walk] { return QNWalk::settled(walk.visible<QNMWBChangeOrganizationSearchController>()); },
             [&walk] {
                 auto *search = walk.visible<QNMWBChangeOrganizationSearchController>();
                 walk.type(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("门店"));
                 walk.tap(search->searchView()->searchButton());
             });
    walk.add(QStringLiteral("organisation search results"),
             [&walk] {
                 auto *search = walk.visible<QNMWBChangeOrganizationSearchController>();
                 // Rows are counted here, not sections, so an empty result does not count as ready
                 // even if its section exists.
                 return QNWalk::settled(search) && !search->isLoadingShown() && search->tableView()->numberOfRowsInSection(0) > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("change-organization-search"));
                 auto *search = walk.visible<QNMWBChangeOrganizationSearchController>();
                 walk.type(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("华东"));
                 walk.tap(search->searchView()->searchButton());
             });
    walk.add(QStringLiteral("organisation search for the current node"),
             [&walk] {
                 auto *search = walk.visible<QNMWBChangeOrganizationSearchController>();
                 // Rows from the search for "门店" may still be listed, so settled and filled is not
                 // proof enough. The key must equal "华东" exactly: text added to the old word,
                 // "门店华东", would not pass. Without this test row 0 could be a hit of the first
                 // search, and the tap would switch to a different node.
                 return QNWalk::settled(search) && !search->isLoadingShown()
                        && search->viewModel()->searchKey == QStringLiteral("华东")
                        && search->tableView()->numberOfRowsInSection(0) > 0;
             },
             [&walk] { walk.tapRow(walk.visible<QNMWBChangeOrganizationSearchController>()->tableView(), 0); });
    walk.add(QStringLiteral("workbench after switching"),
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 // Being on top is not enough after a switch: the request must be done and the
                 // loading sign gone, or the picture could show a half-loaded workbench.
                 return QNWalk::settled(home) && QNWalk::topOf(home) == home
                        && home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !home->isLoadingShown();
             },
             [&walk] { walk.save(QStringLiteral("workbench-switched")); });
}

} // namespace QNMWBOrganizationWalkSteps
