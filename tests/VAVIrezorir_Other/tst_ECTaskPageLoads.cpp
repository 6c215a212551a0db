// The task pages' loads (the centre's status tabs, a task's detail and progress, its coupons,
// customers and failed sends, the type and failed-send filters) against answers they cannot
// read: each is told with the page's own message, and nothing of it stands as rows, tabs or
// options (no empty list standing for "nothing there").

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECTaskFailedFilterViewModel.h"
#include "ECTaskFailedListFilterController.h"
#include "ECTaskFailedListViewController.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordDrillDownControllers.h"
#include "ECTaskRecordFilterController.h"
#include "ECTaskRecordFilterHook.h"
#include "ECTaskRecordTaskDetailController.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_OtherModule.h"
#include "ECTaskRecordFilterViews.h"
#include "QNRefreshControl.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Picks the page a data row opens and the branch that judges it. Every value has its own case in
// unreadableLoadIsTold(), with Detail and Progress sharing one because they are two sections of
// the same page.
enum class TplPage { Status, Detail, Progress, Coupons, Customers, Failed, TypeFilter, FailedFilter };

constexpr qint64 kTplTask = 880001;
// The failed-send filter case uses its own task id because it waits for at least one row in the
// list before it opens the filter; the answer for this id must hold rows.
constexpr qint64 kTplFilterTask = 880002;
} // namespace
// QtTest stores column values as QVariant, so addColumn<TplPage> and QFETCH need the type
// declared. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TplPage)

class tst_ECTaskPageLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves all rows: started in initTestCase(), put back by reset() before each row
    // and finished at the end. nav() and gateway() are only usable between start and finish.
    QNPageHarness m_stage;
    // The QPointer turns null by itself when the filter is deleted, so cleanup() can test it
    // without knowing who destroyed the widget.
    QPointer<QWidget> m_overlay; // a filter shown over the stack, taken off after the case

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // Jumps to the page by class name, then polls until the navigation has settled with a visible
    // Page on top. The result is null if the transition is still running or another type is on top
    // when the wait ends, so callers check it first.
    template<class Page>
    Page *open(const QString &className, const QVariantMap &params)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), className, false, params);
        Page *page = nullptr;
        QTest::qWaitFor(
            [&] {
                // Read anew on each poll. While a transition runs the top controller is not taken,
                // so the caller never starts judging a page that is still sliding in.
                page = nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
                return page && page->isVisible();
            },
            QNTestRunner::kPatienceMs);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The order matters: the harness needs the valid directory, and the next line already uses
        // the gateway, which is reached through the started harness.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // A toast left from an earlier row could carry the same text as this row's message and
        // satisfy consume() too early.
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // QtTest runs cleanup() even when a check has ended the test function early, so a filter
        // may still be open here. Each filter type is closed its own way, and the cast yields null
        // for the other type or for no overlay.
        if (auto *failed = qobject_cast<ECTaskFailedListFilterController *>(m_overlay.data()); failed && failed->isVisible())
            failed->dismiss();
        if (auto *types = qobject_cast<ECTaskRecordFilterController *>(m_overlay.data()); types && types->isVisible())
            QN_TAP(types->bottomView()->rightBtn());
        // Closing may take a while, so the next row only starts once the overlay is really hidden.
        if (m_overlay)
            QTRY_VERIFY(!m_overlay->isVisible());
        // Faults are set per route and would otherwise still be in force when the next row loads
        // its pages.
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }

    void unreadableLoadIsTold_data()
    {
        QTest::addColumn<TplPage>("page");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: the answer is read as it is
        struct Row
        {
            const char *name;
            TplPage page;
            const char *route;
            QString message;
            QNTestBadAnswers::Telling telling;
            // Kinds the page shows as its rules read them, nothing told.
            QList<SandboxGateway::DataFault> shown = {};
        };
        QNTestBadAnswers::Telling asData; // 100,000 rows are still rows: shown as the server sent them
        // An empty text here means that nothing is told for the huge answer, which sends the test
        // into its "read as it is" branch, where 100000 rows are expected.
        asData.huge = QString();
        // Copied after asData.huge was emptied, so the progress page takes over that exception and
        // adds the one for markup.
        QNTestBadAnswers::Telling stepsAsWritten = asData; // a step's text is shown as written
        stepsAsWritten.markupShown = true;
        // A chip is a widget each: 100,000 task types are no list a sheet can hold.
        QNTestBadAnswers::Telling typesTold;
        typesTold.huge = QStringLiteral("任务类型数据异常，请稍后重试");
        const QList<Row> pages{
            {"status tabs", TplPage::Status, "VAVIrezorir.commonTask.queryTaskStatusList",
             QStringLiteral("任务状态数据异常，请稍后重试"), asData},
            {"detail", TplPage::Detail, "VAVIrezorir.commonTask.queryCouponTaskDetail",
             QStringLiteral("任务详情数据异常，请稍后重试"), asData},
            {"progress", TplPage::Progress, "VAVIrezorir.commonTask.queryTaskProgressList",
             QStringLiteral("任务进度数据异常，请稍后重试"), stepsAsWritten},
            {"coupons", TplPage::Coupons, "VAVIrezorir.commonTask.queryCouponTaskCouponInfoList",
             QStringLiteral("优惠券信息数据异常，请稍后重试"), asData},
            {"customers", TplPage::Customers, "VAVIrezorir.commonTask.queryCouponTaskCustomerInfoList",
             QStringLiteral("客户信息数据异常，请稍后重试"), asData},
            {"failed sends", TplPage::Failed, "VAVIrezorir.commonTask.queryCouponTaskFailDetaiList",
             QStringLiteral("发送失败明细数据异常，请稍后重试"), {}},
            {"type filter", TplPage::TypeFilter, "VAVIrezorir.commonTask.queryAllTaskType",
             QStringLiteral("任务类型数据异常，请稍后重试"), typesTold},
            // Kept to their first key, the groups are groups without options, as the server may send
            // them: shown as titles alone.
            {"failed-send filter", TplPage::FailedFilter, "VAVIrezorir.commonTask.selectIssueResultFilterInfo",
             QStringLiteral("筛选项数据异常，请稍后重试"), {}, {SandboxGateway::DataFault::FirstKeyOnly}},
        };
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const Row &row : pages) {
            // The row stores the index of the kind, not the fault itself. The test looks it up
            // again with kinds().at(kind), which relies on kinds() giving the same order on each
            // call.
            for (int k = 0; k < kinds.size(); ++k) {
                // A fault listed in the row's shown list wins over the telling. For example,
                // FirstKeyOnly on the failed-send filter gets an empty message, while the same
                // fault on another page goes through toldFor().
                const QString message = row.shown.contains(kinds.at(k).fault)
                                            ? QString()
                                            : QNTestBadAnswers::toldFor(kinds.at(k).fault, row.message, row.telling);
                QTest::addRow("%s, %s", row.name, kinds.at(k).name)
                    << row.page << QString::fromLatin1(row.route) << k << message;
            }
        }
    }
    void unreadableLoadIsTold()
    {
        QFETCH(TplPage, page);
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Set before any page is opened, so that the page's first load already meets the bad
        // answer.
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        switch (page) {
        case TplPage::Status: {
            // The centre is opened through the mediator with the current top controller as its
            // parent, not through open(), so this case has to wait for the page itself.
            CTMediator::sharedInstance()->performTarget(
                QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
                {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
            ECTaskRecordCenterController *centre = nullptr;
            // The assignment is repeated on every poll, so centre holds the page as soon as it is
            // on top. The inner parentheses mark the assignment as intended.
            QTRY_VERIFY_WITH_TIMEOUT((centre = qobject_cast<ECTaskRecordCenterController *>(nav()->topViewController())),
                                     QNTestRunner::kPatienceMs);
            QTRY_VERIFY(gateway().count(route) >= 1);
            if (message.isEmpty()) {
                // One sub controller is expected per status in the answer, hence 100000 for the
                // huge one.
                QTRY_COMPARE(centre->subVcArr().size(), 100000);
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // No tabs made of the answer.
            QVERIFY(centre->subVcArr().isEmpty());
            break;
        }
        case TplPage::Detail:
        case TplPage::Progress: {
            auto *detail = open<ECTaskRecordTaskDetailController>(QStringLiteral("ECTaskRecordTaskDetailController"),
                                                                  {{QStringLiteral("taskId"), kTplTask}});
            QVERIFY(detail);
            // Details are section 0 and progress steps section 1, so 1 - unread gives the other
            // half: for Progress, unread is 1 and other is 0.
            const int unread = page == TplPage::Detail ? 0 : 1;
            const int other = 1 - unread;
            if (message.isEmpty()) {
                const bool huge = QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows;
                // An empty message covers two outcomes. The huge answer must give 100000 rows; any
                // other accepted kind must give the usual count, 7 for details or 3 for progress,
                // such as steps whose markup is shown as text.
                QTRY_COMPARE(detail->tableView()->numberOfRowsInSection(unread), huge ? 100000 : unread == 0 ? 7 : 3);
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // The other half of the page comes as it is; the unreadable half shows nothing.
            QTRY_COMPARE(detail->tableView()->numberOfRowsInSection(other), other == 0 ? 7 : 3);
            // No waiting is needed for this half: its message has already been consumed, so its
            // answer has been dealt with.
            QCOMPARE(detail->tableView()->numberOfRowsInSection(unread), 0);
            break;
        }
        case TplPage::Coupons: {
            auto *coupons = open<ECTaskRecordCouponsListController>(QStringLiteral("ECTaskRecordCouponsListController"),
                                                                   {{QStringLiteral("mainTaskId"), kTplTask}});
            QVERIFY(coupons);
            QTRY_VERIFY(gateway().count(route) >= 1);
            if (message.isEmpty()) {
                QTRY_COMPARE(coupons->tableView()->numberOfRowsInSection(0), 100000);
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(coupons->tableView()->numberOfRowsInSection(0), 0);
            break;
        }
        case TplPage::Customers: {
            auto *customers = open<ECTaskRecordCustomerListController>(QStringLiteral("ECTaskRecordCustomerListController"),
                                                                      {{QStringLiteral("mainTaskId"), kTplTask}});
            QVERIFY(customers);
            if (message.isEmpty()) {
                QTRY_COMPARE(customers->tableView()->numberOfRowsInSection(0), 100000);
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(customers->tableView()->numberOfRowsInSection(0), 0);
            break;
        }
        case TplPage::Failed: {
            auto *failed = open<ECTaskFailedListViewController>(QStringLiteral("ECTaskFailedListViewController"),
                                                               {{QStringLiteral("mainTaskId"), kTplTask}});
            QVERIFY(failed);
            // There is no branch for an empty message here, so the data table has to give this
            // page a message for every kind, the huge answer included.
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(failed->tableView()->numberOfRowsInSection(0), 0);
            break;
        }
        case TplPage::TypeFilter: {
            // The callback receives the chosen filter values; it stays empty because this case
            // never confirms a choice.
            auto *filter = qobject_cast<ECTaskRecordFilterController *>(
                ECTaskRecordFilterHook::createFilter(nav()->topViewController(), [](qint64, qint64, qint64) {}));
            QVERIFY(filter);
            // Stored before the checks that follow, since a failing check returns at once and
            // cleanup() must still find the filter to close it.
            m_overlay = filter;
            ECTaskRecordFilterHook::showFilter(filter, 0, 0, 0);
            QTRY_VERIFY(filter->isVisible());
            QVERIFY(QNTestToast::consume(message));
            // No type chips made of the answer.
            QVERIFY(filter->chipCells().isEmpty());
            break;
        }
        case TplPage::FailedFilter: {
            // Lifts the fault set before the switch, so the list under the filter loads
            // undisturbed. The fault is put back only after the rows are there and the refresh has
            // ended, and before the tap that opens the filter.
            gateway().clearBehaviours();
            auto *failed = open<ECTaskFailedListViewController>(QStringLiteral("ECTaskFailedListViewController"),
                                                               {{QStringLiteral("mainTaskId"), kTplFilterTask}});
            QVERIFY(failed);
            QTRY_VERIFY(failed->tableView()->numberOfRowsInSection(0) > 0);
            QTRY_VERIFY(!failed->tableView()->refreshHeader()->isRefreshing());
            gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
            QVERIFY(QNTestInput::tap(failed->filterButton()));
            // Fetched after the tap, as the tap is what brings the filter up.
            ECTaskFailedListFilterController *filter = failed->filterViewController();
            QVERIFY(filter);
            m_overlay = filter;
            QTRY_VERIFY(filter->isVisible());
            if (message.isEmpty()) {
                // Waiting for the groups first proves that the answer has arrived. Without it, the
                // checks for no options and no toast would also pass before anything was loaded.
                QTRY_VERIFY(!filter->viewModel()->filterInfoList.isEmpty());
                QCOMPARE(filter->optionCells(0).size(), 0);
                QVERIFY(!QNTestToast::shown());
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // No groups of options to choose from.
            QVERIFY(filter->viewModel()->filterInfoList.isEmpty());
            // Asks for group 0 although no group exists; the filter has to answer with an empty
            // list.
            QCOMPARE(filter->optionCells(0).size(), 0);
            break;
        }
        }
    }
};

QN_TEST_MAIN(tst_ECTaskPageLoads)
#include "tst_ECTaskPageLoads.moc"
