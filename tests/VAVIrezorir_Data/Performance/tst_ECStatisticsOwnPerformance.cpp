// The guide's own performance tab against the sandbox gateway, as the guide reaches it from the
// workbench's data board: the own figures by store setting, the rank badges and completion
// rates of the ranking, the reward behind the eye; the customer contribution list from the
// customer section's "查看更多", paged under its podium; and the customer search with its
// highlight built from escaped pieces.

#include "QNTestMain.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECSearchBar.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperContributionListViewModel.h"
#include "ECStatisticsShoperContributionSearchController.h"
#include "ECStatisticsShoperContributionViews.h"
#include "ECStatisticsShoperGuideCells.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNCommonSearchBar.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "UIBarButtonItem_Extension.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The cases use these paths to count requests, to read back the parameters sent and to put another
// answer in place of the gateway's own.
const QString kOwnSaleInfo = QStringLiteral("/zodud/ec/guideData/getCustomerAndSaleInfo");
const QString kOwnCustomers = QStringLiteral("/zodud/ec/guideData/queryCustomerDataList");

// Only the cycle's id varies between callers; the names stay the same whatever id is given. Year
// and cycle are entered both in their lists and as the selection, so the chosen objects are the
// list's own, as in a parsed period.
ECStatisticsStaticGuideFiltrateModelPtr ownPeriod(const QString &cycleId)
{
    auto cycle = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>();
    cycle->cycleId = cycleId;
    cycle->cycleName = QStringLiteral("12月");
    auto year = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>();
    year->fiscalYear = QStringLiteral("2026财年");
    year->cycleType = 2;
    year->cycleDetailVoList = {cycle};
    year->selectCycleModel = cycle;
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateModel>();
    model->fiscalYearList = {year};
    model->selectYearModel = year;
    return model;
}
} // namespace

// initTestCase() and cleanupTestCase() run once around the whole class, init() and cleanup()
// around each test function and each of its data rows. A case therefore starts from a reset stage
// and may not rely on a page opened by an earlier one.
class tst_ECStatisticsOwnPerformance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the harness goes before the temporary directory
    // it was started with. Swapping the two declarations would remove the directory first.
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The hub from the data board, its "业绩" tab chosen by a tap, the own page loaded.
    ECStatisticsShoperGuideController *openOwnPage()
    {
        // Each failed step returns a null pointer, because QVERIFY expands to a plain return and
        // cannot be used in a function with a result. Callers have to check the page with QVERIFY
        // before they touch it.
        ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
        if (!hub)
            return nullptr;
        // The tab is looked up by its title, so a changed tab order does no harm. A missing title
        // gives -1, which is caught before the menu is asked for a rectangle.
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        if (tab < 0 || !QNTestInput::tap(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint()))
            return nullptr;
        ECStatisticsShoperGuideController *page = nullptr;
        // No single condition is enough here. Before the first load starts there is neither a
        // loading sign nor a running transfer, and reloadCount() > 0 rules that moment out; the
        // transfer count in turn covers requests that go on after the table has been reloaded.
        if (!QTest::qWaitFor(
                [&] {
                    // The controller is fetched again on each poll, since the cast yields null
                    // until the hub has one of this class to give.
                    page = qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController());
                    return page && page->isVisible() && !page->isLoadingShown() && page->reloadCount() > 0
                           && QNTestTransfers::running() == 0;
                },
                ECTestData::kPatienceMs))
            return nullptr;
        return page;
    }

    // This says that nothing is running, not that something has run: it is also true before a
    // request has started. Callers therefore pair it with a wait on the row count or on the number
    // of requests.
    static bool listLoaded(QNBaseGeneralTableController *list)
    {
        return QTest::qWaitFor(
            [&] { return QNTestTransfers::running() == 0 && !list->tableView()->refreshHeader()->isRefreshing(); },
            ECTestData::kPatienceMs);
    }

private slots:
    void initTestCase()
    {
        // Animations are switched to instant before the stage starts, so that the pages opened
        // later do not add their running time to the waits.
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
        ECTestData::useFlowPageOnly();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // QVERIFY in init() also stops the case: when the reset fails, Qt Test skips the test
        // function instead of running it on a stage in an unknown state.
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
    }
    void cleanup()
    {
        // Qt Test calls cleanup() even after a failed check has left the case early, so whatever
        // must be undone in any event belongs here and not at the end of a case.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void rankBadges_data()
    {
        // The column is qint64, so the rows below need explicit casts: a plain literal would be an
        // int, and Qt Test requires the type of each value to match its column exactly.
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<QString>("medal");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << qint64(1) << "ECStatistics_GoldMedal" << "";
        QTest::newRow("second") << qint64(2) << "ECStatistics_SilverMedal" << "";
        QTest::newRow("third") << qint64(3) << "ECStatistics_CopperMedal" << "";
        QTest::newRow("fourth") << qint64(4) << "" << "04";
        QTest::newRow("ninth") << qint64(9) << "" << "09";
        QTest::newRow("tenth") << qint64(10) << "" << "10";
        // Padding applies from 1 to 9 alone. Zero and negative ranks are printed as they are and
        // earn no medal, so 0 does not become "00".
        QTest::newRow("none") << qint64(0) << "" << "0";
        QTest::newRow("negative") << qint64(-2) << "" << "-2";
    }
    void rankBadges()
    {
        QFETCH(qint64, rank);
        QTEST(ECStatisticsShoperCompletionListCell::medalOf(rank), "medal");
        QTEST(ECStatisticsShoperCompletionListCell::badgeTitle(rank), "title");
    }

    // Halves are rounded away from zero, 85.5 to 86% and -0.5 to -1%. Exactly -100 stands for no
    // rate and gives a slash; other negative values are real figures here and keep their sign, and
    // rates above 100 are not capped.
    void completionRate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no rate") << -100.0 << "/";
        QTest::newRow("half up") << 85.5 << "86%";
        QTest::newRow("almost all") << 99.5 << "100%";
        QTest::newRow("under half") << 0.4 << "0%";
        QTest::newRow("over a hundred") << 123.4 << "123%";
        QTest::newRow("negative half") << -0.5 << "-1%";
    }
    void completionRate()
    {
        QFETCH(double, rate);
        QTEST(ECStatisticsShoperCompletionListCell::rateText(rate), "shown");
    }

    // The own card by store setting, the customers and the ranking, as the tab shows them.
    void ownPage()
    {
        ECStatisticsShoperGuideController *page = openOwnPage();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // The tab is its table alone: the period is the hub's title.
        QCOMPARE(table->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(table->numberOfSections(), 3);
        // No guide id goes out: the server answers the session's guide.
        const QJsonObject param = QNTestRequests::params(gateway(), kOwnSaleInfo).value(0);
        QCOMPARE(param.value("accessType").toString(), QStringLiteral("0"));
        QCOMPARE(param.value("cycleId").toString(), QStringLiteral("2026M12"));
        QVERIFY(!param.contains("guiderWid") && !param.contains("guideWid"));
        // The index path is written as section, then row. The cast doubles as a check that the
        // section holds the expected kind of cell, since another class gives null and stops the
        // case at the next line.
        auto *own = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(own);
        QCOMPARE(own->cellSalesPerformanceLabel()->text(), QStringLiteral("12680.50"));
        QCOMPARE(own->cellRankingLabel()->text(), QStringLiteral("4"));
        QCOMPARE(own->unitLabel()->text(), QStringLiteral("业绩(元)"));
        QCOMPARE(own->singleUnit()->text(), QStringLiteral("元"));
        QVERIFY(own->singleUnit()->isVisible());
        // The unit is a label of its own and has to start at or after the right edge of the
        // amount, however wide the figure gets; otherwise the two would overlap.
        QVERIFY(own->singleUnit()->x() >= own->cellSalesPerformanceLabel()->geometry().right());
        QCOMPARE(own->cellSalesTargetLabel()->text(), QStringLiteral("20000.00"));
        // 115 is the height with target and reward shown. Under setting 3, checked further down,
        // the same card shrinks to 93.
        QCOMPARE(own->cellBGContentHeightCon(), 115);
        // The reward starts masked, and the eye works as a toggle: the first tap reveals the
        // figure, the second puts the three stars back.
        QCOMPARE(own->cellRewardLabel()->text(), QStringLiteral("***"));
        QN_TAP(own->eyeButton());
        QCOMPARE(own->cellRewardLabel()->text(), QStringLiteral("634.03"));
        QN_TAP(own->eyeButton());
        QCOMPARE(own->cellRewardLabel()->text(), QStringLiteral("***"));
        auto *customers = qobject_cast<ECStatisticsShoperMyMyClientCell *>(table->cellForRowAtIndexPath({1, 0}));
        QVERIFY(customers);
        QCOMPARE(customers->cellTotalCountLabel()->text(), QStringLiteral("25"));
        QCOMPARE(customers->cellDesTitleLabel()->text(), QStringLiteral("为我贡献业绩最突出"));
        QVERIFY(page->detailLink(1));
        QCOMPARE(qobject_cast<QNButton *>(page->detailLink(1))->titleForState(QNControlState::Normal), QStringLiteral("查看更多"));

        // Another period with setting 3: no target, no reward, a shorter card; the eye kept
        // open shows the new period's reward.
        page->setGuideFiltrateModel(ownPeriod(QStringLiteral("2026M11")));
        // Opening the page counted as one reload, so exactly 2 means that the new period caused
        // one more. The loading sign is checked too, because the count alone would not show that
        // the page is done.
        QTRY_VERIFY(page->reloadCount() == 2 && !page->isLoadingShown());
        // The cell is asked for again after the reload, as the table may have put another one in
        // its place and the old pointer must not be relied on.
        own = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(own);
        QCOMPARE(own->cellBGContentHeightCon(), 93);
        QVERIFY(own->cellSalesTargetLabel()->text().isEmpty());
        QCOMPARE(own->cellSalesTargetLeftCon(), 0);
        QVERIFY(!own->cellRewardBGView()->isVisible());
        QCOMPARE(own->cellRankingLabel()->text(), QStringLiteral("7"));

        // No chosen year: nothing is asked.
        const int asked = gateway().count(kOwnSaleInfo);
        page->setGuideFiltrateModel(std::make_shared<ECStatisticsStaticGuideFiltrateModel>());
        QTRY_COMPARE(table->numberOfSections(), 0);
        QCOMPARE(gateway().count(kOwnSaleInfo), asked);
    }

    // The own card and the user's row of the completion ranking tell the same: the row at the
    // card's rank is the user's, with the card's completion.
    void ownRankMatchesTheRanking()
    {
        ECStatisticsShoperGuideController *page = openOwnPage();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        auto *own = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(own);
        QCOMPARE(own->cellRankingLabel()->text(), QStringLiteral("4"));
        // The row index is the rank itself, with no 1 taken off: rank 4 is row 4 of section 2. The
        // row may lie below the visible part, so it is scrolled into view before its cell is asked
        // for.
        table->scrollToRowAtIndexPath({2, 4});
        auto *row = qobject_cast<ECStatisticsShoperCompletionListCell *>(table->cellForRowAtIndexPath({2, 4}));
        QVERIFY(row);
        QCOMPARE(row->cellNameLabel()->text(), QStringLiteral("测试导购"));
        // 12680.50 of the target 20000.00.
        QCOMPARE(row->cellDetailLabel()->text(), QStringLiteral("63%"));
    }

    // The sandbox's own figures of the guide and its row in each store's ranking agree, in the
    // store the walk shows too.
    void ownFiguresMatchEveryStoresRanking()
    {
        // A file that cannot be opened gives an empty object. The lookups that follow then yield
        // empty values, and the comparison of the rank fails rather than the read itself.
        const auto read = [](const char *name) {
            QFile file(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/") + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
        };
        // The figures are nested by guide id and then by period. A missing key on the way gives an
        // empty object, so a renamed level shows up at the next comparison.
        const QJsonObject own = read("guide_sales.json").value("own").toObject().value("10006").toObject().value("2026M12")
                                    .toObject().value("shopGuidePerformDetailData").toObject();
        QCOMPARE(own.value("achievementRanking").toString(), QStringLiteral("4"));
        const QJsonObject stores = read("guide_performance.json").value("stores").toObject();
        int rows = 0;
        for (const QString &store : stores.keys()) {
            for (const QJsonValue &guide : stores.value(store).toObject().value("guides").toArray()) {
                if (guide.toObject().value("wid").toString() != QStringLiteral("10006"))
                    continue;
                ++rows;
                // The rank is a number in the store's ranking and a string in the own figures,
                // hence the conversion. toInt() gives 0 for a value that is not a number, so a
                // rank written as a string there would fail against "4".
                QCOMPARE(QString::number(guide.toObject().value("achievementRanking").toInt()), own.value("achievementRanking").toString());
                QCOMPARE(guide.toObject().value("salesPerformanceAmount").toString(), own.value("salesPerformanceAmount").toString());
            }
        }
        // Without this count the loops would pass even if no store listed the guide. The fixtures
        // are expected to have the guide in exactly two rows.
        QCOMPARE(rows, 2);
    }

    // An answer without data is empty figures, not an error: the three sections with nothing
    // in them.
    void answerWithoutData()
    {
        // The answer is replaced before the page is opened, because opening it already sends the
        // request. It reports success but has no data member at all.
        gateway().setFixture(kOwnSaleInfo, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}});
        ECStatisticsShoperGuideController *page = openOwnPage();
        QVERIFY(page);
        // Three sections tell this case from a period without a chosen year, which leaves the
        // table with none. The card then shows an empty amount and "-" as the rank.
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        auto *own = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(own);
        QCOMPARE(own->cellSalesPerformanceLabel()->text(), QString());
        QCOMPARE(own->cellRankingLabel()->text(), QStringLiteral("-"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("业绩数据异常，请稍后重试")));
    }

    // The contribution list's paging: the podium comes out of the first page only.
    void contributionPaging_data()
    {
        // The counts follow from pages of ten and 25 customers in all. The first page gives 3 to
        // the podium and 7 to the rows, the second adds ten for 17, and the last five make 22. 3 +
        // 22 = 25, so nothing is left and more is false.
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("podium");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("nextIndex");
        QTest::addColumn<bool>("more");
        QTest::newRow("first page") << 1 << 3 << 7 << qint64(2) << true;
        QTest::newRow("second page") << 2 << 3 << 17 << qint64(3) << true;
        QTest::newRow("third page") << 3 << 3 << 22 << qint64(4) << false;
    }
    void contributionPaging()
    {
        QFETCH(int, pages);
        ECStatisticsShoperContributionListViewModel model;
        model.guideFiltrateModel = ownPeriod(QStringLiteral("2026M12"));
        // This lives outside the loop so that it keeps the answer of the last page loaded, whereas
        // done starts anew for each page.
        bool more = false;
        for (int page = 0; page < pages; ++page) {
            bool done = false;
            // True starts again from the first page and false goes on with the next, so the pages
            // have to be loaded one after the other. Both callbacks set done: a failed load ends
            // the wait at once and is then reported by the counts below.
            model.loadDatas(page == 0, [&](bool haveMore) { more = haveMore; done = true; }, [&] { done = true; });
            QTRY_VERIFY(done);
        }
        QTEST(int(model.rankingList.size()), "podium");
        QTEST(int(model.dataList().size()), "rows");
        // The parameters are read without sending anything. After n pages the next index is n + 1,
        // even after the last page, when there is no more to load.
        QTEST(model.requestParams(false).value("pageIndex").toLongLong(), "nextIndex");
        QTEST(more, "more");
        QVERIFY(!model.requestParams(true).contains("searchKey"));
        // The size is 2 after one page as well as after three, so the explanation lines are
        // replaced or kept with each page and do not pile up like the rows.
        QCOMPARE(model.myClientContributionListDesc.size(), 2);
    }

    // Ranks as the podium and the rows show them.
    void contributionRanks_data()
    {
        // The two forms part company at an empty rank: a row leaves it empty, while the podium
        // fills it up to "00". One character gets a leading zero in both, and two characters stay
        // as they are.
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("podium");
        QTest::newRow("one character") << "7" << "07" << "07";
        QTest::newRow("empty") << "" << "" << "00";
        QTest::newRow("two characters") << "12" << "12" << "12";
    }
    void contributionRanks()
    {
        QFETCH(QString, rank);
        QTEST(ECStatisticsShopperCustomDetailModel::rowRank(rank), "row");
        QTEST(ECStatisticsShopperCustomDetailModel::podiumRank(rank), "podium");
    }

    // An empty or null-like customer name is a single space in the rows.
    void contributionNames_data()
    {
        // The words "null" and "<null>" are treated like an empty name, so that a missing value
        // turned into text by the server does not appear as a customer's name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a name") << "王小明" << "王小明";
        QTest::newRow("empty") << "" << " ";
        QTest::newRow("null") << "null" << " ";
        QTest::newRow("<null>") << "<null>" << " ";
    }
    void contributionNames()
    {
        QFETCH(QString, name);
        auto customer = std::make_shared<ECStatisticsShopperCustomDetailModel>();
        customer->customerName = name;
        customer->achievementRanking = QStringLiteral("4");
        ECStatisticsShoperContributionListCell cell;
        cell.setBaseModel(customer);
        QTEST(cell.cellNameLabel()->text(), "shown");
    }

    // Own page → "查看更多" → the list under its podium → the search.
    void contributionListAndSearch()
    {
        ECStatisticsShoperGuideController *page = openOwnPage();
        QVERIFY(page);
        QN_TAP(page->detailLink(1));
        // The new controller can be on top while the transition is still running, so the wait also
        // asks for the navigation to be at rest before anything on the page is tapped.
        QTRY_VERIFY(qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController())
                    && QNTestNavigation::atRest(*nav()));
        auto *list = qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController());
        QVERIFY(listLoaded(list));
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 7);
        QCOMPARE(list->viewModel()->rankingList.size(), 3);
        QCOMPARE(list->guideFiltrateModel()->selectYearModel->fiscalYear, QStringLiteral("2026财年"));
        // The list holds a period object of its own with the same selected year, not the tab's
        // object, so choosing another year on the list's model does not move the selection of the
        // tab behind it.
        QVERIFY(list->guideFiltrateModel() != page->guideFiltrateModel());
        auto *podium = qobject_cast<ECStatisticsShoperContributionListHeader *>(list->tableView()->headerViewForSection(0));
        QVERIFY(podium);
        QCOMPARE(podium->place(0).name->text(), QStringLiteral("王小明"));
        QCOMPARE(podium->place(0).rank->text(), QStringLiteral("01"));
        auto *row = qobject_cast<ECStatisticsShoperContributionListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(row);
        // Ranks 1 to 3 went to the podium, so the first row below it starts with 04 and still
        // counts as the first of its list.
        QCOMPARE(row->cellRankinglabel()->text(), QStringLiteral("04"));
        QVERIFY(row->isFirst());
        // Customer 6 has no name: a single space.
        auto *nameless = qobject_cast<ECStatisticsShoperContributionListCell *>(list->tableView()->cellForRowAtIndexPath({0, 2}));
        QVERIFY(nameless);
        QCOMPARE(nameless->cellNameLabel()->text(), QStringLiteral(" "));
        // The two bar icons each as wide as a lone bar button: the outer one clear of the edge.
        QNBarButtonItem *alone = UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECSearch_Big"),
                                                                             QStringLiteral("ECSearch_Big"), nullptr);
        QCOMPARE(list->searchButton()->width(), alone->customView()->width());
        // This button was made just to be measured and was never put on a bar, so the case deletes
        // it, after its width has been read.
        delete alone;

        QN_TAP(list->searchButton());
        QTRY_VERIFY(qobject_cast<ECStatisticsShoperContributionSearchController *>(nav()->topViewController())
                    && QNTestNavigation::atRest(*nav()));
        auto *search = qobject_cast<ECStatisticsShoperContributionSearchController *>(nav()->topViewController());
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索客户"));
        // The count is taken on arrival, and the page is given time to settle before it is
        // compared again, so a request sent by merely opening the search would be noticed. Until a
        // search is made the table has no section.
        const int asked = gateway().count(kOwnCustomers);
        QN_SETTLE(search);
        QCOMPARE(gateway().count(kOwnCustomers), asked);
        QCOMPARE(search->tableView()->numberOfSections(), 0);

        QLineEdit *field = search->searchBar()->searchBar()->findChild<QLineEdit *>();
        QVERIFY(field);
        QN_TYPE(field, QStringLiteral("13800130007"));
        QN_TAP(search->searchBar()->searchBtn());
        // The request has to be seen first. Directly after the tap no transfer may be running yet,
        // and listLoaded() would then return true for the empty table.
        QTRY_COMPARE(gateway().count(kOwnCustomers), asked + 1);
        QVERIFY(listLoaded(search));
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), 1);
        // The latest request is the one the search sent. It starts at page 1 again and carries the
        // typed text as its key.
        const QJsonObject param = QNTestRequests::params(gateway(), kOwnCustomers).last();
        QCOMPARE(param.value("searchKey").toString(), QStringLiteral("13800130007"));
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        auto *found = qobject_cast<ECStatisticsShoperContributionSearchCell *>(search->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(found);
        // Found by phone: the phone line coloured, the name plain.
        auto *phone = qobject_cast<QNMarkupLabel *>(found->cellPhoneLabel());
        auto *name = qobject_cast<QNMarkupLabel *>(found->cellNameLabel());
        QVERIFY(phone && name);
        // The closing tag directly after the last digit shows that the colour covers the match to
        // its end. The name must have no span at all, since the key does not occur in it.
        QVERIFY(phone->shownMarkup().contains(QStringLiteral("13800130007</span>")));
        QCOMPARE(phone->shownText(), QStringLiteral("13800130007"));
        QVERIFY(!name->shownMarkup().contains(QStringLiteral("<span")));
        QCOMPARE(name->shownText(), QStringLiteral("李晓红"));
    }

    // The list's explanation icon shows the server's lines with their bold marks only: other
    // markup in them reads as written.
    void contributionExplanationKeepsOnlyItsBold()
    {
        ECStatisticsShoperGuideController *page = openOwnPage();
        QVERIFY(page);
        // One customer is enough to show that the podium also works with fewer than three: the
        // single row goes to it and rankingList has a size of 1.
        const QJsonObject row{{"customerName", "王小明"}, {"achievementRanking", "1"}, {"contributionAmount", "10.00"}};
        // The answer is replaced after the tab has loaded but before the link is tapped, so it is
        // the list's first request that receives it.
        gateway().setFixture(kOwnCustomers,
                             QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                         {"data", QJsonObject{{"pageList", QJsonArray{row}}, {"totalCount", 1},
                                                              {"myClientContributionListDesc",
                                                               QJsonArray{"<b>贡献业绩</b>：<font color='red'>实付</font>"}}}}});
        QN_TAP(page->detailLink(1));
        QTRY_VERIFY(qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController())
                    && QNTestNavigation::atRest(*nav()));
        auto *list = qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController());
        QVERIFY(listLoaded(list));
        QTRY_COMPARE(list->viewModel()->rankingList.size(), 1);
        QN_TAP(list->explanationButton());
        ECStatisticsDesMonostratumController *sheet = list->desMonostratumController();
        QTRY_VERIFY(sheet->isShown());
        // The server's b pair is turned into a font tag with a bold face, whereas a font tag sent
        // by the server is escaped. The two can be told apart in the result: the real one has its
        // brackets, the other its entities.
        QCOMPARE(sheet->dataArray().value(0),
                 QStringLiteral("<font face='HelveticaNeue-CondensedBold'>贡献业绩</font>：&lt;font color='red'&gt;实付&lt;/font&gt;"));
        sheet->tapAction();
        QTRY_VERIFY(!sheet->isShown());
    }

    // The highlight: the first occurrence only, every piece escaped.
    void searchHighlight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("markup");
        QTest::newRow("twice") << "王王" << "王" << "<span style=\"color:#abc\">王</span>王";
        // The text is cut into the part before the match, the match and the part after it, and
        // each is escaped on its own. Escaping the finished string would destroy the span, and
        // searching in escaped text could match inside an entity.
        QTest::newRow("markup in the name") << "<b>李</b>" << "李" << "&lt;b&gt;<span style=\"color:#abc\">李</span>&lt;/b&gt;";
        // The search is case-sensitive, and a miss gives an empty string rather than the unmarked
        // text. Callers must take an empty result as no match and show the text themselves.
        QTest::newRow("case differs") << "Amy" << "amy" << "";
        // An empty key counts as no match, although a plain search for an empty string would find
        // it at position 0 and wrap nothing in a span.
        QTest::newRow("empty key") << "Amy" << "" << "";
    }
    void searchHighlight()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QTEST(ECStatisticsShoperContributionSearchCell::highlighted(text, key, QStringLiteral("#abc")), "markup");
    }
};

QN_TEST_MAIN(tst_ECStatisticsOwnPerformance)
#include "tst_ECStatisticsOwnPerformance.moc"
