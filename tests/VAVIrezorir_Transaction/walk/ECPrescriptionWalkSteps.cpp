/*
 * Queues the steps that take the screens walk from the workbench through the prescription pages
 * and back. Each step pairs a ready check with an act, and the checks rest on lookups that give
 * null until the wanted page or list is up with its data in. The acts look the page up again and
 * mostly use it unchecked, relying on their check having passed. The steps work only in the order
 * they are added, since an act brings up what the next check looks for.
 */
#include "ECPrescriptionWalkSteps.h"

#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsReviewController.h"
#include "PZImageView.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QCoreApplication>

namespace {
const QString kPrescriptionWalkTile = QStringLiteral("处方审核");

template<class Page>
Page *prescriptionWalkTop(const QNWalk &walk, const char *name)
{
    // The name and the class have to agree: a widget of another class becomes null in the cast.
    // isLoadingShown() is called on the page itself, so it stays behind the settled() and topOf()
    // tests.
    auto *page = qobject_cast<Page *>(walk.visibleNamed(name));
    return QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown() ? page : nullptr;
}

// The tab of the forms awaiting review.
constexpr int kPrescriptionWalkAwaitingTab = 2;

QNBasePageController *prescriptionWalkHome(const QNWalk &walk)
{
    // Loading of the home page itself is not looked at here; prescriptionWalkList() tests the
    // tab's list for it.
    auto *home = qobject_cast<QNBasePageController *>(walk.visibleNamed("ECPrescriptionsListHomeController"));
    return QNWalk::settled(home) && QNWalk::topOf(home) == home ? home : nullptr;
}

// The list of tab `index` on screen with its forms in.
QNBaseGeneralTableController *prescriptionWalkList(const QNWalk &walk, int index)
{
    QNBasePageController *home = prescriptionWalkHome(walk);
    // Tabs 0 and 2 are looked up under the same list name, so the selected index is what tells
    // them apart. After the tap on tab 2 this gives null as long as the index is still 0.
    if (!home || home->selectedIndex() != index)
        return nullptr;
    auto *list = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECPrescriptionsListController"));
    if (!list || list->isLoadingShown())
        return nullptr;
    // A table without a refresh header counts as not refreshing. At least one section is required,
    // so an empty list does not pass and the row tap that follows has something to hit.
    const QNRefreshHeader *header = list->tableView()->refreshHeader();
    return list->tableView()->numberOfSections() > 0 && !(header && header->isRefreshing()) ? list : nullptr;
}

// The detail with its form in and the bar of the form's operation.
ECPrescriptionDetailController *prescriptionWalkDetail(const QNWalk &walk)
{
    auto *page = prescriptionWalkTop<ECPrescriptionDetailController>(walk, "ECPrescriptionDetailController");
    return page && page->viewModel()->detailModel && page->buttonsView() && page->buttonsView()->isVisible() ? page : nullptr;
}
} // namespace

namespace ECPrescriptionWalkSteps {

void addPrescriptions(QNWalk &walk)
{
    // The entry sits in the workbench's last row, below the first screen: scrolled to, as a user
    // scrolls to it.
    walk.add(QStringLiteral("workbench tile 处方审核"),
             [&walk] {
                 // The label only has to exist here, even below the screen; the act does the
                 // scrolling that brings the tile within reach.
                 QWidget *workbench = walk.workbench();
                 return workbench && QNWalk::labelHolding(workbench, kPrescriptionWalkTile);
             },
             [&walk] {
                 QWidget *workbench = walk.workbench();
                 // At most 10 turns of 240, 2400 in all, so a tile that is not found cannot keep
                 // the loop going. A tile found at once skips the scrolling.
                 for (int turn = 0; turn < 10 && !QNWalk::workbenchTile(workbench, kPrescriptionWalkTile); ++turn) {
                     if (!walk.scroll(workbench, QPoint(0, -240)))
                         return;
                     // Lets the scroll take effect before the loop looks for the tile again.
                     QCoreApplication::processEvents();
                 }
                 walk.tap(QNWalk::workbenchTile(workbench, kPrescriptionWalkTile));
             });
    walk.add(QStringLiteral("prescription list"), [&walk] { return prescriptionWalkList(walk, 0) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("prescription-list"));
                 QNBasePageController *home = prescriptionWalkHome(walk);
                 // The tab is tapped by position, at the centre of its item's rectangle in the
                 // menu view, rounded to whole pixels.
                 walk.tap(home->menuView(), home->menuView()->itemRect(kPrescriptionWalkAwaitingTab).center().toPoint());
             });
    walk.add(QStringLiteral("prescriptions awaiting review"),
             [&walk] { return prescriptionWalkList(walk, kPrescriptionWalkAwaitingTab) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("prescription-list-awaiting-review"));
                 walk.tapRow(prescriptionWalkList(walk, kPrescriptionWalkAwaitingTab)->tableView(), 0, 0);
             });
    walk.add(QStringLiteral("prescription detail"), [&walk] { return prescriptionWalkDetail(walk) != nullptr; },
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 walk.save(QStringLiteral("prescription-detail"));
                 walk.scroll(page->tableView()->viewport(), QPoint(0, -2400));
             });
    walk.add(QStringLiteral("prescription detail scrolled"),
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 // An offset above 0 proves that the scroll of the step before took effect. A form
                 // short enough to fit the screen would stay at 0 and hold the walk here.
                 return page && page->tableView()->contentOffsetY() > 0;
             },
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 walk.save(QStringLiteral("prescription-detail-pictures"));
                 walk.tap(QNWalk::buttonTitled(page->buttonsView(), QStringLiteral("审核处方")));
             });
    walk.add(QStringLiteral("prescription review"),
             [&walk] {
                 auto *page = prescriptionWalkTop<ECPrescriptionsReviewController>(walk, "ECPrescriptionsReviewController");
                 // Its picture in, sized to the screen width.
                 return page && page->contentSize().height() > 0;
             },
             [&walk] {
                 // Nothing on the review page is tapped, so the form is left unreviewed.
                 walk.saveAndGoBack(QStringLiteral("prescription-review"), walk.visibleNamed("ECPrescriptionsReviewController"));
             });
    walk.add(QStringLiteral("prescription detail again"), [&walk] { return prescriptionWalkDetail(walk) != nullptr; },
             [&walk] { QNWalk::popToRoot(walk.visibleNamed("ECPrescriptionDetailController")); });
    // Back at the top of the workbench, where the next entries are.
    walk.add(QStringLiteral("workbench after the prescription pages"),
             [&walk] { return !walk.visibleNamed("ECPrescriptionsListHomeController") && walk.workbench(); },
             [&walk] {
                 // The bounded scroll of the first step with its sign turned, so the workbench
                 // moves back up. The 订单管理 tile marks the place to stop: once it is found, the
                 // loop ends.
                 QWidget *workbench = walk.workbench();
                 for (int turn = 0; turn < 10 && !QNWalk::workbenchTile(workbench, QStringLiteral("订单管理")); ++turn) {
                     if (!walk.scroll(workbench, QPoint(0, 240)))
                         return;
                     QCoreApplication::processEvents();
                 }
             });
}

} // namespace ECPrescriptionWalkSteps
