// The guide's task statistics against answers it cannot read: each is told, and the list shows
// no task of the answer and no "暂无数据" for it.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECTaskStatisticalViewController.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kSplTasks = QStringLiteral("ZODud.guideTaskStatistical.queryAppTaskAnalyzeList");
// 2026-12-20 10:00 in UTC+8.
constexpr qint64 kSplNow = 1797696000000 + 10 * 3600000;
} // namespace

class tst_ECStatisticsPerformanceLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        QNClock::setFixed(kSplNow);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void taskStatisticsUnreadableIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        QNTestBadAnswers::addRows(QStringLiteral("任务统计数据异常，请稍后重试"), telling);
    }
    void taskStatisticsUnreadableIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kSplTasks, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // As the guide task page's data button opens it.
        QWidget *root = nav()->topViewController();
        QVariantMap parameters;
        CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(root, &parameters);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() != root && QNTestNavigation::atRest(*nav()), ECTestData::kPatienceMs);
        auto *page = qobject_cast<ECTaskStatisticalViewController *>(nav()->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(gateway().count(kSplTasks) >= 1);
        QVERIFY(QNTestToast::consume(message));
        QNTableView *table = page->tableView();
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        // The message only: no "暂无数据" standing for a day without tasks.
        QVERIFY(!table->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECStatisticsPerformanceLoads)
#include "tst_ECStatisticsPerformanceLoads.moc"
