// The task record centre's list against load answers it cannot read: each is told, and the tab
// shows no rows made of it (no blank task, no empty list standing for "no tasks").

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordSubController.h"
#include "PZThemeManager.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_OtherModule.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTrlListApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");
} // namespace

// listLoadIsTold() runs once for each row that listLoadIsTold_data() adds. init() and cleanup()
// run around each of those rows, initTestCase() and cleanupTestCase() once around them all.
class tst_ECTaskRecordLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started on still
    // exists.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // The bad answer and the fixed clock are set inside the test, so both are taken back here,
        // which also happens when a check fails and the test returns early.
        m_stage.gateway()->clearBehaviours();
        QNClock::reset();
        QNTestToast::clearAll();
    }

    void listLoadIsTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("任务列表数据异常，请稍后重试"));
    }
    void listLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The day the fixture's first page answers for.
        QNClock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)).toMSecsSinceEpoch());
        // Set before the page opens, since opening it is what sends the list request. kind is a
        // position in QNTestBadAnswers::kinds(), not the fault itself.
        m_stage.gateway()->setBehaviour(kTrlListApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        ECTaskRecordCenterController *centre = nullptr;
        // Each poll looks up the top page afresh. The four tabs must exist before index 0 is read
        // below.
        QTRY_VERIFY_WITH_TIMEOUT((centre = qobject_cast<ECTaskRecordCenterController *>(nav()->topViewController()))
                                     && centre->subVcArr().size() == 4,
                                 QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QNTableView *table = centre->subVcArr().at(0)->tableView();
        // A list still waiting for its answer also has 0 rows, so the count means something only
        // once the header has stopped and no transfer runs.
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        // The message only: no "暂无数据" standing for "no tasks".
        QVERIFY(!table->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECTaskRecordLoads)
#include "tst_ECTaskRecordLoads.moc"
