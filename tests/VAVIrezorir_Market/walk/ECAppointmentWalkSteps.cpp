/*
 * Registers the appointment walk: home page, sort picker, filter panel and phone search, with a
 * return to the home page between them. Each screen has a probe that gives null until the page is
 * ready to be saved or tapped, and the steps' conditions and actions both go through it. The order
 * matters, since each action opens or closes the screen that the next condition waits for.
 */
#include "ECAppointmentWalkSteps.h"

#include "ECApptFiltrateListVC.h"
#include "ECApptListFiltrateVC.h"
#include "ECApptOrderManageHomeVC.h"
#include "ECApptOrderManageListVC.h"
#include "ECApptOrderSearchVC.h"
#include "ECEditGateTextField.h"
#include "ECNavTitleView.h"
#include "QNFilterViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {
const QString kApptWalkPhone = QStringLiteral("139001");

// Shared by the home page's visible tab and the search results. It accepts null, so a page without
// a result list just counts as not ready.
bool apptWalkListIn(ECApptOrderManageListVC *list)
{
    // The refresh header is tested for null before it is asked whether it is refreshing. Sections
    // are counted, not rows.
    return list && list->isVisible() && list->tableView()->refreshHeader()
           && !list->tableView()->refreshHeader()->isRefreshing() && list->tableView()->numberOfSections() > 0;
}

// The home page on top at rest, its tabs built and the visible tab's days in.
ECApptOrderManageHomeVC *apptWalkHome(const QNWalk &walk)
{
    auto *home = walk.visible<ECApptOrderManageHomeVC>();
    // The top-page test keeps the home page from counting as ready while another page lies over
    // it.
    if (!QNWalk::settled(home) || QNWalk::topOf(home) != home || home->isLoadingShown())
        return nullptr;
    const QList<ECApptOrderManageListVC *> tabs = home->subViewControllersArray();
    const int index = home->selectedIndex();
    // The index is checked before tabs.at() uses it: with three tabs 0 to 2 pass, while -1 or 3
    // gives null.
    if (tabs.isEmpty() || index < 0 || index >= tabs.size() || !apptWalkListIn(tabs.at(index)))
        return nullptr;
    return home;
}

QNFilterViewController *apptWalkSortPicker(const QNWalk &walk)
{
    auto *picker = walk.visible<QNFilterViewController>();
    // A picker that is opening or closing is refused, so it is neither saved half-way nor tapped
    // while moving. It also needs at least one row.
    return picker && !picker->isDismissing() && !picker->isAnimating()
                   && picker->tableView()->numberOfRowsInSection(0) > 0
               ? picker
               : nullptr;
}

ECApptListFiltrateVC *apptWalkPanel(const QNWalk &walk)
{
    auto *panel = walk.visible<ECApptListFiltrateVC>();
    // Only an offset of exactly 45 passes; at 44 the panel still counts as moving. An empty answer
    // from whyUnreachable means that nothing keeps the confirm button from being tapped.
    return panel && panel->isShow && panel->contentLeftSkewing() == 45 && panel->listVC()
                   && panel->listVC()->tableView()->numberOfRowsInSection(0) > 0
                   && QNUserInput::whyUnreachable(panel->confirmButton()).isEmpty()
               ? panel
               : nullptr;
}

ECApptOrderSearchVC *apptWalkSearch(const QNWalk &walk)
{
    auto *page = walk.visible<ECApptOrderSearchVC>();
    // Results are not looked at here, because the same probe serves the empty search page and the
    // later results step.
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}
} // namespace

namespace ECAppointmentWalkSteps {

void addAppointments(QNWalk &walk)
{
    // The workbench's "预约单管理" tile, through the marketing router's "ApptOrderManage".
    walk.addOpenTile(QStringLiteral("预约单管理"));
    walk.add(QStringLiteral("appointment home with its tabs and days"),
             [&walk] { return apptWalkHome(walk) != nullptr; },
             [&walk] {
                 // Saved before the tap, since the tap brings the sort picker up over the page.
                 walk.save(QStringLiteral("appointment-home"));
                 walk.tap(apptWalkHome(walk)->titleView());
             });
    walk.add(QStringLiteral("appointment sort picker"),
             [&walk] { return apptWalkSortPicker(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("appointment-sort"));
                 QNFilterViewController *picker = apptWalkSortPicker(walk);
                 // The point is relative to the picker: at 375 by 812 it is (187, 772), mid-width
                 // and 40 above the bottom edge, which is below the list and closes the picker.
                 walk.tap(picker, QPoint(picker->width() / 2, picker->height() - 40));
             });
    // The picker must be gone as well as the home page ready, or a picker still closing could take
    // the tap meant for the filter button.
    walk.add(QStringLiteral("appointment home after the sort picker"),
             [&walk] { return apptWalkHome(walk) && !walk.visible<QNFilterViewController>(); },
             [&walk] { walk.tap(apptWalkHome(walk)->filterButton()); });
    walk.add(QStringLiteral("appointment filter panel"),
             [&walk] { return apptWalkPanel(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("appointment-filter"));
                 // The point is in the close view's own coordinates, 10 from its left edge, so it
                 // falls beside the panel's content.
                 walk.tap(apptWalkPanel(walk)->closeView(), QPoint(10, 300));
             });
    walk.add(QStringLiteral("appointment home after the filter panel"),
             [&walk] { return apptWalkHome(walk) && !walk.visible<ECApptListFiltrateVC>(); },
             [&walk] { walk.tap(apptWalkHome(walk)->searchButton()); });
    walk.add(QStringLiteral("appointment search page"),
             [&walk] { return apptWalkSearch(walk) != nullptr; },
             [&walk] {
                 ECApptOrderSearchVC *page = apptWalkSearch(walk);
                 // The search starts only if the typing succeeded, so no results are fetched for a
                 // missing or partial number.
                 if (walk.type(page->searchTF(), kApptWalkPhone))
                     walk.tap(page->searchButton());
             });
    walk.add(QStringLiteral("appointment search results"),
             [&walk] {
                 // The page is tested first because the probe gives null during the page's
                 // transitions; the list test then handles a null or loading list.
                 ECApptOrderSearchVC *page = apptWalkSearch(walk);
                 return page && apptWalkListIn(page->resultList());
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("appointment-search"), apptWalkSearch(walk)); });
    walk.add(QStringLiteral("appointment home after the search"),
             [&walk] { return apptWalkHome(walk) != nullptr; },
             [&walk] { QNWalk::pop(apptWalkHome(walk)); });
    walk.addBackOnWorkbench(QStringLiteral("appointment pages closed"), "ECApptOrderManageHomeVC");
}

} // namespace ECAppointmentWalkSteps
