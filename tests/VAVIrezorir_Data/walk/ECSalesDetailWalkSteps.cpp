#include "ECSalesDetailWalkSteps.h"

#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderFilterViews.h"
#include "ECPerformanceOrderListController.h"
#include "ECPerformanceOrderSearchController.h"
#include "ECEditGateTextField.h"
#include "ECSearchBar.h"
#include "ECSearchBarView.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperContributionSearchController.h"
#include "ECStatisticsShoperGuideController.h"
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
QWidget *sdWalkWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The header's sales figure, when the workbench is at its top and a user can reach it.
QWidget *sdWalkSalesFigure(const QNWalk &walk)
{
    auto *page = qobject_cast<QNBaseTableViewController *>(sdWalkWorkbench(walk));
    if (!page || page->tableView()->contentOffsetY() != 0)
        return nullptr;
    auto *button = page->window()->findChild<QPushButton *>(QStringLiteral("salesPerformance"));
    return button && button->isVisible() && QNUserInput::whyUnreachable(button).isEmpty() ? button : nullptr;
}

template<class Page>
Page *sdWalkTop(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// A list at rest with rows.
bool sdWalkLoaded(ECPerformanceOrderListController *list)
{
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
           && !list->viewModel()->dataList().isEmpty() && !list->isLoadingShown();
}

ECPerformanceOrderListController *sdWalkList(const QNWalk &walk)
{
    for (auto *list : walk.window()->findChildren<ECPerformanceOrderListController *>()) {
        if (!list->isSearch && list->isVisible() && QNWalk::settled(list) && QNWalk::topOf(list) == list)
            return list;
    }
    return nullptr;
}

ECPerformanceOrderFilterViewController *sdWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECPerformanceOrderFilterViewController>();
    return sheet && sheet->isPresented() && !sheet->tags(0).isEmpty() ? sheet : nullptr;
}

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
        if (qstrcmp(cell->metaObject()->className(), "ECDataBoardCell") == 0 && cell->isVisible())
            return QNUserInput::whyUnreachable(cell).isEmpty() ? cell : nullptr;
    }
    return nullptr;
}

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
    return page && page->isVisible() && !page->isLoadingShown() && page->reloadCount() > 0 && page->detailLink(1)
                   && QNUserInput::whyUnreachable(page->detailLink(1)).isEmpty()
               ? page
               : nullptr;
}
} // namespace

namespace ECSalesDetailWalkSteps {
void addOwnPerformance(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its data board for the own performance"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(sdWalkWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 return sdWalkBoardFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(sdWalkBoardFigure(walk)); });
    walk.add(QStringLiteral("store data hub, to its performance tab"),
             [&walk] {
                 ECStaticTabBarController *hub = sdWalkHub(walk);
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
                 walk.tap(sdWalkOwnPage(walk)->detailLink(1));
             });
    walk.add(QStringLiteral("customer contribution list"),
             [&walk] {
                 auto *list = sdWalkTop<ECStatisticsShoperContributionListController>(walk);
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
                 QLineEdit *field = search->searchBar()->searchBar()->findChild<QLineEdit *>();
                 if (walk.tap(field) && walk.type(field, QStringLiteral("李")))
                     walk.tap(search->searchBar()->searchBtn());
             });
    walk.add(QStringLiteral("customer search results"),
             [&walk] {
                 auto *search = sdWalkTop<ECStatisticsShoperContributionSearchController>(walk);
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
    walk.add(QStringLiteral("own performance after the contribution list"),
             [&walk] { return sdWalkOwnPage(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkHub(walk))); });
    walk.add(QStringLiteral("guide workbench after the own performance"),
             [&walk] { return sdWalkWorkbench(walk) && !walk.visible<ECStaticTabBarController>(); }, [] {});
}

void addSalesDetail(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its header's sales figure"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(sdWalkWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 return sdWalkSalesFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(sdWalkSalesFigure(walk)); });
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
                 if (!walk.tap(sheet->tags(0).first()))
                     return;
                 walk.save(QStringLiteral("sales-detail-filter"));
                 walk.tap(sheet->bottomView()->rightBtn());
             });
    walk.add(QStringLiteral("performance detail narrowed by the category"),
             [&walk] {
                 ECPerformanceOrderListController *list = sdWalkList(walk);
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
                 if (walk.tap(bar->textField())) {
                     walk.type(bar->textField(), QStringLiteral("咖啡"));
                     walk.tap(bar->searchBtn());
                 }
             });
    walk.add(QStringLiteral("performance detail's search results"),
             [&walk] {
                 auto *search = sdWalkTop<ECPerformanceOrderSearchController>(walk);
                 return search && sdWalkLoaded(search->listController());
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("sales-detail-search"), sdWalkTop<ECPerformanceOrderSearchController>(walk));
             });
    walk.add(QStringLiteral("performance detail after its search"),
             [&walk] { return sdWalkLoaded(sdWalkList(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkList(walk))); });
    walk.add(QStringLiteral("guide workbench after the sales detail"),
             [&walk] { return sdWalkWorkbench(walk) && !walk.visible<ECPerformanceOrderListController>(); }, [] {});
}

void addTaskStatistics(QNWalk &walk)
{
    walk.add(QStringLiteral("guide task page, its data button"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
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
                 walk.tap(sdWalkTasks(walk, 1)->headerView()->ongoingButton());
             });
    walk.add(QStringLiteral("task statistics, the tasks in progress"),
             [&walk] { return sdWalkTasks(walk, 2) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("task-statistics-ongoing"));
                 walk.tap(sdWalkTasks(walk, 2)->headerView()->dataButton());
             });
    walk.add(QStringLiteral("task statistics' date wheel"),
             [&walk] {
                 auto *page = sdWalkTop<ECTaskStatisticalViewController>(walk);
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
                 return page && !page->viewModel()->filterTime.isEmpty() && !page->headerView()->isDateSelected()
                        && (!page->datePickView() || !page->datePickView()->isVisible());
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(sdWalkTasks(walk, 2))); });
    walk.add(QStringLiteral("guide task page after the task statistics"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
                 return page && QNWalk::settled(page) && !walk.visible<ECTaskStatisticalViewController>();
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("ECGuideTaskPageController"))); });
    walk.add(QStringLiteral("guide workbench after the task statistics"),
             [&walk] { return sdWalkWorkbench(walk) && !walk.visibleNamed("ECGuideTaskPageController"); }, [] {});
}
} // namespace ECSalesDetailWalkSteps
