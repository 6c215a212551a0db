// The data module's ways in: the router target's eight actions (the hub, the guide's own data
// whatever the caller passed, the fallback for pages the app does not carry yet, nothing
// without a page to push from), and the view a user lands on in the hub by account, rights,
// scene and caller: its title, its tabs with or without a menu bar, and the floating switch.

#include "QNTestMain.h"
#include "QNBasePageController.h"
#include "ECGroupBuyDataTabBarController.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "ECNavTitleView.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticSwitchBtn.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECTestData.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestNavigation.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class tst_Target_VAVIrezorir_Data : public QObject
{
    Q_OBJECT
    using User = ECTestData::User;

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    ECStaticTabBarController *openFromBoard() { return ECTestData::openHubFromBoard(*nav()); }
    ECStaticTabBarController *openStore() { return ECTestData::openHub(*nav(), {}); }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        ECTestData::useFlowPageOnly();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(*m_stage.gateway(), User::Guide);
    }
    void cleanupTestCase() { m_stage.finish(); }

    // The router: what each action opens, and nothing without a page to push from.
    void routerActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("opensHub");
        QTest::addColumn<QString>("page"); // the page opened when not the hub; empty: the fallback
        QTest::newRow("hub") << "MainTabBarController" << true << "";
        QTest::newRow("my performance") << "MyPerformanceController" << true << "";
        QTest::newRow("performance") << "PerformanceController" << false << "ECPerformanceOrderListController";
        QTest::newRow("group leader data") << "DataTabVC" << false << "ECGroupBuyDataTabBarController";
        QTest::newRow("task statistics") << "TaskStatistical" << false << "ECTaskStatisticalViewController";
        QTest::newRow("settlement account") << "SettLementAccount" << false << "ECGuideSettlementAccountViewController";
        QTest::newRow("reward detail") << "RewardAccountDetail" << false << "ECGuideRewardDetailViewController";
        QTest::newRow("settlement records") << "SettlementRecord" << false << "ECGuideRewardRecordPageController";
    }
    void routerActions()
    {
        QFETCH(QString, action);
        QFETCH(bool, opensHub);
        QFETCH(QString, page);
        QWidget *root = nav()->topViewController();
        CTMediator *mediator = CTMediator::sharedInstance();
        // No page to push from: nothing opens, nothing comes back.
        const QVariant none = mediator->performTarget(QStringLiteral("VAVIrezorir_Data"), action, {{"bizType", 0}}, false);
        QVERIFY(!none.isValid() || none.isNull());
        QCOMPARE(nav()->topViewController(), root);
        mediator->performTarget(QStringLiteral("VAVIrezorir_Data"), action,
                                {{"superController", QVariant::fromValue<QObject *>(root)}, {"bizType", 0}}, false);
        QTRY_VERIFY(nav()->topViewController() != root && QNTestNavigation::atRest(*nav()));
        QWidget *top = nav()->topViewController();
        if (opensHub) {
            auto *hub = qobject_cast<ECStaticTabBarController *>(top);
            QVERIFY(hub);
            // "MyPerformanceController" opens the guide's own data whatever the caller passed.
            QCOMPARE(hub->bizType(), action == "MyPerformanceController" ? qint64(1) : qint64(0));
            // Its performance tab is the guide's own, or the store's guides'.
            if (action == "MyPerformanceController")
                QVERIFY(qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController()));
            else
                QVERIFY(qobject_cast<ECStatisticsShopStoreGuideController *>(hub->shoppGuideController()));
        } else if (!page.isEmpty()) {
            QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
            // The records open on the settlements.
            if (action == "SettlementRecord") {
                auto *tabs = qobject_cast<QNBasePageController *>(top);
                QVERIFY(tabs);
                QTRY_COMPARE(tabs->selectedIndex(), 1);
            }
        } else {
            // Pages of the modules not in the app yet answer with the house's fallback.
            QVERIFY(qobject_cast<CTMediatorFallbackPage *>(top));
        }
    }

    // The group leader's data area, with none of the dictionary handed over.
    void dataTabOpensTheLeadersArea()
    {
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Data"), QStringLiteral("DataTabVC"),
            {{"superController", QVariant::fromValue<QObject *>(root)}, {"bizType", 1}}, false);
        QTRY_VERIFY(nav()->topViewController() != root && QNTestNavigation::atRest(*nav()));
        auto *area = qobject_cast<ECGroupBuyDataTabBarController *>(nav()->topViewController());
        QVERIFY(area);
        QTRY_COMPARE(area->tabBarButtons().size(), 3);
    }

    // The title, tabs and switch a user lands on.
    void landingView_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("newRetail");
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<bool>("switchShown");
        QTest::addColumn<QString>("switchTitle");
        QTest::newRow("guide from the board") << int(User::Guide) << true << true << "导购业绩"
                                              << QStringList{"客流分析", "业绩"} << true << "查看门店数据";
        QTest::newRow("guide, store data") << int(User::Guide) << true << false << "门店业绩"
                                           << QStringList{"客流分析", "业绩"} << true << "查看导购数据";
        QTest::newRow("guide statistics only, store asked") << int(User::GuideOnly) << true << false << "导购业绩"
                                                            << QStringList{"客流分析", "业绩"} << false << "查看门店数据";
        QTest::newRow("guide statistics only, board") << int(User::GuideOnly) << true << true << "导购业绩"
                                                      << QStringList{"客流分析", "业绩"} << false << "";
        QTest::newRow("manager, not a guide") << int(User::Manager) << true << false << "门店业绩"
                                              << QStringList{"客流分析", "业绩"} << false << "查看导购数据";
        QTest::newRow("manager, date range") << int(User::DateRangeManager) << true << false << "门店业绩"
                                             << QStringList{"客流分析", "业绩"} << false << "";
        QTest::newRow("e-commerce account") << int(User::Guide) << false << true << "导购业绩"
                                            << QStringList{"客流分析"} << false << "查看门店数据";
    }
    void landingView()
    {
        QFETCH(int, user);
        QFETCH(bool, newRetail);
        QFETCH(bool, fromBoard);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(bool, switchShown);
        QFETCH(QString, switchTitle);
        ECTestData::actAs(User(user), newRetail);
        ECStaticTabBarController *hub = fromBoard ? openFromBoard() : openStore();
        QVERIFY(hub);
        QCOMPARE(hub->navTitleView()->titleLabel()->text(), title);
        QCOMPARE(hub->titles(), tabs);
        // The menu bar only when more than one tab is listed.
        QCOMPARE(hub->menuView()->isVisible() && hub->menuView()->height() > 0, tabs.size() != 1);
        QCOMPARE(hub->switchBtn()->isVisible(), switchShown);
        QCOMPARE(hub->switchBtn()->switchTitle(), switchTitle);
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_Data)
#include "tst_Target_VAVIrezorir_Data.moc"
