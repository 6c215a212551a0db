// The store's guide performance tab as a store manager of a new-retail store uses it against the
// sandbox: "业绩" loads the period's three requests and redraws once; the sales card, service
// targets, task statistics and the ranking; the switch to the guides' tasks and back; the task
// status switch; the next ranking page; a period from the sheet; a late answer of an earlier
// period never landing; a period without a chosen year; and answers a section cannot read.

#include "QNTestMain.h"
#include "ECStatisticalTaskCell.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsTendencyChartView.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "ECStatisticsFollowServiceCell.h"
#include "ECStatisticsResultsCell.h"
#include "ECStatisticsResultsHeaderCell.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoppGuideSalesRevenueCell.h"
#include "ECTaskStatisticalResultsCell.h"
#include "ECTaskStatisticsSectionHeader.h"
#include "ECTestData.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuidePerformance.h"
#include "ECPDSingleChartPoper.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
using User = ECTestData::User;
// Keys under which the sandbox gateway is asked about a request: its count, its last parameters,
// and the behaviour set for it. The first two are URL paths for the store figures and the guide
// ranking; the last two are dotted service names for the task figures and the guides' tasks.
const QString kSgStore = QStringLiteral("/zodud/ec/guideData/getGuideStoreData");
const QString kSgList = QStringLiteral("/zodud/ec/guideData/queryGuidePerformList");
const QString kSgAssess = QStringLiteral("ZODud.guideTaskStatistical.queryAppGuideAssessStoreData");
const QString kSgTasks = QStringLiteral("ZODud.guideTaskStatistical.queryAppGuideAssessGuideList");
} // namespace

// Qt Test runs each private slot as a test, apart from the setup and cleanup slots and the _data
// slots, which supply rows to the test of the same name. Request and reload counts are compared as
// exact totals in many cases, so the cases depend on init() starting them afresh. The private
// helpers enter the tab, find cells and change the period; they report failure by null or false,
// and the caller turns that into a failed check.
class tst_ECStatisticsShopStoreGuidePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory handed to start() outlives
    // the harness.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The hub opened on the store's data with the "业绩" tab entered and loaded.
    ECStatisticsShopStoreGuideController *enterPerformanceTab(ECStaticTabBarController **hubOut = nullptr)
    {
        ECStaticTabBarController *hub = ECTestData::openHub(*nav(), {});
        if (!hub)
            return nullptr;
        // Written before the tab is tapped, so the caller has the hub even when a later step
        // returns null.
        if (hubOut)
            *hubOut = hub;
        // Item 1 of the menu is the performance tab. The tap point is the centre of its rectangle,
        // in the menu view's own coordinates.
        if (!QNTestInput::tap(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint()))
            return nullptr;
        auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
        // The wait ends with the first redraw and the loading sign gone. It doesn't look at the
        // transfers, so tests that count requests also wait for QNTestTransfers::running() to
        // reach 0.
        if (!page || !QTest::qWaitFor([page] { return page->reloadCount() >= 1 && !page->isLoadingShown(); }, ECTestData::kPatienceMs))
            return nullptr;
        return page;
    }
    template<class Cell>
    static Cell *cellAt(ECStatisticsShopStoreGuideController *page, int section, int row)
    {
        // The cast gives null both when there is no cell for the row and when the cell is of
        // another class. Callers scroll to rows further down first and check the pointer before
        // using it.
        return qobject_cast<Cell *>(page->tableView()->cellForRowAtIndexPath({section, row}));
    }
    static QWidget *chip(ECStaticFiltrateTypeController *sheet, const QString &name)
    {
        // Only the sheet's visible cells are searched, so a chip outside them counts as not found.
        // The first item with the title wins.
        for (QNTableViewCell *cell : sheet->tableView()->visibleCells()) {
            auto *row = qobject_cast<ECStatisticsFiltrateTypeCell *>(cell);
            // A cell of another class makes row null; the empty list then stands in for its items
            // and the loop body is skipped.
            for (ECStatisticsFiltrateTypeItem *item : row ? row->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
                if (item->itemTitle() == name)
                    return item;
            }
        }
        return nullptr;
    }
    // Picks another cycle of the chosen year in the period sheet and confirms it.
    static bool choosePeriod(ECStaticTabBarController *hub, const QString &cycle)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(hub);
        if (!item || !QNTestInput::tap(item->customView()))
            return false;
        ECStaticShopGuideFiltrateTypeController *sheet = hub->shopGuideFiltrateController();
        // The sheet being shown is not enough, the chip must be there too before it can be tapped.
        if (!QTest::qWaitFor([&] { return sheet->isShow() && chip(sheet, cycle); }, ECTestData::kPatienceMs))
            return false;
        auto *bar = qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView());
        // The order matters: the cycle is chosen first and then confirmed. True means that the
        // taps were made, not that the new period has loaded, so callers go on to wait for a
        // request count or a redraw.
        return QNTestInput::tap(chip(sheet, cycle)) && bar && QNTestInput::tap(bar->confirmButton());
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip all the tests of the class, so no case
        // runs against a sandbox that did not start.
        QVERIFY(ECTestData::start(m_stage, m_dir));
        ECTestData::useFlowPageOnly();
    }
    void init()
    {
        // Runs before each test and again before each data row. The stage is reset first, then the
        // guide performance service, whose store setting storeSettingWithoutCommission() changes
        // without putting it back, and last the case begins with the manager as user.
        QVERIFY(m_stage.reset());
        gateway().service<SandboxGuidePerformance>().reset();
        ECTestData::beginCase(gateway(), User::Manager);
    }
    void cleanupTestCase() { m_stage.finish(); }

    void performanceTabLoadsThreeRequestsAndRedrawsOnce()
    {
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab();
        QVERIFY(page);
        // Counting starts only when nothing is under way, so a request sent twice or late would
        // show in the counts below.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kSgStore), 1);
        QCOMPARE(gateway().count(kSgList), 1);
        QCOMPARE(gateway().count(kSgAssess), 1);
        // The guides' tasks are not part of the first load; they are asked for when the ranking is
        // switched to them.
        QCOMPARE(gateway().count(kSgTasks), 0);
        // Three answers, one redraw: the page doesn't redraw for each answer by itself.
        QCOMPARE(page->reloadCount(), 1);
        const QJsonObject sent = gateway().lastParam(kSgStore);
        QCOMPARE(sent.value("accessType").toString(), "0");
        QCOMPARE(sent.value("fiscalYear").toString(), "2026财年");
        // The cycle 2026Q4 goes with the startTime 2026-01-01 checked below, so the fourth quarter
        // of fiscal year 2026 begins in January 2026 and not in October.
        QCOMPARE(sent.value("cycleId").toString(), "2026Q4");
        QCOMPARE(gateway().lastParam(kSgList).value("pageIndex").toInt(), 1);
        // Status 2 is what the page asks for at first; the "已结束" switch, tested in
        // switchesReloadTheirSection(), sends 1.
        QCOMPARE(gateway().lastParam(kSgAssess).value("status").toInt(), 2);
        QCOMPARE(gateway().lastParam(kSgAssess).value("startTime").toString(), "2026-01-01");

        // A VIP store on the store scene: four sections.
        QCOMPARE(page->tableView()->numberOfSections(), 4);
        auto *sales = cellAt<ECStatisticsShoppGuideSalesRevenueCell>(page, 0, 0);
        QVERIFY(sales && sales->hasSalesTarget());
        QCOMPARE(sales->performanceCountLabel()->text(), "356800.00");
        QCOMPARE(sales->rank()->text(), "业绩排名:2");
        QCOMPARE(sales->unitLabel()->text(), "业绩(元)");
        QCOMPARE(sales->singleUnitlabel()->text(), "元");
        QVERIFY(sales->singleUnitlabel()->isVisible());
        // QRect::right() is left + width - 1, so a unit label that starts directly after the
        // amount passes, and one laid over the amount's digits fails.
        QVERIFY(sales->singleUnitlabel()->x() >= sales->performanceCountLabel()->geometry().right());
        QVERIFY(sales->poperView() && sales->poperView()->isVisible());
        QCOMPARE(sales->poperView()->title(), "71%");
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 5);
        auto *fans = cellAt<ECStatisticsFollowServiceCell>(page, 1, 1);
        QVERIFY(fans);
        QCOMPARE(fans->scalLabel()->text(), "80%");
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 6);
        // The row lies further down the table, so it is scrolled into view before its cell is
        // asked for.
        page->tableView()->scrollToRowAtIndexPath({2, 3});
        auto *task = cellAt<ECStatisticalTaskCell>(page, 2, 3);
        QVERIFY(task);
        QCOMPARE(task->rightSubTitleLabel()->text(), "￥1234");
        // Ranking: the totals row, the column header and the first page of ten guides.
        QCOMPARE(page->tableView()->numberOfRowsInSection(3), 12);
        page->tableView()->scrollToRowAtIndexPath({3, 0});
        auto *totals = cellAt<ECStatisticsResultsHeaderCell>(page, 3, 0);
        QVERIFY(totals);
        QCOMPARE(totals->rewardLabel()->text(), "提成奖励(元)");
        QCOMPARE(totals->unitLabel()->text(), "元");
        QCOMPARE(totals->cellCountLabel()->text(), "326");
        QCOMPARE(totals->cellScalLabel()->text(), "68%");
        // The commission total is masked for this user, while the rows of the single guides below
        // show their amounts, such as 2940.00.
        QCOMPARE(totals->cellMoneyLabel()->text(), "***");
        // Rows 0 and 1 are the totals and the column header, so the first guide is row 2 and the
        // tenth is row 11.
        page->tableView()->scrollToRowAtIndexPath({3, 2});
        auto *first = cellAt<ECStatisticsResultsCell>(page, 3, 2);
        QVERIFY(first);
        QCOMPARE(first->userNameLabel()->text(), "王芳");
        QCOMPARE(first->userBonusLabel()->text(), "2940.00");
    }

    // A section's explanation shows the server's entries as plain text with only their bold
    // marks (drawn in the sheet's bold face); its trend button opens the section's trend for
    // the period.
    void explanationsAndTrends()
    {
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab();
        QVERIFY(page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(page->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QN_TAP(header->desBtn());
        QTRY_VERIFY(page->desMonostratumController() && page->desMonostratumController()->isShown());
        // The only markup is the font tag around the bold part; the rest of the entry follows as
        // plain text.
        QCOMPARE(page->desMonostratumController()->dataArray().value(0), "<font face='HelveticaNeue-CondensedBold'>业绩目标</font>：按财年周期统计的门店数据");
        // The sheet is closed and seen to be gone before the test goes on with the page beneath
        // it.
        page->desMonostratumController()->tapAction();
        QTRY_VERIFY(!page->desMonostratumController()->isShown());

        // The task ranking's explanation escapes what is no bold mark.
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        auto *ranking = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(3));
        QVERIFY(ranking);
        QN_TAP(ranking->rightButton());
        QTRY_COMPARE(gateway().count(kSgTasks), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        // The answer of the switch redraws the table and rebuilds its headers, so the position is
        // set again and the header fetched anew; the pointer from before the tap must not be used.
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        ranking = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(3));
        QVERIFY(ranking);
        QN_TAP(ranking->tipsButton());
        QTRY_VERIFY(page->desMonostratumController()->isShown());
        // An i tag in the server's text arrives escaped as &lt;i&gt;, so the reader sees its
        // characters and the label doesn't take it as formatting.
        QCOMPARE(page->desMonostratumController()->dataArray().value(0), "<font face='HelveticaNeue-CondensedBold'>导购任务</font>：&lt;i&gt;按完成数排名&lt;/i&gt;");
        page->desMonostratumController()->tapAction();
        QTRY_VERIFY(!page->desMonostratumController()->isShown());

        // Back at the top, the sales section has its header again; it is fetched anew after the
        // scrolling and the redraw.
        page->tableView()->setContentOffsetY(0);
        header = qobject_cast<ECStatisticsSectionHeader *>(page->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QN_TAP(header->tendencyBtn());
        QTRY_VERIFY(page->tendencyChartView() && page->tendencyChartView()->isShow());
        QCOMPARE(page->tendencyChartView()->sectionTitle(), "业绩目标");
        const QJsonObject sent = gateway().lastParam(QStringLiteral("/zodud/ec/guideData/queryGuideStoreDataTrend"));
        QCOMPARE(sent.value("trendType").toInt(), 1);
        QCOMPARE(sent.value("cycleId").toString(), "2026Q4");
        // The key must be absent altogether; sending it with an empty value would fail here.
        QVERIFY(!sent.contains("guiderWid"));
    }

    void switchesReloadTheirSection()
    {
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab();
        QVERIFY(page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        auto *ranking = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(3));
        QVERIFY(ranking);
        QN_TAP(ranking->rightButton());
        QTRY_COMPARE(gateway().count(kSgTasks), 1);
        const QJsonObject sent = gateway().lastParam(kSgTasks);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        // The place in the array is checked along with the names: the number of finished tasks
        // comes first and the finish rate second, both descending.
        const QJsonArray order = sent.value("orderBy").toArray();
        QCOMPARE(order.at(0).toObject().value("field").toString(), "taskFinishNum");
        QCOMPARE(order.at(0).toObject().value("sort").toString(), "DESC");
        QCOMPARE(order.at(1).toObject().value("field").toString(), "finishRate");
        QCOMPARE(order.at(1).toObject().value("sort").toString(), "DESC");
        // The task list has no totals row: one column header and ten guides make 11, against 12 in
        // the performance ranking.
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(3), 11);
        QCOMPARE(page->subListType(), 0u);
        // Index 1 of the array belongs to the ranking header and index 0 to the task statistics
        // header. 1537 is the value kept for the right button in both; the rebuilt header gets its
        // choice from it.
        QCOMPARE(page->headerBtnStateArr().value(1), 1537);
        // Without a totals row the column header is row 0 and the first guide row 1, so row 2 is
        // the second guide.
        page->tableView()->scrollToRowAtIndexPath({3, 2});
        auto *second = qobject_cast<ECTaskStatisticalResultsCell *>(page->tableView()->cellForRowAtIndexPath({3, 2}));
        QVERIFY(second);
        QCOMPARE(second->completionLabel()->text(), "86%");
        // A row of the task list opens nothing.
        const int depth = int(nav()->viewControllers().size());
        QN_TAP_ROW(page->tableView(), {3, 2});
        QCOMPARE(int(nav()->viewControllers().size()), depth);
        // Back to the performance ranking: page 1 again, the choice kept in the rebuilt header.
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        // The header was rebuilt by the redraw, so btnStateType() shows that the choice outlived
        // the old header object.
        ranking = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(3));
        QVERIFY(ranking && ranking->btnStateType() == 1537);
        // The chosen switch is outlined in the theme's main colour, the other in the assist grey.
        QVERIFY(ranking->rightButton()->borderWidth() > 0 && ranking->leftButton()->borderWidth() > 0);
        QCOMPARE(ranking->rightButton()->borderColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(ranking->leftButton()->borderColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        QN_TAP(ranking->leftButton());
        // The first request came with the entering of the tab, the second comes from switching
        // back.
        QTRY_COMPARE(gateway().count(kSgList), 2);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(3), 12);

        // "已结束" in the task statistics header asks for the ended tasks.
        page->tableView()->scrollToRowAtIndexPath({1, 4});
        auto *tasks = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(2));
        QVERIFY(tasks);
        QN_TAP(tasks->rightButton());
        QTRY_COMPARE(gateway().count(kSgAssess), 2);
        QCOMPARE(gateway().lastParam(kSgAssess).value("status").toInt(), 1);
        QCOMPARE(page->headerBtnStateArr().value(0), 1537);
        // The tips button follows its title as the explanation button of the sales section does,
        // whatever the title's length ("任务统计", "排行榜").
        page->tableView()->setContentOffsetY(0);
        auto *sales = qobject_cast<ECStatisticsSectionHeader *>(page->tableView()->headerViewForSection(0));
        QVERIFY(sales);
        // The sales header sets the measure: the distance from the right edge of its title to its
        // explanation button. The two task headers must show the same number of pixels.
        const int gap = sales->desBtn()->x() - sales->titleLabel()->geometry().right();
        for (int section : {2, 3}) {
            // The row scrolled to belongs to the section before the header wanted: {1, 4} for
            // section 2 and {2, 4} for section 3.
            page->tableView()->scrollToRowAtIndexPath({section - 1, 4});
            auto *header = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(section));
            QVERIFY(header);
            QCOMPARE(header->tipsButton()->x() - header->titleLabel()->geometry().right(), gap);
        }
    }

    void nextRankingPage()
    {
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab();
        QVERIFY(page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Scrolled to the end of the ranking, the load-more footer asks for the next page.
        const auto scrollToEnd = [&](int requests) {
            // One scroll may not reach the end, so up to 20 are made, each with 200 ms for the
            // request to appear. Running out of tries is not reported here; the checks after the
            // call decide.
            for (int i = 0; i < 20 && gateway().count(kSgList) < requests; ++i) {
                if (!QNTestInput::scroll(page->tableView(), QPoint(0, -2400)))
                    return;
                QTest::qWaitFor([&] { return gateway().count(kSgList) >= requests; }, 200);
            }
        };
        scrollToEnd(2);
        QTRY_COMPARE(gateway().count(kSgList), 2);
        QCOMPARE(gateway().lastParam(kSgList).value("pageIndex").toInt(), 2);
        // Two pages of ten. The second page must be in the list before the next scroll, because
        // the end of the table moves down with its rows.
        QTRY_COMPARE(page->resultsListViewModel()->dataList().size(), 20);
        scrollToEnd(3);
        // The third page brings only three guides: 10 + 10 + 3 = 23.
        QTRY_COMPARE(page->resultsListViewModel()->dataList().size(), 23);
        QCOMPARE(gateway().lastParam(kSgList).value("pageIndex").toInt(), 3);
        // Only the list was asked again.
        QCOMPARE(gateway().count(kSgStore), 1);
    }

    void lateAnswerOfAnEarlierPeriodNeverLands()
    {
        // The fourth season's figures wait until the third season's have been shown.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Both periods use the same path, so the request body tells them apart: the one with
        // 2026Q4 is held and the one for the third quarter goes through. This must be set before
        // the tab is opened.
        hold.bodyContains = QStringLiteral("2026Q4");
        gateway().setBehaviour(kSgStore, hold);
        ECStaticTabBarController *hub = nullptr;
        ECStatisticsShopStoreGuideController *page = nullptr;
        {
            // enterPerformanceTab() is of no use here: it waits for the first redraw, which cannot
            // come while the store's answer is held.
            ECStaticTabBarController *opened = ECTestData::openHub(*nav(), {});
            QVERIFY(opened);
            hub = opened;
            QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
            page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
            QVERIFY(page);
        }
        QTRY_COMPARE(gateway().count(kSgStore), 1);
        QTRY_COMPARE(gateway().count(kSgAssess), 1);
        // The task figures have been asked for as well, yet nothing is drawn: the redraw waits for
        // the held store answer.
        QCOMPARE(page->reloadCount(), 0);
        QVERIFY(choosePeriod(hub, QStringLiteral("第三季度")));
        // The first redraw of the page is already that of the third quarter; the fourth has never
        // been shown.
        QTRY_COMPARE(page->reloadCount(), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        auto *sales = cellAt<ECStatisticsShoppGuideSalesRevenueCell>(page, 0, 0);
        QVERIFY(sales);
        QCOMPARE(sales->performanceCountLabel()->text(), "288000.00");
        gateway().release(kSgStore);
        // The released answer has to arrive before the checks mean anything; without this wait
        // they would pass simply because it was still on its way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The model is checked as well as the label: an answer that overwrote only the data would
        // not show until the next redraw.
        QCOMPARE(page->viewModel()->shoppGuideModel()->salesPerformanceAmount, "288000.00");
        QCOMPARE(page->reloadCount(), 1);
        QCOMPARE(cellAt<ECStatisticsShoppGuideSalesRevenueCell>(page, 0, 0)->performanceCountLabel()->text(), "288000.00");
    }

    // The third season's figures stay when the fourth's cannot be read: told, no "0" for them.
    void unreadableStoreFiguresAreTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("门店业绩数据有误，请稍后重试"));
    }
    void unreadableStoreFiguresAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Old messages are dropped first, so the one consumed below can only come from this case.
        QNTestToast::clearAll();
        ECStaticTabBarController *hub = nullptr;
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab(&hub);
        QVERIFY(page);
        QVERIFY(choosePeriod(hub, QStringLiteral("第三季度")));
        // The first redraw is that of entering the tab, the second that of the third quarter.
        QTRY_VERIFY(page->reloadCount() == 2 && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(cellAt<ECStatisticsShoppGuideSalesRevenueCell>(page, 0, 0)->performanceCountLabel()->text(), "288000.00");
        // Set only now, when the third quarter is on screen, so that just the following request
        // for the store figures gets the bad answer. The row's kind is an index into
        // QNTestBadAnswers::kinds().
        gateway().setBehaviour(kSgStore, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // The count runs on through the case, so the new request is recognised by its going above
        // this number.
        const int asked = gateway().count(kSgStore);
        QVERIFY(choosePeriod(hub, QStringLiteral("第四季度")));
        QTRY_VERIFY(gateway().count(kSgStore) > asked);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!page->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(cellAt<ECStatisticsShoppGuideSalesRevenueCell>(page, 0, 0)->performanceCountLabel()->text(), "288000.00");
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }

    // The guides' ranking, the task figures and the guides' tasks: an answer the section cannot
    // read is told with the section's message and what the third season showed stays.
    void unreadableRankingIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("导购业绩排行数据有误，请稍后重试")); }
    void unreadableRankingIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        ECStaticTabBarController *hub = nullptr;
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab(&hub);
        QVERIFY(page);
        QVERIFY(choosePeriod(hub, QStringLiteral("第三季度")));
        QTRY_VERIFY(page->reloadCount() == 2 && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(3), 12);
        gateway().setBehaviour(kSgList, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int asked = gateway().count(kSgList);
        QVERIFY(choosePeriod(hub, QStringLiteral("第四季度")));
        QTRY_VERIFY(gateway().count(kSgList) > asked);
        QVERIFY(QNTestToast::consume(message));
        // Unreadable ranking data doesn't hold back the other two answers: the page still redraws
        // for the fourth quarter. That makes three: entering, third quarter, fourth quarter.
        QTRY_VERIFY(page->reloadCount() == 3 && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        // The ten guides shown before, none of the answer's, and no empty state.
        QCOMPARE(page->tableView()->numberOfRowsInSection(3), 12);
        page->tableView()->scrollToRowAtIndexPath({3, 2});
        auto *first = cellAt<ECStatisticsResultsCell>(page, 3, 2);
        QVERIFY(first);
        QCOMPARE(first->userNameLabel()->text(), "王芳");
        QCOMPARE(first->userBonusLabel()->text(), "2940.00");
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }

    void unreadableTaskFiguresAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: nothing is told
        // The table is built here and not by addRows(), because three of the kinds do no harm to
        // an answer of plain figures and need an empty message.
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            // Figures only: no list to grow, no text to spoil; those answers read as they are.
            const bool harmless = fault == SandboxGateway::DataFault::HugeRows || fault == SandboxGateway::DataFault::InvalidUtf8
                                  || fault == SandboxGateway::DataFault::HtmlTexts;
            // addRow() takes a printf format, so the name is passed as an argument to "%s". The
            // index k is stored, and the test uses it to look the kind up again.
            QTest::addRow("%s", kinds.at(k).name)
                << k << (harmless ? QString() : QNTestBadAnswers::toldFor(fault, QStringLiteral("任务统计数据有误，请稍后重试")));
        }
    }
    void unreadableTaskFiguresAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        ECStaticTabBarController *hub = nullptr;
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab(&hub);
        QVERIFY(page);
        QVERIFY(choosePeriod(hub, QStringLiteral("第三季度")));
        QTRY_VERIFY(page->reloadCount() == 2 && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        gateway().setBehaviour(kSgAssess, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int asked = gateway().count(kSgAssess);
        QVERIFY(choosePeriod(hub, QStringLiteral("第四季度")));
        QTRY_VERIFY(gateway().count(kSgAssess) > asked);
        // For the harmless kinds no message is expected and none is looked for; the wait and the
        // figures below are checked for them too.
        if (!message.isEmpty())
            QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(page->reloadCount() == 3 && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        // The third season's figures, no "0" or "￥0" for an answer not read.
        page->tableView()->scrollToRowAtIndexPath({2, 1});
        auto *guides = cellAt<ECStatisticalTaskCell>(page, 2, 1);
        QVERIFY(guides);
        QCOMPARE(guides->leftSubTitleLabel()->text(), "12");
        QCOMPARE(guides->rightSubTitleLabel()->text(), "5");
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        auto *amounts = cellAt<ECStatisticalTaskCell>(page, 2, 4);
        QVERIFY(amounts);
        QCOMPARE(amounts->leftSubTitleLabel()->text(), "240");
        QCOMPARE(amounts->rightSubTitleLabel()->text(), "￥100");
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }

    void unreadableGuideTasksAreTold_data()
    {
        QNTestBadAnswers::Telling telling;
        // With its text for the huge answer cleared, that row gets an empty message: a list with
        // very many proper rows is read, not refused. The other kinds keep what they are told by
        // default.
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("导购任务数据有误，请稍后重试"), telling);
    }
    void unreadableGuideTasksAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        ECStaticTabBarController *hub = nullptr;
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab(&hub);
        QVERIFY(page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        page->tableView()->scrollToRowAtIndexPath({2, 4});
        auto *ranking = qobject_cast<ECTaskStatisticsSectionHeader *>(page->tableView()->headerViewForSection(3));
        QVERIFY(ranking);
        QN_TAP(ranking->rightButton());
        QTRY_COMPARE(gateway().count(kSgTasks), 1);
        // The guides' tasks must be on screen before the bad answer is set, since they are what
        // has to stay.
        QTRY_VERIFY(page->tableView()->numberOfRowsInSection(3) == 11 && !page->isLoadingShown()
                    && QNTestTransfers::running() == 0);
        gateway().setBehaviour(kSgTasks, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // Remembered instead of a fixed number, as the switch to the guides' tasks comes between
        // entering the tab and the new period.
        const int reloads = page->reloadCount();
        QVERIFY(choosePeriod(hub, QStringLiteral("第三季度")));
        // The switch made the first request; with the tasks chosen, the new period asks for them
        // again and not for the performance ranking.
        QTRY_VERIFY(gateway().count(kSgTasks) > 1);
        if (message.isEmpty()) {
            // Rows of their kinds, only many: shown as the guides they are.
            QTRY_VERIFY(page->reloadCount() > reloads && !page->isLoadingShown() && QNTestTransfers::running() == 0);
            // This return skips the end of the test, so the behaviours are cleared here too.
            gateway().clearBehaviours();
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(page->reloadCount() > reloads && !page->isLoadingShown() && QNTestTransfers::running() == 0);
        // The guides shown before, none of the answer's, and no empty state.
        QCOMPARE(page->tableView()->numberOfRowsInSection(3), 11);
        page->tableView()->scrollToRowAtIndexPath({3, 2});
        auto *second = qobject_cast<ECTaskStatisticalResultsCell *>(page->tableView()->cellForRowAtIndexPath({3, 2}));
        QVERIFY(second);
        QCOMPARE(second->completionLabel()->text(), "86%");
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }

    void storeSettingWithoutCommission_data()
    {
        // QTEST in the test compares a value with the column of the given name in the current row,
        // so the names here and there must match.
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("totalsShown");
        QTest::addColumn<bool>("headerTakesTopCorners");
        QTest::addColumn<bool>("rankingTarget");
        QTest::addColumn<bool>("rankingCommission");
        QTest::newRow("target and commission") << 0 << true << false << true << true;
        // With setting 2 the totals row is hidden, the column header becomes the first row seen
        // and takes the rounded top corners; with setting 0 the totals row stands above it.
        QTest::newRow("target only") << 2 << false << true << true << false;
        // Read unsigned, a negative setting is none of the four: neither target nor commission
        // (the column header takes the top corners for the settings 2 and 3 only).
        QTest::newRow("negative") << -1 << false << false << false << false;
    }
    void storeSettingWithoutCommission()
    {
        QFETCH(int, setting);
        // Set before the tab is opened, because the page reads the setting from the answers it
        // then loads.
        gateway().service<SandboxGuidePerformance>().setShopGuideSetting(QStringLiteral("7020"), setting);
        ECStatisticsShopStoreGuideController *page = enterPerformanceTab();
        QVERIFY(page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Row 0 keeps its place under every setting and is hidden by a height of 0, so the column
        // header is row 1 in all three cases.
        QTEST(page->tableViewHeightForRowAtIndexPath(page->tableView(), {3, 0}) > 0, "totalsShown");
        page->tableView()->scrollToRowAtIndexPath({3, 1});
        auto *header = cellAt<ECStatisticsResultsCell>(page, 3, 1);
        QVERIFY(header && header->isHeaderRow());
        QTEST(header->isFirst(), "headerTakesTopCorners");
        // The ranking reads the setting from its own answer.
        QTEST(page->resultsListViewModel()->hasSalesTarget(), "rankingTarget");
        // The commission column of the table is checked through hasUnit(), separately from the
        // sales target above.
        QTEST(page->resultsListViewModel()->hasUnit(), "rankingCommission");
    }

    void noChosenYearAsksNothing()
    {
        // A successful answer with an empty list of years, set before the hub is opened: the
        // request itself doesn't fail, there is just no year to choose.
        gateway().setFixture(QStringLiteral("/zodud/ec/guideData/queryGuideFiscalYearDetailList"),
                             QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"fiscalYearList", QJsonArray()}}}});
        ECStaticTabBarController *hub = ECTestData::openHub(*nav(), {});
        QVERIFY(hub);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
        QVERIFY(page);
        // The empty text is waited for first. Counts of 0 prove something only once the page has
        // settled and no transfer is running.
        QTRY_COMPARE(QNTestTable::emptyText(page->tableView()), QStringLiteral("没有有效数据"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kSgStore), 0);
        QCOMPARE(gateway().count(kSgAssess), 0);
        QCOMPARE(page->tableView()->numberOfSections(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it for the meta-object code to be built.
QN_TEST_MAIN(tst_ECStatisticsShopStoreGuidePage)
#include "tst_ECStatisticsShopStoreGuidePage.moc"
