// The guide's task statistics, own performance, customer contribution list, commission plan and
// commission calculation against answers they cannot read: each is told, the own figures shown
// before stay, a list shows no row of the answer and no "暂无数据" for it, and the plan and the
// calculation build nothing of it.

#include "QNTestMain.h"
#include "ECTaskStatisticalViews.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperContributionListViewModel.h"
#include "ECExcelView.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopCalculateDetailController.h"
#include "ECStatisticsShopCommissionPlanController.h"
#include "ECStatisticsShopGuideDetailViewModel.h"
#include "ECStatisticsShopPerformanceDetailController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECStatisticsShoperGuideCells.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECTaskStatisticalViewController.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "QNPageMenuView.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <ctime>

namespace {
// These names serve twice in the cases: to plant a bad answer or a fixture, and to count the
// requests made. A name that does not match what the page asks leaves the count unchanged, so the
// wait on it times out.
const QString kSplTasks = QStringLiteral("ZODud.guideTaskStatistical.queryAppTaskAnalyzeList");
const QString kSplCustomers = QStringLiteral("/zodud/ec/guideData/queryCustomerDataList");
const QString kSplSaleInfo = QStringLiteral("/zodud/ec/guideData/getCustomerAndSaleInfo");
const QString kSplRoyalty = QStringLiteral("/zodud/ec/guideData/queryGuideRoyaltyInfo");
const QString kSplDetail = QStringLiteral("/zodud/ec/guideData/getGuidePerformDetail");
const QString kSplCalculate = QStringLiteral("/zodud/ec/guideData/queryGuideCalculateInfo");

// The hub's period choice for the own tab: November of the 2026 fiscal year.
ECStatisticsStaticGuideFiltrateModelPtr splNovember()
{
    auto cycle = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>();
    cycle->cycleId = QStringLiteral("2026M11");
    cycle->cycleName = QStringLiteral("11月");
    auto year = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>();
    year->fiscalYear = QStringLiteral("2026财年");
    year->cycleType = 2;
    year->cycleDetailVoList = {cycle};
    // The selected cycle is the same object as the one in cycleDetailVoList, and selectYearModel
    // below is likewise the entry in fiscalYearList. A selection found by comparing pointers
    // therefore matches as well as one found by id.
    year->selectCycleModel = cycle;
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateModel>();
    model->fiscalYearList = {year};
    model->selectYearModel = year;
    return model;
}
// 2026-12-20 10:00 in UTC+8.
constexpr qint64 kSplNow = 1797696000000 + 10 * 3600000;
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data feeds
// the rows of the slot it is named after. The bad-answer cases share one shape: plant the fault,
// open or reload the page, wait until the request was counted, take the toast, wait for rest, then
// check that nothing of the answer shows. The settling wait matters, because an empty table proves
// nothing while an answer may still arrive.
class tst_ECStatisticsPerformanceLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves every case: started in initTestCase(), reset around each row, finished in
    // cleanupTestCase(). It is declared after m_dir, so it is destroyed first and the temporary
    // directory outlives it.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Dereferences the harness's pointer, so it may be called only when the harness has a gateway;
    // the callers here all run after initTestCase() has started it.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The store page's first ranking row tapped, the guide's detail once
    // its figures came (or, without `figures`, once its answer was taken).
    ECStatisticsShopPerformanceDetailController *openGuideDetail(bool figures = true)
    {
        // Failures are returned as nullptr because QVERIFY contains a plain return and cannot be
        // used in a function with a result. Callers must check the pointer.
        ECStaticTabBarController *hub = ECTestData::openHub(*nav(), {});
        // A missing hub and a missing tab both end as -1, so the test on tab below also keeps a
        // null hub from being dereferenced.
        const int tab = hub ? int(hub->titles().indexOf(QStringLiteral("业绩"))) : -1;
        if (tab < 0 || !QNTestInput::tap(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint()))
            return nullptr;
        auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
        // The row can be tapped only when the table has been filled, so this waits for a first
        // reload as well as for the loading sign to go; the sign alone could be absent before
        // loading has begun.
        if (!page || !QTest::qWaitFor([page] { return page->reloadCount() >= 1 && !page->isLoadingShown(); }, ECTestData::kPatienceMs))
            return nullptr;
        // Index paths are section then row, both counted from zero: {3, 3} is the fourth row of
        // the fourth section.
        if (!QNTestTable::tapRow(page->tableView(), {3, 3}))
            return nullptr;
        ECStatisticsShopPerformanceDetailController *detail = nullptr;
        // The lambda looks the top controller up again on each poll and writes it to detail by
        // reference. The wait's own result is not used: if the page never came, detail is null
        // when it is returned.
        QTest::qWaitFor([&] {
            detail = qobject_cast<ECStatisticsShopPerformanceDetailController *>(nav()->topViewController());
            // Without figures the model is left out of the condition. For an answer that cannot be
            // read the model stays null, and waiting for it would use up the whole patience time.
            return detail && (!figures || detail->guideDetailViewModel()->customDetailModel()) && !detail->isLoadingShown()
                   && QNTestNavigation::atRest(*nav()) && QNTestTransfers::running() == 0;
        }, ECTestData::kPatienceMs);
        return detail;
    }

private slots:
    void initTestCase()
    {
        // The C library reads TZ again at tzset(), so the two calls belong together. With the zone
        // pinned, dates come out the same on any machine: the fixed time is 10:00 here but 02:00
        // in UTC.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        // If this fails, Qt Test runs none of the cases, so they need not check that the harness
        // started.
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase()
    {
        // The fixed time is set through a static call and is not tied to the harness, so it has to
        // be undone separately.
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Runs before each data row, not just once per function. The guide is the default user;
        // cases that go through the store page call beginCase() again as the manager before they
        // open anything.
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        // With the clock on 20 December 2026 the first load is for December, which makes the
        // period from splNovember() a real change.
        QNClock::setFixed(kSplNow);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // cleanup() also runs after a failed case. A QVERIFY that leaves a test early therefore
        // cannot pass its planted fault on to the next row.
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void taskStatisticsUnreadableIsTold_data()
    {
        // Tasks that keep only their first key (their rate) are tasks without names or texts,
        // which the rows show as they are.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // A row carries only the index of its kind, and the test looks the kind up again with
        // kinds().at(kind). Both calls must give the same list in the same order.
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int i = 0; i < kinds.size(); ++i) {
            // An empty message marks the row whose answer is shown rather than refused, and the
            // test branches on it. For the others toldFor() chooses the text by fault, so it need
            // not be the page's own message passed in here.
            const bool shown = kinds.at(i).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(i).name)
                << i << (shown ? QString() : QNTestBadAnswers::toldFor(kinds.at(i).fault, QStringLiteral("任务统计数据异常，请稍后重试")));
        }
    }
    void taskStatisticsUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Planted before the page is opened, so that its very first load meets the fault.
        gateway().setBehaviour(kSplTasks, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // As the guide task page's data button opens it.
        QWidget *root = nav()->topViewController();
        QVariantMap parameters;
        CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(root, &parameters);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() != root && QNTestNavigation::atRest(*nav()), ECTestData::kPatienceMs);
        auto *page = qobject_cast<ECTaskStatisticalViewController *>(nav()->topViewController());
        QVERIFY(page);
        // Without this wait the checks below could pass too early: a page that has not asked yet
        // also has no rows.
        QTRY_VERIFY(gateway().count(kSplTasks) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(page->tableView()->numberOfRowsInSection(0) > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QNTableView *table = page->tableView();
        // Rows are counted only after the header has stopped and no transfer runs; a late answer
        // could otherwise still fill the table after the check.
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        // The message only: no "暂无数据" standing for a day without tasks.
        QVERIFY(!table->isEmptyDataSetVisible());
    }

    void ownPerformanceUnreadableIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: nothing is told
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            // An answer without data is empty figures, not a fault.
            const QString message = fault == SandboxGateway::DataFault::NoData
                                        ? QString()
                                        : QNTestBadAnswers::toldFor(fault, QStringLiteral("业绩数据异常，请稍后重试"));
            // addRow() takes a printf format, so the name goes in as an argument and a percent
            // sign in it would do no harm.
            QTest::addRow("%s", kinds.at(k).name) << k << message;
        }
    }
    void ownPerformanceUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
        QVERIFY(hub);
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        QVERIFY(tab >= 0);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
        ECStatisticsShoperGuideController *own = nullptr;
        // The controller is assigned inside the condition, so each try fetches it afresh and the
        // later parts of the condition are evaluated only once the cast has succeeded.
        QTRY_VERIFY_WITH_TIMEOUT((own = qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController()))
                                     && own->isVisible() && !own->isLoadingShown() && own->reloadCount() > 0
                                     && QNTestTransfers::running() == 0,
                                 ECTestData::kPatienceMs);
        auto *card = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(own->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        // This first load gets the good answer. Amount and rank are checked now so that finding
        // the same values after the fault means they were kept, not that they were never there.
        QCOMPARE(card->cellSalesPerformanceLabel()->text(), QStringLiteral("12680.50"));
        QCOMPARE(card->cellRankingLabel()->text(), QStringLiteral("4"));
        if (message.isEmpty())
            return;
        gateway().setBehaviour(kSplSaleInfo, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // The first load has already been counted, so a wait for at least one request would pass
        // at once. If asked is 1, the wait below ends when the count reaches 2.
        const int asked = gateway().count(kSplSaleInfo);
        own->setGuideFiltrateModel(splNovember());
        QTRY_VERIFY(gateway().count(kSplSaleInfo) > asked);
        QVERIFY(QNTestToast::consume(message));
        // Exactly two reloads: one from the good load and one after the unreadable answer. The
        // cell is then fetched again, since a reload may have put another one in its place.
        QTRY_VERIFY(own->reloadCount() == 2 && !own->isLoadingShown() && QNTestTransfers::running() == 0);
        // December's figures stay: no empty card, no "-" rank for an answer not read.
        card = qobject_cast<ECStatisticsShoperMyPerformanceCell *>(own->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        QCOMPARE(card->cellSalesPerformanceLabel()->text(), QStringLiteral("12680.50"));
        QCOMPARE(card->cellRankingLabel()->text(), QStringLiteral("4"));
    }

    void contributionListUnreadableIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        // The test below has no branch for an empty message, so each row added here must carry a
        // text that is told.
        QNTestBadAnswers::addRows(QStringLiteral("客户贡献数据异常，请稍后重试"), telling);
    }
    void contributionListUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The own performance tab from the data board, then its customers' "查看更多".
        ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
        QVERIFY(hub);
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        QVERIFY(tab >= 0);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
        ECStatisticsShoperGuideController *own = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((own = qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController()))
                                     && own->isVisible() && !own->isLoadingShown() && own->reloadCount() > 0
                                     && QNTestTransfers::running() == 0,
                                 ECTestData::kPatienceMs);
        // Planted only after the tab has settled, so what the tab loaded for itself was answered
        // before the fault was in place.
        gateway().setBehaviour(kSplCustomers, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(own->detailLink(1));
        QTRY_VERIFY(qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController())
                    && QNTestNavigation::atRest(*nav()));
        auto *list = qobject_cast<ECStatisticsShoperContributionListController *>(nav()->topViewController());
        QTRY_VERIFY(gateway().count(kSplCustomers) >= 1);
        QVERIFY(QNTestToast::consume(message));
        QNTableView *table = list->tableView();
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
        // No customer of the answer, on the podium or in a row, and no "暂无数据" for them.
        QCOMPARE(list->viewModel()->rankingList.size(), 0);
        // The row count alone would not reveal a customer on the podium, which is why the view
        // model's list is checked as well.
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        QVERIFY(!table->isEmptyDataSetVisible());
    }

    void guideDetailUnreadableIsTold_data()
    {
        // An answer may leave any figure out (the page shows it blank), so one that kept only its
        // first figure reads as such an answer: shown, nothing told.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int i = 0; i < kinds.size(); ++i) {
            const bool shown = kinds.at(i).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(i).name)
                << i << (shown ? QString() : QNTestBadAnswers::toldFor(kinds.at(i).fault, QStringLiteral("导购业绩明细数据有误，请稍后重试")));
        }
    }
    void guideDetailUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Replaces the guide set up by init(). It must come before the fault is planted and the
        // hub is opened, so that both belong to the manager's session.
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        gateway().setBehaviour(kSplDetail, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // Passing false skips the wait for figures, which arrive for only some of these rows; the
        // branch below waits for them where they are due.
        ECStatisticsShopPerformanceDetailController *detail = openGuideDetail(false);
        QVERIFY(detail);
        QTRY_VERIFY(gateway().count(kSplDetail) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(detail->guideDetailViewModel()->customDetailModel());
            // Asks only about this page's own message, so another toast would not fail the row.
            QVERIFY(!QNTestToast::shown(QStringLiteral("导购业绩明细数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // Nothing of the answer: no figures, no section, and no "暂无数据" standing for it.
        QVERIFY(!detail->guideDetailViewModel()->customDetailModel());
        QCOMPARE(detail->tableView()->numberOfSections(), 0);
        // What the engine refuses is a failed request, which keeps the page's failure state.
        if (message == QStringLiteral("导购业绩明细数据有误，请稍后重试"))
            QVERIFY(!detail->tableView()->isEmptyDataSetVisible());
    }

    void commissionPlanUnreadableIsTold_data()
    {
        // A plan that keeps only its first key (its tables' kinds) is a plan without a title,
        // shown as it is.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int i = 0; i < kinds.size(); ++i) {
            const bool shown = kinds.at(i).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(i).name)
                << i << (shown ? QString() : QNTestBadAnswers::toldFor(kinds.at(i).fault, QStringLiteral("提成方案数据有误，请稍后重试")));
        }
    }
    void commissionPlanUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        // The detail page must load with good figures first, because the plan is opened from a
        // button in one of its section headers. The fault is planted after that and concerns only
        // the plan's request.
        ECStatisticsShopPerformanceDetailController *detail = openGuideDetail();
        QVERIFY(detail);
        gateway().setBehaviour(kSplRoyalty, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // Returns to the top before the header of section 1 is looked up, as the tap below needs a
        // header view that exists and can be reached.
        detail->tableView()->scrollToRowAtIndexPath({0, 0});
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(detail->tableView()->headerViewForSection(1));
        QVERIFY(header && header->subBtn());
        QN_TAP(header->subBtn());
        ECStatisticsShopCommissionPlanController *plan = detail->commissionPlanController();
        QVERIFY(plan);
        QTRY_VERIFY(gateway().count(kSplRoyalty) >= 1);
        if (message.isEmpty()) {
            QTRY_VERIFY(!plan->isLoadingShown() && QNTestTransfers::running() == 0);
            QVERIFY(!QNTestToast::shown());
            // QString() compares equal to any empty string, so a label set to an empty text passes
            // just like one never set.
            QCOMPARE(plan->titlelabel()->text(), QString());
            QN_TAP(plan->closeButton());
            // The detail page gives no plan controller once the sheet is gone, so a null pointer
            // is the sign that closing has finished.
            QTRY_VERIFY(!detail->commissionPlanController());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!plan->isLoadingShown() && QNTestTransfers::running() == 0);
        // No title and no table of the answer; the sheet stays until it is closed.
        QCOMPARE(plan->titlelabel()->text(), QString());
        QVERIFY(plan->excelViews().isEmpty());
        QN_TAP(plan->closeButton());
        QTRY_VERIFY(!detail->commissionPlanController());
    }

    // Unlike the detail and the plan, this case has no row that is shown without a message: the
    // test takes a toast every time, so a calculation that kept only part of its data must be told
    // too if it is among the rows.
    void commissionCalculationUnreadableIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("计算明细数据有误，请稍后重试")); }
    void commissionCalculationUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        ECStatisticsShopPerformanceDetailController *detail = openGuideDetail();
        QVERIFY(detail);
        gateway().setBehaviour(kSplCalculate, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // "业绩提成" opens its calculation.
        QN_TAP_ROW(detail->tableView(), {1, 0});
        ECStatisticsShopCalculateDetailController *calculation = nullptr;
        // This ends as soon as the calculation page is on top, possibly still moving and loading.
        // The wait after the toast therefore asks for navigation at rest as well.
        QTRY_VERIFY((calculation = qobject_cast<ECStatisticsShopCalculateDetailController *>(nav()->topViewController())));
        QTRY_VERIFY(gateway().count(kSplCalculate) >= 1);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!calculation->isLoadingShown() && QNTestTransfers::running() == 0 && QNTestNavigation::atRest(*nav()));
        // The placeholders stay: no amount, period, rule or table of the answer.
        QCOMPARE(calculation->commissionLabel()->text(), QString());
        QCOMPARE(calculation->timeLabel()->text(), QString());
        QCOMPARE(calculation->cutWayLabel()->text(), QString());
        QVERIFY(!calculation->excelView());
    }
    // Good answers the pages read as they are: a task without its name is a row with an empty
    // title beside the named one; a plan whose title is missing, null or a number shows an empty
    // title or the number's text, and its tables.
    void sparseTaskStatisticsAreShown()
    {
        // Three forms of a name: present, key left out, and null, which is what a default
        // QJsonValue holds. The last is checked only through the row count.
        const QJsonArray tasks{QJsonObject{{"taskName", "拉新任务"}, {"completeRate", 50}},
                               QJsonObject{{"completeRate", 20}, {"taskTime", "2026-12-01"}},
                               QJsonObject{{"taskName", QJsonValue()}, {"completeRate", 10}}};
        gateway().setFixture(kSplTasks, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                    {"data", QJsonObject{{"pageList", tasks}, {"totalCount", 3}}}});
        QWidget *root = nav()->topViewController();
        QVariantMap parameters;
        CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(root, &parameters);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() != root && QNTestNavigation::atRest(*nav()), ECTestData::kPatienceMs);
        auto *page = qobject_cast<ECTaskStatisticalViewController *>(nav()->topViewController());
        QVERIFY(page);
        // All three tasks must become rows; dropping those without a name would leave 1.
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        auto *first = qobject_cast<ECTaskStatisticalCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        auto *second = qobject_cast<ECTaskStatisticalCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(first && second);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("拉新任务"));
        QCOMPARE(second->titleLabel()->text(), QString());
        QVERIFY(!QNTestToast::shown());
    }

    void sparseCommissionPlanIsShown_data()
    {
        QTest::addColumn<QJsonValue>("title");
        QTest::addColumn<QString>("shown");
        // Undefined stands for a key that is left out, and the test then skips the insert. The
        // default value in the next row is a JSON null, which is inserted, so the two rows send
        // different answers.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString();
        QTest::newRow("null") << QJsonValue() << QString();
        QTest::newRow("a number") << QJsonValue(2026) << QStringLiteral("2026");
    }
    void sparseCommissionPlanIsShown()
    {
        QFETCH(QJsonValue, title);
        QFETCH(QString, shown);
        // One entry in details, holding a single row with a single cell, so the sheet is expected
        // to build exactly one table.
        QJsonObject plan{{"details", QJsonArray{QJsonObject{
                                         {"commissionType", 1},
                                         {"commissionTypeStr", "销售提成"},
                                         {"detailRows", QJsonArray{QJsonArray{QJsonObject{{"text", "1000元以上"}}}}}}}}};
        if (!title.isUndefined())
            plan.insert("title", title);
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        ECStatisticsShopPerformanceDetailController *detail = openGuideDetail();
        QVERIFY(detail);
        // Set after the detail page has opened and before the button is tapped, so the sheet's
        // first request already gets this plan.
        gateway().setFixture(kSplRoyalty, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", plan}});
        detail->tableView()->scrollToRowAtIndexPath({0, 0});
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(detail->tableView()->headerViewForSection(1));
        QVERIFY(header && header->subBtn());
        QN_TAP(header->subBtn());
        ECStatisticsShopCommissionPlanController *sheet = detail->commissionPlanController();
        QVERIFY(sheet);
        // The table count is part of the wait because the other two conditions can also hold
        // before the sheet has sent its request.
        QTRY_VERIFY(!sheet->isLoadingShown() && QNTestTransfers::running() == 0 && sheet->excelViews().size() == 1);
        QCOMPARE(sheet->titlelabel()->text(), shown);
        QVERIFY(!QNTestToast::shown());
        QN_TAP(sheet->closeButton());
        QTRY_VERIFY(!detail->commissionPlanController());
    }
};

// The .moc include below has to follow the class: Q_OBJECT is used in a source file, so the
// generated code needs the full class definition in this same unit.
QN_TEST_MAIN(tst_ECStatisticsPerformanceLoads)
#include "tst_ECStatisticsPerformanceLoads.moc"
