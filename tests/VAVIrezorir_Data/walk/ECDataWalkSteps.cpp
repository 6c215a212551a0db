/*
 * Queues the steps that take the walk through the store data pages, each step a name, a condition
 * and an action. The helpers in the unnamed namespace return a page or widget only when it is
 * ready for the next touch and null otherwise, so most conditions are null checks on them. The
 * actions call the same helpers again instead of keeping a pointer, and rely on the condition
 * having held. The order of the steps matters, as each one starts from the page that the step
 * before it opened. The lambdas hold the walk by reference, so it must outlive them.
 */
#include "ECDataWalkSteps.h"

#include "ECNavTitleView.h"
#include "ECStatisticsCustomerGroupController.h"
#include "ECStatisticsPassengerFlowController.h"
#include "QNCurveAttributeModel.h"
#include "QNPDChartView.h"
#include "QNPageMenuView.h"
#include "QNWave.h"
#include "QNWavePoperView.h"
#include "ECStaticFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "QNBaseTableViewController.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The chip lookup, the sheet check and the title check share this text, so the period tapped and
// the period expected afterwards stay the same.
const QString kDataWalkPeriod = QStringLiteral("近7天");

QWidget *dataWalkGuideWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The data board's first figure, when the workbench is at its top and a user can reach it.
QWidget *dataWalkBoardFigure(const QNWalk &walk)
{
    // The cast gives access to the page's table; a null page stays null through it and is caught
    // by the next check.
    auto *page = qobject_cast<QNBaseTableViewController *>(dataWalkGuideWorkbench(walk));
    if (!page || page->tableView()->contentOffsetY() != 0)
        return nullptr;
    for (QWidget *cell : page->findChildren<QWidget *>()) {
        // The class name has to match exactly, and the first visible cell decides: if it can't be
        // reached the result is null and later cells aren't tried.
        if (qstrcmp(cell->metaObject()->className(), "ECDataBoardCell") == 0 && cell->isVisible())
            return QNUserInput::whyUnreachable(cell).isEmpty() ? cell : nullptr;
    }
    return nullptr;
}

// The hub on top at rest, nothing loading, its title's second line in.
ECStaticTabBarController *dataWalkHub(const QNWalk &walk)
{
    auto *hub = walk.visible<ECStaticTabBarController>();
    if (!QNWalk::settled(hub) || QNWalk::topOf(hub) != hub || hub->isLoadingShown())
        return nullptr;
    return hub->navTitleView()->subTitleLabel()->text().isEmpty() ? nullptr : hub;
}

// The passenger flow tab in front with its chart drawn.
QNWave *dataWalkFlowChart(const QNWalk &walk)
{
    ECStaticTabBarController *hub = dataWalkHub(walk);
    // With another tab selected the cast gives null, so the chart isn't reported for a hub that
    // shows something else.
    auto *flow = hub ? qobject_cast<ECStatisticsPassengerFlowController *>(hub->selectedViewController()) : nullptr;
    if (!flow || !flow->isVisible() || flow->isLoadingShown())
        return nullptr;
    QNWave *wave = flow->waveLine();
    const QNCurveAttributeModelPtr model = wave ? wave->curveAttributeModel() : nullptr;
    // A model without lines means nothing is drawn yet. whyUnreachable() answers with a reason, so
    // an empty answer means that the chart can be touched.
    return wave && wave->isVisible() && model && !model->linesArray().isEmpty()
                   && QNUserInput::whyUnreachable(wave).isEmpty()
               ? wave
               : nullptr;
}

// Ready once the customer groups tab is the hub's selected one, has stopped loading and shows its
// pipe view; the hub must pass dataWalkHub() first.
ECStatisticsCustomerGroupController *dataWalkGroups(const QNWalk &walk)
{
    ECStaticTabBarController *hub = dataWalkHub(walk);
    auto *groups = hub ? qobject_cast<ECStatisticsCustomerGroupController *>(hub->selectedViewController()) : nullptr;
    return groups && groups->isVisible() && !groups->isLoadingShown() && groups->pipeView()
                   && groups->pipeView()->isVisible()
               ? groups
               : nullptr;
}

// Looks only through the rows visible in the sheet, so a chip scrolled out of view isn't found.
// The title must match in full, and the first match decides even when it can't be reached.
ECStatisticsFiltrateTypeItem *dataWalkChip(ECStaticFiltrateTypeController *sheet, const QString &name)
{
    for (QNTableViewCell *cell : sheet->tableView()->visibleCells()) {
        auto *row = qobject_cast<ECStatisticsFiltrateTypeCell *>(cell);
        // Rows of another cell class fail the cast and give an empty list, so they are passed
        // over.
        for (ECStatisticsFiltrateTypeItem *item : row ? row->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
            if (item->itemTitle() == name)
                return QNUserInput::whyUnreachable(item).isEmpty() ? item : nullptr;
        }
    }
    return nullptr;
}

// The filter sheet slid in, its chips in.
ECStaticFiltrateTypeController *dataWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECStaticFiltrateTypeController>();
    // The left edge must be exactly 45 as well, so a panel part way through its slide doesn't
    // count.
    return sheet && sheet->isShow() && sheet->panelLeft() == 45 && dataWalkChip(sheet, kDataWalkPeriod) ? sheet : nullptr;
}
// The hub on top at rest in the store view, its tab in front and done loading.
ECStaticTabBarController *dataWalkStoreHub(const QNWalk &walk)
{
    // This view is recognised by its main title and not by the second line, so the check doesn't
    // go through dataWalkHub().
    auto *hub = walk.visible<ECStaticTabBarController>();
    if (!QNWalk::settled(hub) || QNWalk::topOf(hub) != hub || hub->isLoadingShown() || hub->bizType() == 1
        || hub->navTitleView()->titleLabel()->text() != QStringLiteral("门店业绩"))
        return nullptr;
    QWidget *tab = hub->selectedViewController();
    // A tab that isn't a QNBaseViewController has no loading state to ask about and counts as
    // loaded once it is visible.
    auto *loading = qobject_cast<QNBaseViewController *>(tab);
    return tab && tab->isVisible() && !(loading && loading->isLoadingShown()) ? hub : nullptr;
}
} // namespace

namespace ECDataWalkSteps {

void addStoreDataHubFromWorkbench(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("门店数据"));
    walk.add(QStringLiteral("store data hub in the store view"),
             [&walk] { return dataWalkStoreHub(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("data-hub-store"), dataWalkStoreHub(walk)); });
    // The action is empty: the step only waits for the return, so that steps added later start
    // from the workbench.
    walk.add(QStringLiteral("workbench after the store's data"),
             [&walk] {
                 return QNWalk::settled(walk.visibleNamed("ECWorkBenchViewController"))
                        && !walk.visible<ECStaticTabBarController>();
             },
             [] {});
}

void addStoreDataHub(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its data board"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(dataWalkGuideWorkbench(walk));
                 // The condition itself scrolls up and answers false, so it counts on being asked
                 // again until the offset is 0. A positive delta moves towards the top.
                 if (page && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 return dataWalkBoardFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(dataWalkBoardFigure(walk)); });
    walk.add(QStringLiteral("store data hub with its passenger flow chart"),
             [&walk] { return dataWalkFlowChart(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("data-hub"));
                 // A touch on the chart picks the day under the finger and shows its figures.
                 QNWave *wave = dataWalkFlowChart(walk);
                 // The point is in the chart's own coordinates: a chart of 300 by 200 is touched
                 // at (150, 100).
                 walk.tap(wave, QPoint(wave->width() / 2, wave->height() / 2));
             });
    walk.add(QStringLiteral("passenger flow chart with its pop-over"),
             [&walk] {
                 QNWave *wave = dataWalkFlowChart(walk);
                 return wave && wave->existingWavePoperView() && wave->existingWavePoperView()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("data-hub-popover"));
                 // Saved before this tap, because the tap brings the filter sheet over the hub.
                 walk.tap(QNWalk::rightBarButtonOf(dataWalkHub(walk)));
             });
    walk.add(QStringLiteral("store data filter sheet"),
             [&walk] { return dataWalkSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("data-filter"));
                 ECStaticFiltrateTypeController *sheet = dataWalkSheet(walk);
                 // If the chip can't be tapped the sheet stays open, and the next step doesn't
                 // pass, since it asks for the sheet to be gone.
                 if (!walk.tap(dataWalkChip(sheet, kDataWalkPeriod)))
                     return;
                 auto *bar = qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView());
                 walk.tap(bar ? bar->confirmButton() : nullptr);
             });
    walk.add(QStringLiteral("store data hub with the new period"),
             [&walk] {
                 ECStaticTabBarController *hub = dataWalkHub(walk);
                 // Only the start of the title's second line is compared, so text after the period
                 // doesn't matter. The chart is checked too, as the title alone doesn't show that
                 // the new data is drawn.
                 return hub && !walk.visible<ECStaticFiltrateTypeController>()
                        && hub->navTitleView()->subTitleLabel()->text().startsWith(kDataWalkPeriod)
                        && dataWalkFlowChart(walk);
             },
             [&walk] {
                 walk.save(QStringLiteral("data-hub-filtered"));
                 ECStaticTabBarController *hub = dataWalkHub(walk);
                 const int groups = int(hub->titles().indexOf(QStringLiteral("客群分析")));
                 // The tab is found by its title, so its position may change. The tap goes to the
                 // middle of its item: one that starts at x = 160 and is 80 wide is tapped at x =
                 // 200.
                 walk.tap(hub->menuView(), hub->menuView()->itemRect(groups).center().toPoint());
             });
    // The tab lives inside the hub, so the hub is the page handed over to be saved and left.
    walk.add(QStringLiteral("customer groups tab with its charts"),
             [&walk] { return dataWalkGroups(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("data-customer-groups"), dataWalkHub(walk)); });
    walk.add(QStringLiteral("guide workbench after the store data"),
             [&walk] { return dataWalkGuideWorkbench(walk) && !walk.visible<ECStaticTabBarController>(); },
             [] {});
}

} // namespace ECDataWalkSteps
