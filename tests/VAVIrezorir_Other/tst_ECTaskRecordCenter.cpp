// The task record centre as a user meets it, against the sandbox gateway: opened through the
// mediator, by class name and from the workbench's route; one tab per status; tab taps load
// that status; a row opens the task's detail, "失败明细" its failed sends; a filter result
// changes the icon and what the tabs load; the search button opens the search on the tab's
// status.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediator_QNRouterJump.h"
#include "ECTaskRecordCell.h"
#include "ECTaskFailedListViewController.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordSubController.h"
#include "ECTaskRecordTaskDetailController.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "PZThemeManager.h"
#include "TaskRecordSearchController.h"
#include "VAVIrezorir_OtherModule.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The names double as keys into the sandbox gateway, which keeps a request count and the last
// parameters per name, so a test can tell a status query from a list query.
const QString kCentreListApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");
const QString kCentreStatusApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskStatusList");

// Builds the instant in the machine's local time zone, since a QDateTime made from a date and a
// time is local. The milliseconds part is zero, so 23:59:59 gives the last whole second of a day,
// which is how the tests write the end of a range.
qint64 centreLocalMs(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
}
} // namespace

// One stage, one gateway and one registered module serve the whole run. Each test function, and
// each of its data rows, starts from init()'s reset and opens its own centre, so tests must not
// rely on pages left by an earlier one.
class tst_ECTaskRecordCenter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage and set in initTestCase(). It is not deleted here.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Waits until the top page has the wanted type and no transition is running, because a page
    // already on the stack may still be moving. If another type stays on top until the timeout,
    // the result is null, so callers check it before use.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        // On failure the QTRY macros leave the enclosing function with a bare return, which does
        // not compile in a function that returns a pointer. The lambda takes that return, and the
        // failure is still recorded against the running test.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // The centre opened through the mediator from the root page, with its tabs loaded.
    ECTaskRecordCenterController *openCentre()
    {
        // The page to open from travels as a QObject pointer inside a QVariant, which is the form
        // mediatorWithoutAPageOpensNothing() varies to see the call ignored.
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        auto *centre = waitForTop<ECTaskRecordCenterController>();
        if (!centre)
            return nullptr;
        // The page is on top before the status answer has arrived. Tests index subVcArr() straight
        // away, so the four tabs are waited for here.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(centre->subVcArr().size(), 4, QNTestRunner::kPatienceMs); }();
        return centre;
    }

    static int rowsOf(ECTaskRecordSubController *list) { return list->tableView()->numberOfRowsInSection(0); }

    // Taps through the table's viewport like a user, so the cell's own hit handling decides what
    // opens.
    static bool tapRow(ECTaskRecordSubController *list, int row)
    {
        QNTableView *table = list->tableView();
        // The rectangle is in content coordinates and the tap in viewport coordinates, so the
        // scroll offset is taken off. A row whose top is at 142 in a list scrolled by 100 is
        // tapped at y = 142 + 30 - 100 = 72.
        const QRectF rect = table->rectForRowAtIndexPath({0, row});
        // The card's left part: away from the failure button at the lower right.
        const QPoint at(int(rect.left()) + 40, int(rect.top()) + 30 - table->contentOffsetY());
        return QNTestInput::tap(table->viewport(), at);
    }

    // The item rectangle is in the menu view's own coordinates, so its centre can be tapped on
    // that view without mapping.
    static bool tapTab(ECTaskRecordCenterController *centre, int index)
    {
        return QNTestInput::tap(centre->menuView(), centre->menuView()->itemRect(index).center().toPoint());
    }

private slots:
    // The order matters: the stage must have started before its gateway is fetched, and the
    // business, theme and module are registered before a test opens a page. A failed QVERIFY here
    // makes Qt Test skip the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Several tests compare absolute request counts and stack sizes, so each needs a fresh stage.
    void init() { QVERIFY(m_stage.reset()); }

    // Runs after a failed test too, so a clock fixed by one test cannot shift the default date
    // range of the next.
    void cleanup() { QNClock::reset(); }

    void opensThroughTheMediatorWithOneTabPerStatus()
    {
        // The default range follows the current day. With the clock at 15 March 2026 it must begin
        // at midnight on 16 September 2025 and end at 23:59:59 on 15 March, which the checks below
        // spell out.
        QNClock::setFixed(centreLocalMs(2026, 3, 15, 10));
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        QCOMPARE(centre->windowTitle(), QStringLiteral("任务列表"));
        QCOMPARE(centre->titles(), (QStringList{"全部", "进行中", "已完成", "已取消"}));
        QCOMPARE(centre->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QN_REACHABLE(centre->searchButton());
        QN_REACHABLE(centre->filterButton());
        // The first tab lists its first page with the default range.
        ECTaskRecordSubController *all = centre->subVcArr().at(0);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(all), 10, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kCentreListApi);
        // The status is sent twice, at the top level and as taskStatus inside queryParameter, and
        // the two must agree.
        QCOMPARE(param.value("status").toInteger(), 0);
        const QJsonObject query = param.value("queryParameter").toObject();
        QCOMPARE(query.value("taskStatus").toInteger(), 0);
        QCOMPARE(query.value("bizType").toInteger(), 3);
        QCOMPARE(query.value("taskCreateStartTime").toInteger(), centreLocalMs(2025, 9, 16));
        QCOMPARE(query.value("taskCreateEndTime").toInteger(), centreLocalMs(2026, 3, 15, 23, 59, 59));
        // Without a filter the type key is left out altogether, not sent as 0.
        QVERIFY(!query.contains("taskType"));
        // Other tabs load only when shown.
        QCOMPARE(m_gateway->count(kCentreListApi), 1);
    }

    void mediatorWithoutAPageOpensNothing()
    {
        // The page on top is remembered first, so the end of the test can show that the stack did
        // not change.
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Other"),
                                                    QStringLiteral("TaskRecordCenter"), {}, false);
        // A plain QObject is a valid pointer but no widget, so it covers the case of a parameter
        // that is present but of the wrong kind.
        QObject notAPage;
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(&notAPage)}}, false);
        // Lets queued work run before the absence of a new page is checked. Without it a push that
        // was merely delayed would go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(nav()->topViewController(), root);
        // No status query means that no centre began loading, even one that was never shown.
        QCOMPARE(m_gateway->count(kCentreStatusApi), 0);
    }

    void opensByClassNameAndFromTheWorkbenchRoute_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("class name, empty parameters") << 0;
        QTest::newRow("workbench route") << 1;
    }

    void opensByClassNameAndFromTheWorkbenchRoute()
    {
        // Both ways pass empty parameters. The class-name way starts from the top page, the route
        // from the navigation controller itself, and either must end with a centre that loads its
        // four tabs.
        QFETCH(int, way);
        if (way == 0) {
            QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECTaskRecordCenterController"),
                                              QVariantMap());
        } else {
            CTMediator_QNRouterJump::routerJumpWithTarget(QStringLiteral("VAVIrezorir_Other"), nav(),
                                                          QStringLiteral("ECTaskRecordCenterController"), QVariantMap());
        }
        auto *centre = waitForTop<ECTaskRecordCenterController>();
        QVERIFY(centre);
        QTRY_COMPARE_WITH_TIMEOUT(centre->titles().size(), 4, QNTestRunner::kPatienceMs);
    }

    void routeToAnotherPageOpensNothing()
    {
        // The route is given the name of another real page class, so the test shows that it picks
        // by name and does not open whatever it is asked for.
        QWidget *root = nav()->topViewController();
        CTMediator_QNRouterJump::routerJumpWithTarget(QStringLiteral("VAVIrezorir_Other"), nav(),
                                                      QStringLiteral("TaskRecordSearchController"), QVariantMap());
        QCoreApplication::processEvents();
        QCOMPARE(nav()->topViewController(), root);
    }

    void noStatusesNoTabs()
    {
        // A successful answer with an empty list, which is a different case from a failed request.
        // It is set before the page opens, because opening the page sends the query.
        m_gateway->setFixture(kCentreStatusApi, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"statusList", QJsonArray()}}}});
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECTaskRecordCenterController"),
                                          QVariantMap());
        auto *centre = waitForTop<ECTaskRecordCenterController>();
        QVERIFY(centre);
        // The count rises when the request reaches the gateway. The events processed next let the
        // page handle the answer before its empty titles are checked.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreStatusApi), 1, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QVERIFY(centre->titles().isEmpty());
        QCOMPARE(centre->queryParameter()->taskStatus.toLongLong(), 0);
        // A filter result without tabs only updates the state and the icon.
        centre->didSelectFilter(5, 0, 0);
        // Type 5 alone is enough for the highlighted icon, since both times are 0 here. With no
        // tab to reload, the list query must stay at zero requests.
        QCOMPARE(centre->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        QCOMPARE(m_gateway->count(kCentreListApi), 0);
    }

    void tabTapLoadsThatStatus()
    {
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        // In the sandbox's status list the tab index and the status value coincide, so tab 2 (已完成)
        // must ask for status 2.
        QVERIFY(tapTab(centre, 2));
        QCOMPARE(centre->selectedIndex(), 2);
        ECTaskRecordSubController *done = centre->subVcArr().at(2);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(done), 10, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kCentreListApi);
        QCOMPARE(param.value("status").toInteger(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("taskStatus").toInteger(), 2);
        // Rows of ended tasks with failed sends have the taller look with their button.
        auto *failedRow = qobject_cast<ECTaskRecordCell *>(done->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(failedRow);
        QVERIFY(failedRow->failListBtn()->isVisible());
        // Row 1 has failed sends and row 0 has none, so the same list shows both heights: 184 with
        // the button and 142 without it.
        QCOMPARE(done->tableView()->rectForRowAtIndexPath({0, 1}).height(), 184.0);
        QCOMPARE(done->tableView()->rectForRowAtIndexPath({0, 0}).height(), 142.0);
        // The status text shows in the failure colour as the list draws it.
        QLabel *status = failedRow->statusTitle();
        // The colour is read through the label's own foreground role, so the comparison looks at
        // the colour the label really draws its text with.
        QCOMPARE(status->palette().color(status->foregroundRole()),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
        // The cancelled tab, shown later, lists its own tasks.
        QVERIFY(tapTab(centre, 3));
        // This tab's 4 tasks fit in one page, unlike the ended ones, which fill a first page of
        // 10.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(centre->subVcArr().at(3)), 4, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCentreListApi).value("status").toInteger(), 3);
    }

    // Wheeling past the end of the "全部" list (25 tasks) loads pages 2 and 3, then no more.
    void scrollingPastTheEndLoadsTheNextPages()
    {
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        ECTaskRecordSubController *all = centre->subVcArr().at(0);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(all), 10, QNTestRunner::kPatienceMs);
        QNRefreshFooter *footer = all->tableView()->refreshFooter();
        QVERIFY(footer && !footer->isRefreshHidden());
        // The list grows from 10 to 20 to 25 rows: page 2 is full and page 3 brings the last 5.
        // The wheel loop stops as soon as loading starts or the rows are there, and its 40 turns
        // keep a footer that never loads from hanging the test.
        for (int expected : {20, 25}) {
            // Until the footer starts loading (it ignores wheels while it loads).
            for (int turn = 0; turn < 40 && !footer->isRefreshing() && rowsOf(all) < expected; ++turn)
                QN_SCROLL(all->tableView()->viewport(), QPoint(0, -1200));
            QTRY_COMPARE_WITH_TIMEOUT(rowsOf(all), expected, QNTestRunner::kPatienceMs);
            QCOMPARE(m_gateway->lastParam(kCentreListApi).value("pageIndex").toInt(), expected == 20 ? 2 : 3);
        }
        // A loading footer ignores wheels, so it must be idle first. Otherwise the five turns
        // below would prove nothing about the end of the list.
        QTRY_VERIFY_WITH_TIMEOUT(!footer->isRefreshing(), QNTestRunner::kPatienceMs);
        const int requests = m_gateway->count(kCentreListApi);
        for (int turn = 0; turn < 5; ++turn)
            QN_SCROLL(all->tableView()->viewport(), QPoint(0, -1200));
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kCentreListApi), requests); // the server has no more
    }

    void rowOpensTheDetailAndTheButtonTheFailedSends()
    {
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        QVERIFY(tapTab(centre, 2));
        ECTaskRecordSubController *done = centre->subVcArr().at(2);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(done), 10, QNTestRunner::kPatienceMs);

        QVERIFY(tapRow(done, 0));
        auto *detail = waitForTop<ECTaskRecordTaskDetailController>();
        QVERIFY(detail);
        QCOMPARE(detail->taskId(), 880104); // the first ended task of the sandbox
        nav()->popViewControllerAnimated(false);
        // QCOMPARE needs both sides to have the same type, hence the cast to QWidget. The wait
        // makes sure the centre is back before its second row is used.
        QTRY_COMPARE_WITH_TIMEOUT(nav()->topViewController(), static_cast<QWidget *>(centre), QNTestRunner::kPatienceMs);

        // Row 1 carries task 880105, the one after the 880104 just opened from row 0, so the two
        // ids show that each tap used its own row.
        auto *failedRow = qobject_cast<ECTaskRecordCell *>(done->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(failedRow);
        QN_SETTLE(failedRow->failListBtn());
        QN_TAP(failedRow->failListBtn());
        auto *failed = waitForTop<ECTaskFailedListViewController>();
        QVERIFY(failed);
        QCOMPARE(failed->mainTaskId(), 880105);
        // Only the failed sends opened, not the detail as well.
        QCOMPARE(nav()->viewControllers().size(), 3);
    }

    void filterResultReloadsTheTabs()
    {
        QNClock::setFixed(centreLocalMs(2026, 3, 15, 10));
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        // This sets up the three cases followed below: tab 1 is selected, tab 0 was loaded on
        // opening and is now hidden, and tabs 2 and 3 have not been shown.
        QVERIFY(tapTab(centre, 1));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(centre->subVcArr().at(1)), 3, QNTestRunner::kPatienceMs);
        // The rows of tab 1 are waited for first, so its own request cannot arrive after the
        // clearing. From here on the counts 1 to 4 belong to the filter steps.
        m_gateway->clearReceived();

        // What the filter hands back for type 5 and the default range.
        centre->didSelectFilter(5, centre->viewModel()->initialTaskCreateStartTime(),
                                centre->viewModel()->initialTaskCreateEndTime());
        QCOMPARE(centre->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        QN_REACHABLE(centre->filterButton());
        // The selected tab reloads at once, with the type and the default range.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreListApi), 1, QNTestRunner::kPatienceMs);
        QJsonObject param = m_gateway->lastParam(kCentreListApi);
        QCOMPARE(param.value("status").toInteger(), 1);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        // The whole object is compared, so an unexpected extra key fails as well as a wrong value.
        QCOMPARE(param.value("queryParameter").toObject(),
                 (QJsonObject{{"bizType", 3}, {"taskType", 5}, {"taskStatus", 1},
                              {"taskCreateStartTime", centreLocalMs(2025, 9, 16)},
                              {"taskCreateEndTime", centreLocalMs(2026, 3, 15, 23, 59, 59)}}));

        // Another tab reloads once, when it is next shown.
        QVERIFY(tapTab(centre, 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreListApi), 2, QNTestRunner::kPatienceMs);
        param = m_gateway->lastParam(kCentreListApi);
        QCOMPARE(param.value("status").toInteger(), 0);
        QCOMPARE(param.value("queryParameter").toObject().value("taskType").toInteger(), 5);
        // The reload must be over before the tabs are switched again. Going to tab 1 and back then
        // shows that the pending reload was used up: the count stays at 2.
        QTRY_VERIFY_WITH_TIMEOUT(!centre->subVcArr().at(0)->isBeginRefresh(), QNTestRunner::kPatienceMs);
        QVERIFY(tapTab(centre, 1));
        QVERIFY(tapTab(centre, 0));
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kCentreListApi), 2);

        // A tab never shown before loads once, with the filter's conditions.
        QVERIFY(tapTab(centre, 3));
        // The first load and the pending reload must merge into one request, so the count goes
        // from 2 to 3 and not to 4.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreListApi), 3, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!centre->subVcArr().at(3)->isBeginRefresh(), QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCentreListApi).value("status").toInteger(), 3);
        QCOMPARE(m_gateway->lastParam(kCentreListApi).value("queryParameter").toObject().value("taskType").toInteger(), 5);
        QVERIFY(tapTab(centre, 0));
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kCentreListApi), 3);

        // A reset (type 0 and the default range) brings the plain icon back.
        centre->didSelectFilter(0, centre->viewModel()->initialTaskCreateStartTime(),
                                centre->viewModel()->initialTaskCreateEndTime());
        QCOMPARE(centre->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        // Tab 0 is the selected one now, so it alone reloads at once, and the type key disappears
        // from its parameters again.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreListApi), 4, QNTestRunner::kPatienceMs);
        QVERIFY(!m_gateway->lastParam(kCentreListApi).value("queryParameter").toObject().contains("taskType"));
    }

    void searchOpensOnTheSelectedTabsStatus()
    {
        ECTaskRecordCenterController *centre = openCentre();
        QVERIFY(centre);
        // The filter is set before the tab is tapped, so the search has both a type and a status
        // to take over. Both happen to be 2 here.
        centre->didSelectFilter(2, 0, 0);
        QVERIFY(tapTab(centre, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!centre->subVcArr().at(2)->isBeginRefresh(), QNTestRunner::kPatienceMs);
        // The tab's load is finished by now, so after the clearing the single list request counted
        // below is the one sent by the search page.
        m_gateway->clearReceived();
        QN_TAP(centre->searchButton());
        auto *search = waitForTop<TaskRecordSearchController>();
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索任务"));
        QCOMPARE(search->status(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCentreListApi), 1, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kCentreListApi);
        QCOMPARE(param.value("status").toInteger(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("taskStatus").toInteger(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("taskType").toInteger(), 2);
        // The search works on its own conditions: the tab's stay as they were.
        QVERIFY(search->queryParameter() != centre->subVcArr().at(2)->viewModel()->queryParameter());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the .moc file made from it has to be
// included after the class.
QN_TEST_MAIN(tst_ECTaskRecordCenter)
#include "tst_ECTaskRecordCenter.moc"
