// The guide's task statistics and customer contribution list against answers they cannot read:
// each is told, and the list shows no row of the answer and no "暂无数据" for it.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperContributionListViewModel.h"
#include "ECStatisticsShoperGuideController.h"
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
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kSplTasks = QStringLiteral("ZODud.guideTaskStatistical.queryAppTaskAnalyzeList");
const QString kSplCustomers = QStringLiteral("/zodud/ec/guideData/queryCustomerDataList");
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

    void contributionListUnreadableIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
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
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        QVERIFY(!table->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECStatisticsPerformanceLoads)
#include "tst_ECStatisticsPerformanceLoads.moc"
