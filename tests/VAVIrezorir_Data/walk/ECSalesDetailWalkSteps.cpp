/*
 * Queues the steps for three routes: a store's performance, the guide's own performance and the
 * task statistics, with the sales detail as a shared part that the store route runs in its middle.
 * Helpers return a page, sheet or button only when it is loaded and can be used, and null
 * otherwise; conditions wait on them and actions fetch the same object again. Some conditions also
 * act, by scrolling or by tapping a tutorial away, and answer false so that they are asked again.
 * Each step relies on the page the step before it left in front, so their order is fixed.
 */
#include "ECSalesDetailWalkSteps.h"

#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderFilterViews.h"
#include "ECPerformanceOrderListController.h"
#include "ECPerformanceOrderSearchController.h"
#include "ECEditGateTextField.h"
#include "ECSearchBar.h"
#include "ECSearchBarView.h"
#include "ECStaticFiltrateTypeBackNaviView.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperContributionSearchController.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopCalculateDetailController.h"
#include "ECStatisticsShopCommissionPlanController.h"
#include "ECStatisticsShopGuideDetailViewModel.h"
#include "ECStatisticsShopPerformanceDetailController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoppGuideSalesRevenueCell.h"
#include "ECPDSingleChartPoper.h"
#include "QNIndexPath.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNButton.h"
#include "QNCommonSearchBar.h"
#include "QNPageMenuView.h"
#include "ECSelectTimerView.h"
#include "ECTaskStatisticalViewController.h"
#include "ECTaskStatisticalViews.h"
#include "QNBaseTableViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The guide's workbench at rest, wherever it is scrolled to; callers that need its top check the
// offset themselves.
QWidget *sdWalkWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The common test for a page that may be touched: visible, settled and with nothing on top of it.
// The null check comes first, so a missing page simply gives null.
template<class Page>
Page *sdWalkTop(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// A list at rest with rows.
bool sdWalkLoaded(ECPerformanceOrderListController *list)
{
    // Accepts null, so the result of sdWalkList() can be passed straight in. The pull-to-refresh
    // and the loading view are separate signs of work and both must be over; an empty list counts
    // as not loaded.
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
           && !list->viewModel()->dataList().isEmpty() && !list->isLoadingShown();
}

// The search page holds a list that passes through the same loaded check, so looking up the type
// alone could find the wrong one. Going through all lists and skipping those marked isSearch
// leaves the sales detail's own.
ECPerformanceOrderListController *sdWalkList(const QNWalk &walk)
{
    for (auto *list : walk.window()->findChildren<ECPerformanceOrderListController *>()) {
        if (!list->isSearch && list->isVisible() && QNWalk::settled(list) && QNWalk::topOf(list) == list)
            return list;
    }
    return nullptr;
}

// Group 0 must have tags already, because the step that uses the sheet taps the first of them.
ECPerformanceOrderFilterViewController *sdWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECPerformanceOrderFilterViewController>();
    return sheet && sheet->isPresented() && !sheet->tags(0).isEmpty() ? sheet : nullptr;
}

// The status must match in the header and in the view model, so a button already switched over a
// model that still has the other status doesn't pass. The steps below use 1 for ended tasks and 2
// for those in progress.
ECTaskStatisticalViewController *sdWalkTasks(const QNWalk &walk, quint64 status)
{
    auto *page = sdWalkTop<ECTaskStatisticalViewController>(walk);
    if (!page || page->isLoadingShown() || page->tableView()->refreshHeader()->isRefreshing()
        || page->viewModel()->dataList().isEmpty() || page->headerView()->selectedStatus() != status)
        return nullptr;
    return page->viewModel()->taskStatus == status ? page : nullptr;
}
// The data board's first figure, when the workbench is at its top and a user can reach it.
QWidget *sdWalkBoardFigure(const QNWalk &walk)
{
    auto *page = qobject_cast<QNBaseTableViewController *>(sdWalkWorkbench(walk));
    if (!page || page->tableView()->contentOffsetY() != 0)
        return nullptr;
    for (QWidget *cell : page->findChildren<QWidget *>()) {
        // Only the first visible cell is considered; when it can't be reached the result is null
        // instead of a later cell.
        if (qstrcmp(cell->metaObject()->className(), "ECDataBoardCell") == 0 && cell->isVisible())
            return QNUserInput::whyUnreachable(cell).isEmpty() ? cell : nullptr;
    }
    return nullptr;
}

// Asks nothing of the hub's title or selected tab, so the helpers built on it check for the tab
// they need.
ECStaticTabBarController *sdWalkHub(const QNWalk &walk)
{
    auto *hub = sdWalkTop<ECStaticTabBarController>(walk);
    return hub && !hub->isLoadingShown() ? hub : nullptr;
}

// The own tab in front, loaded.
ECStatisticsShoperGuideController *sdWalkOwnPage(const QNWalk &walk)
{
    ECStaticTabBarController *hub = sdWalkHub(walk);
    auto *page = hub ? qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController()) : nullptr;
    // A reload count above 0 rules out a page that shows no loading view only because it hasn't
    // loaded yet. The link is part of the test because a later step taps it.
    return page && page->isVisible() && !page->isLoadingShown() && page->reloadCount() > 0 && page->detailLink(1)
                   && QNUserInput::whyUnreachable(page->detailLink(1)).isEmpty()
               ? page
               : nullptr;
}

// The hub's fiscal period sheet slid in, its rows in.
ECStaticShopGuideFiltrateTypeController *sdWalkPeriodSheet(const QNWalk &walk)
{
    // Uses the plain visible lookup and not sdWalkHub(), so the sheet is found without asking
    // whether the hub is the topmost page. The sheet is fetched only after the hub says that it
    // has one.
    ECStaticTabBarController *hub = walk.visible<ECStaticTabBarController>();
    ECStaticShopGuideFiltrateTypeController *sheet =
        hub && hub->hasShopGuideFiltrateController() ? hub->shopGuideFiltrateController() : nullptr;
    // Exactly 45 is the panel's place when it is fully in, so a sheet still sliding is refused.
    return sheet && sheet->isShow() && sheet->panelLeft() == 45 ? sheet : nullptr;
}

// The period sheet's year, when a user can tap it.
QWidget *sdWalkPeriodDetail(ECStaticShopGuideFiltrateTypeController *sheet)
{
    // The year sits in the header of section 0; a missing sheet, a missing header or one of
    // another class all end in null.
    auto *header = sheet ? qobject_cast<ECStatisticsFiltrateTypeHeader *>(sheet->tableView()->headerViewForSection(0)) : nullptr;
    QWidget *detail = header ? header->detailBGView() : nullptr;
    return detail && detail->isVisible() && QNUserInput::whyUnreachable(detail).isEmpty() ? detail : nullptr;
}

// True once row `row` of `section` lies wholly in the table's view; else the table is scrolled
// towards it as a user's wheel would.
bool sdWalkRowInView(QNWalk &walk, QNTableView *table, int row, int section)
{
    const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section));
    // Row rectangles are in content coordinates, so the offset is taken off to get the place in
    // the view. With an offset of 500 and a view 400 high, a row from 900 to 960 lies at 400 to
    // 460, which is past the bottom edge, so the table scrolls down.
    const double top = rect.top() - table->contentOffsetY();
    const double bottom = rect.bottom() - table->contentOffsetY();
    if (top >= 0 && bottom <= table->viewport()->height())
        return true;
    // One small turn for each call: -120 moves down when the row ends below the view, 120 moves up
    // when it starts above it. The false result lets the caller's condition measure again after
    // the move.
    walk.scroll(table->viewport(), QPoint(0, bottom > table->viewport()->height() ? -120 : 120));
    return false;
}

// The store guide performance in front, loaded, its sales card's pop-over shown.
ECStatisticsShopStoreGuideController *sdWalkStorePage(const QNWalk &walk)
{
    ECStaticTabBarController *hub = sdWalkHub(walk);
    // The same accessor serves the guide's own page and the store's page, so the cast decides
    // which of the two is in front.
    auto *page = hub ? qobject_cast<ECStatisticsShopStoreGuideController *>(hub->shoppGuideController()) : nullptr;
    // At least one reload is needed. The pop-over is left to the step that saves it, since the
    // ranking step uses this page without it.
    if (!page || !page->isVisible() || page->isLoadingShown() || page->reloadCount() < 1)
        return nullptr;
    return page;
}

// The detail counts only once its view model holds a model, so the steps don't look for rows
// before there is data.
ECStatisticsShopPerformanceDetailController *sdWalkDetail(const QNWalk &walk)
{
    auto *detail = sdWalkTop<ECStatisticsShopPerformanceDetailController>(walk);
    return detail && detail->guideDetailViewModel()->customDetailModel() && !detail->isLoadingShown() ? detail
                                                                                                        : nullptr;
}

// The detail's commission plan button (the header of its commission section), when in view.
QWidget *sdWalkPlanButton(const QNWalk &walk)
{
    // The button is in the header of section 1. Nothing is scrolled here, so it has to be within
    // reach already when a step asks for it.
    ECStatisticsShopPerformanceDetailController *detail = sdWalkDetail(walk);
    auto *header = detail ? qobject_cast<ECStatisticsSectionHeader *>(detail->tableView()->headerViewForSection(1))
                          : nullptr;
    QWidget *button = header ? header->subBtn() : nullptr;
    return button && button->isVisible() && QNUserInput::whyUnreachable(button).isEmpty() ? button : nullptr;
}

// The ranking's first guide row (after the totals row and the column header).
constexpr int kSdRankingSection = 3;
// Counted from 0: the totals are row 0 and the column header row 1, so the first guide is row 2.
constexpr int kSdFirstGuideRow = 2;
} // namespace

namespace ECSalesDetailWalkSteps {
// Goes down from the hub to one guide's detail, from there visits the calculation, the commission
// plan and the paid orders in turn, and then climbs back one page at a time.
void addStorePerformance(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("门店数据"));
    walk.add(QStringLiteral("store data hub, to its performance tab"),
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
                 // Checking that the title is there keeps the action's indexOf() from giving -1,
                 // which would be no tab at all.
                 return hub && hub->titles().contains(QStringLiteral("业绩"));
             },
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
                 const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
                 walk.tap(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
             });
    walk.add(QStringLiteral("store guide performance with the sales card's pop-over"),
             [&walk] {
                 ECStatisticsShopStoreGuideController *page = sdWalkStorePage(walk);
                 // The sales card is the first row of the first section; the cell may be null or
                 // of another class, so it is cast before its pop-over is asked for.
                 auto *sales = page ? qobject_cast<ECStatisticsShoppGuideSalesRevenueCell *>(
                                          page->tableView()->cellForRowAtIndexPath({0, 0}))
                                    : nullptr;
                 return sales && sales->poperView() && sales->poperView()->isVisible();
             },
             [&walk] { walk.save(QStringLiteral("store-performance")); });
    walk.add(QStringLiteral("store guide performance, a guide of its ranking"),
             [&walk] {
                 ECStatisticsShopStoreGuideController *page = sdWalkStorePage(walk);
                 // More than 2 rows means that there is at least one guide below the totals and
                 // the column header. The row count is tested before scrolling, so the table isn't
                 // moved for a row that doesn't exist.
                 return page && page->tableView()->numberOfRowsInSection(kSdRankingSection) > kSdFirstGuideRow
                        && sdWalkRowInView(walk, page->tableView(), kSdFirstGuideRow, kSdRankingSection);
             },
             [&walk] {
                 walk.save(QStringLiteral("store-performance-ranking"));
                 // The condition has brought the row wholly into view, so the picture shows the
                 // ranking and the tap lands on a visible row.
                 walk.tapRow(sdWalkStorePage(walk)->tableView(), kSdFirstGuideRow, kSdRankingSection);
             });
    walk.add(QStringLiteral("guide's performance detail"),
             [&walk] {
                 ECStatisticsShopPerformanceDetailController *detail = sdWalkDetail(walk);
                 // Row 0 of section 1 opens the calculation; it is scrolled into view first
                 // because the action taps it.
                 return detail && sdWalkRowInView(walk, detail->tableView(), 0, 1);
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-performance-detail"));
                 walk.tapRow(sdWalkDetail(walk)->tableView(), 0, 1);
             });
    walk.add(QStringLiteral("the commission's calculation"),
             [&walk] {
                 auto *calculation = sdWalkTop<ECStatisticsShopCalculateDetailController>(walk);
                 // The label's text is checked besides the loading view, so the picture isn't
                 // taken before the commission is filled in.
                 return calculation && !calculation->isLoadingShown() && !calculation->commissionLabel()->text().isEmpty();
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("performance-calculation"),
                                    sdWalkTop<ECStatisticsShopCalculateDetailController>(walk));
             });
    walk.add(QStringLiteral("guide's detail, its commission plan button"),
             [&walk] { return sdWalkPlanButton(walk) != nullptr; },
             [&walk] { walk.tap(sdWalkPlanButton(walk)); });
    walk.add(QStringLiteral("the store's commission plan"),
             [&walk] {
                 ECStatisticsShopPerformanceDetailController *detail = sdWalkDetail(walk);
                 // The plan belongs to the detail and is reached through it, so the detail must
                 // still pass as the top page while the plan is shown.
                 ECStatisticsShopCommissionPlanController *plan = detail ? detail->commissionPlanController() : nullptr;
                 return plan && plan->isShow() && !plan->titlelabel()->text().isEmpty()
                        && QNUserInput::whyUnreachable(plan->closeButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("commission-plan"));
                 walk.tap(sdWalkDetail(walk)->commissionPlanController()->closeButton());
             });
    walk.add(QStringLiteral("guide's detail, its paid orders"),
             [&walk] {
                 ECStatisticsShopPerformanceDetailController *detail = sdWalkDetail(walk);
                 // The plan has to be gone, not just hidden: its accessor must give null before
                 // the walk scrolls to row 1 of section 2.
                 return detail && !detail->commissionPlanController()
                        && sdWalkRowInView(walk, detail->tableView(), 1, 2);
             },
             [&walk] { walk.tapRow(sdWalkDetail(walk)->tableView(), 1, 2); });
    // The tap just above opens the list that these steps start from, and they end when no such
    // list is visible, which brings the walk back to the guide's detail.
    addSalesDetail(walk);
    walk.add(QStringLiteral("guide's detail after the sales detail"),
             [&walk] { return sdWalkDetail(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkDetail(walk))); });
    // The hub's page must be ready and the detail no longer visible, so the back tap goes to the
    // hub and not to a detail still closing.
    walk.add(QStringLiteral("store guide performance after the guide's detail"),
             [&walk] { return sdWalkStorePage(walk) && !walk.visible<ECStatisticsShopPerformanceDetailController>(); },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkHub(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the store's performance"), "ECStaticTabBarController");
}

// Runs from the data board to the guide's own page, opens and confirms the period sheet, then
// visits the contribution list and its search before going back.
void addOwnPerformance(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its data board for the own performance"),
             [&walk] {
                 // A first visit of the account shows the newcomer tutorial: each tap turns a picture.
                 if (QWidget *tutorial = walk.visibleNamed("ECNewbieTudorialView")) {
                     // childAt() takes the tutorial's coordinates, while the tap takes those of
                     // the widget tapped, so the centre is mapped. In a tutorial of 400 by 800 the
                     // centre is (199, 399); a picture placed at (0, 100) is tapped at (199, 299).
                     const QPoint centre = tutorial->rect().center();
                     QWidget *picture = tutorial->childAt(centre);
                     walk.tap(picture ? picture : tutorial, picture ? picture->mapFrom(tutorial, centre) : centre);
                     // Answering false has the condition asked again, one picture at a time, until
                     // the tutorial is no longer visible.
                     return false;
                 }
                 auto *page = qobject_cast<QNBaseTableViewController *>(sdWalkWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 // Reached only with no tutorial in the way; the figure is given only at offset 0,
                 // which the scrolling above works towards.
                 return sdWalkBoardFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(sdWalkBoardFigure(walk)); });
    walk.add(QStringLiteral("store data hub, to its performance tab"),
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
                 // The title must be in the list before the action looks up its index and taps the
                 // middle of that menu item.
                 return hub && hub->titles().contains(QStringLiteral("业绩"));
             },
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
                 const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
                 walk.tap(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
             });
    walk.add(QStringLiteral("the guide's own performance"),
             [&walk] { return sdWalkOwnPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("own-performance"));
                 // The hub's right bar button opens the period sheet, so the page is saved before
                 // it is covered.
                 walk.tap(QNNavigationViewController::rightBarButtonItem(sdWalkHub(walk))->customView());
             });
    walk.add(QStringLiteral("the fiscal period sheet"),
             [&walk] {
                 ECStaticShopGuideFiltrateTypeController *sheet = sdWalkPeriodSheet(walk);
                 return sheet && sdWalkPeriodDetail(sheet);
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-period-sheet"));
                 // Opens the year picker, which slides in as a second sheet.
                 walk.tap(sdWalkPeriodDetail(sdWalkPeriodSheet(walk)));
             });
    walk.add(QStringLiteral("the fiscal period sheet's year picker"),
             [&walk] {
                 ECStaticShopGuideFiltrateTypeController *sheet = sdWalkPeriodSheet(walk);
                 // The picker is of the same class as the sheet and hangs off it, so it gets the
                 // same tests for being shown and for its place.
                 ECStaticShopGuideFiltrateTypeController *picker = sheet ? sheet->filtrateController() : nullptr;
                 auto *back = picker ? qobject_cast<ECStaticFiltrateTypeBackNaviView *>(picker->topNavView()) : nullptr;
                 return picker && picker->isShow() && picker->panelLeft() == 45 && back
                        && QNUserInput::whyUnreachable(back->backButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-period-years"));
                 auto *picker = sdWalkPeriodSheet(walk)->filtrateController();
                 // Leaves through the back button without choosing a year, so the period sheet is
                 // left to be confirmed by its own button.
                 walk.tap(qobject_cast<ECStaticFiltrateTypeBackNaviView *>(picker->topNavView())->backButton());
             });
    walk.add(QStringLiteral("the fiscal period sheet after its year picker"),
             [&walk] {
                 ECStaticShopGuideFiltrateTypeController *sheet = sdWalkPeriodSheet(walk);
                 auto *bar = sheet ? qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView()) : nullptr;
                 // The picker must be both closed and invisible, so its slide out has ended; the
                 // confirm button must also be reachable, which it isn't while something covers
                 // it.
                 return sheet && !sheet->filtrateController()->isShow() && !sheet->filtrateController()->isVisible() && bar
                        && QNUserInput::whyUnreachable(bar->confirmButton()).isEmpty();
             },
             [&walk] {
                 walk.tap(qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sdWalkPeriodSheet(walk)->bottomOpView())
                              ->confirmButton());
             });
    walk.add(QStringLiteral("the guide's own performance after the period sheet"),
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
                 // The hub may keep the sheet after closing it, so the test is that the sheet is
                 // invisible and not that it is gone.
                 return hub && hub->hasShopGuideFiltrateController() && !hub->shopGuideFiltrateController()->isVisible()
                        && sdWalkOwnPage(walk) != nullptr;
             },
             [&walk] { walk.tap(sdWalkOwnPage(walk)->detailLink(1)); });
    walk.add(QStringLiteral("customer contribution list"),
             [&walk] {
                 auto *list = sdWalkTop<ECStatisticsShoperContributionListController>(walk);
                 // The search button is part of the condition because the action taps it; the
                 // ranking must have rows so that the picture isn't of an empty list.
                 return list && !list->tableView()->refreshHeader()->isRefreshing()
                        && !list->viewModel()->rankingList.isEmpty() && list->searchButton();
             },
             [&walk] {
                 walk.save(QStringLiteral("contribution-list"));
                 walk.tap(sdWalkTop<ECStatisticsShoperContributionListController>(walk)->searchButton());
             });
    walk.add(QStringLiteral("customer search"),
             [&walk] { return sdWalkTop<ECStatisticsShoperContributionSearchController>(walk) != nullptr; },
             [&walk] {
                 ECStatisticsShoperContributionSearchController *search =
                     sdWalkTop<ECStatisticsShoperContributionSearchController>(walk);
                 // The text field has no accessor used here, so it is found as the line edit
                 // inside the inner search bar.
                 QLineEdit *field = search->searchBar()->searchBar()->findChild<QLineEdit *>();
                 // The field is tapped before typing, as a user would do, and the search is
                 // started only if both went through.
                 if (walk.tap(field) && walk.type(field, QStringLiteral("李")))
                     walk.tap(search->searchBar()->searchBtn());
             });
    walk.add(QStringLiteral("customer search results"),
             [&walk] {
                 auto *search = sdWalkTop<ECStatisticsShoperContributionSearchController>(walk);
                 // At least one match is needed, so the data walked must have a customer who fits
                 // the text typed.
                 return search && !search->tableView()->refreshHeader()->isRefreshing()
                        && !search->viewModel()->dataList().isEmpty();
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("contribution-search"),
                                    sdWalkTop<ECStatisticsShoperContributionSearchController>(walk));
             });
    walk.add(QStringLiteral("customer contribution list after the search"),
             [&walk] { return sdWalkTop<ECStatisticsShoperContributionListController>(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkTop<ECStatisticsShoperContributionListController>(walk))); });
    // Waits for the full check of the own page again, link included, before the hub's back button
    // is used.
    walk.add(QStringLiteral("own performance after the contribution list"),
             [&walk] { return sdWalkOwnPage(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkHub(walk))); });
    walk.add(QStringLiteral("guide workbench after the own performance"),
             [&walk] { return sdWalkWorkbench(walk) && !walk.visible<ECStaticTabBarController>(); }, [] {});
}

// Doesn't open the list itself: the caller must have tapped something that leads to it. It ends as
// soon as no list is visible and doesn't check which page is in front, so it can be used from
// different pages.
void addSalesDetail(QNWalk &walk)
{
    walk.add(QStringLiteral("performance detail with its trades"),
             [&walk] { return sdWalkLoaded(sdWalkList(walk)); },
             [&walk] {
                 walk.save(QStringLiteral("sales-detail"));
                 walk.tap(sdWalkList(walk)->filterButton());
             });
    walk.add(QStringLiteral("performance detail's filter sheet"),
             [&walk] { return sdWalkSheet(walk) != nullptr; },
             [&walk] {
                 ECPerformanceOrderFilterViewController *sheet = sdWalkSheet(walk);
                 // The tag is tapped before the picture is taken, so the picture shows it chosen.
                 // If the tap fails the sheet stays open and the next step doesn't pass.
                 if (!walk.tap(sheet->tags(0).first()))
                     return;
                 walk.save(QStringLiteral("sales-detail-filter"));
                 walk.tap(sheet->bottomView()->rightBtn());
             });
    walk.add(QStringLiteral("performance detail narrowed by the category"),
             [&walk] {
                 ECPerformanceOrderListController *list = sdWalkList(walk);
                 // The sheet must be gone, the list loaded and the filter active; without the last
                 // test the unfiltered list could pass for the narrowed one.
                 return !walk.visible<ECPerformanceOrderFilterViewController>() && sdWalkLoaded(list)
                        && list->isFilterActive();
             },
             [&walk] {
                 walk.save(QStringLiteral("sales-detail-filtered"));
                 walk.tap(sdWalkList(walk)->searchButton());
             });
    walk.add(QStringLiteral("performance detail's search"),
             [&walk] { return sdWalkTop<ECPerformanceOrderSearchController>(walk) != nullptr; },
             [&walk] {
                 ECSearchBarView *bar = sdWalkTop<ECPerformanceOrderSearchController>(walk)->searchBar();
                 // The tap comes first to put the cursor in the field; nothing is typed or
                 // searched if it fails.
                 if (walk.tap(bar->textField())) {
                     walk.type(bar->textField(), QStringLiteral("咖啡"));
                     walk.tap(bar->searchBtn());
                 }
             });
    walk.add(QStringLiteral("performance detail's search results"),
             [&walk] {
                 auto *search = sdWalkTop<ECPerformanceOrderSearchController>(walk);
                 // The results are in a list of the search page's own, so they are read from there
                 // and not through sdWalkList(), which skips search lists.
                 return search && sdWalkLoaded(search->listController());
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("sales-detail-search"), sdWalkTop<ECPerformanceOrderSearchController>(walk));
             });
    // The list must be the topmost page again, so this can't pass while the search still covers
    // it.
    walk.add(QStringLiteral("performance detail after its search"),
             [&walk] { return sdWalkLoaded(sdWalkList(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkList(walk))); });
    walk.add(QStringLiteral("back from the sales detail"),
             [&walk] { return !walk.visible<ECPerformanceOrderListController>(); }, [] {});
}

// Starts on the guide's task page and not on the workbench, but ends on the workbench, so it
// closes the task page as well.
void addTaskStatistics(QNWalk &walk)
{
    walk.add(QStringLiteral("guide task page, its data button"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
                 // The button is found by its object name in the whole window, not just below the
                 // page, and the action repeats the same lookup.
                 auto *button = page && QNWalk::settled(page)
                                    ? page->window()->findChild<QWidget *>(QStringLiteral("guideTaskDataButton"))
                                    : nullptr;
                 return button && button->isVisible() && QNUserInput::whyUnreachable(button).isEmpty();
             },
             [&walk] { walk.tap(walk.window()->findChild<QWidget *>(QStringLiteral("guideTaskDataButton"))); });
    walk.add(QStringLiteral("task statistics, yesterday's ended tasks"),
             [&walk] { return sdWalkTasks(walk, 1) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("task-statistics"));
                 // Switches from status 1 to status 2, which the next step waits for in both the
                 // header and the view model.
                 walk.tap(sdWalkTasks(walk, 1)->headerView()->ongoingButton());
             });
    walk.add(QStringLiteral("task statistics, the tasks in progress"),
             [&walk] { return sdWalkTasks(walk, 2) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("task-statistics-ongoing"));
                 // This button brings up the date wheel over the tasks in progress.
                 walk.tap(sdWalkTasks(walk, 2)->headerView()->dataButton());
             });
    walk.add(QStringLiteral("task statistics' date wheel"),
             [&walk] {
                 auto *page = sdWalkTop<ECTaskStatisticalViewController>(walk);
                 // The wheel may be null until the page has one, so it is checked before its
                 // visibility and its button.
                 ECSelectTimerView *wheel = page ? page->datePickView() : nullptr;
                 return wheel && wheel->isVisible() && QNUserInput::whyUnreachable(wheel->confirmButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("task-statistics-date"));
                 walk.tap(sdWalkTop<ECTaskStatisticalViewController>(walk)->datePickView()->confirmButton());
             });
    walk.add(QStringLiteral("task statistics of the chosen day"),
             [&walk] {
                 ECTaskStatisticalViewController *page = sdWalkTasks(walk, 2);
                 // A filter time that isn't empty shows that the confirmed day was taken over. The
                 // header's date button must be off again and the wheel missing or hidden, so the
                 // back tap isn't caught by the wheel.
                 return page && !page->viewModel()->filterTime.isEmpty() && !page->headerView()->isDateSelected()
                        && (!page->datePickView() || !page->datePickView()->isVisible());
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkTasks(walk, 2))); });
    walk.add(QStringLiteral("guide task page after the task statistics"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
                 // The statistics must be invisible before the task page's own back button is
                 // tapped, since both pages are left the same way.
                 return page && QNWalk::settled(page) && !walk.visible<ECTaskStatisticalViewController>();
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("ECGuideTaskPageController"))); });
    // Only waits: the workbench must be settled and the task page gone before later steps begin.
    walk.add(QStringLiteral("guide workbench after the task statistics"),
             [&walk] { return sdWalkWorkbench(walk) && !walk.visibleNamed("ECGuideTaskPageController"); }, [] {});
}
} // namespace ECSalesDetailWalkSteps
