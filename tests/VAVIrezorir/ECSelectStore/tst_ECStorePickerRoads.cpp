// Switching store in the running tab bar, by taps on the store picker: the sandbox e-commerce
// account's stores of every scene bring their own workbench without a restart. The guide's store
// turns the tab bar into the guide's with the guide's workbench; the community store shows the
// community entry; the pickup point's counters; back on the counter store its own title. The
// pickup point's plug-in centre turns the plug-in mode on; choosing another store ends it.

#include "QNTestMain.h"
#include "ECGlobalVariable.h"
#include "ECGuideWorkBenchViewController.h"
#include "ECMainTabBarController.h"
#include "ECNewbieTudorialView.h"
#include "ECPlugInViewController.h"
#include "ECPluginInitialize.h"
#include "ECTestStorePicker.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchUserInfoView.h"
#include "ECWorkBenchViewController.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "QNWorkbenchFooterView.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_PublicModule.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kRoadsWaitMs = QNTestRunner::kPatienceMs;

bool roadsRightsHold(const QString &code)
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()).contains(code);
}
} // namespace

class tst_ECStorePickerRoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The first tab's page of the tab bar now at the window's root, at rest; null otherwise.
    template<class Page>
    Page *firstTab() const
    {
        auto *tabBar = qobject_cast<ECMainTabBarController *>(m_stage.window()->rootPage());
        if (!tabBar || tabBar->viewControllers().isEmpty())
            return nullptr;
        auto *page = qobject_cast<Page *>(tabBar->viewControllers().first()->topViewController());
        return page && page->isVisible() ? page : nullptr;
    }
    static QNWorkbenchFooterItem *tile(ECWorkBenchViewController *page, const QString &title)
    {
        for (QNWorkbenchFooterItem *item : page->footerView()->allSubItems())
            if (item->labName()->text() == title && item->isVisible())
                return item;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3005"), QString(), QStringLiteral("测试电商商家"),
                                                 QString(), QStringLiteral("5005"));
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorirModule::registerModule();
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
    }
    void cleanupTestCase()
    {
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // The e-commerce account just signed in: no store chosen yet.
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QStringLiteral("10006");
        m_stage.gateway()->setSession(session);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QString());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        // The guide's workbench shows its newcomer tutorial only once.
        QNUserDefaults::setStr(QString::fromLatin1(ECNewbieTudorialView::kShownValue),
                               QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
    }

    // From the tab bar's first start: the counter store in the picker the workbench opens, then
    // each store of another scene through the title's sheet (the guide's store line on the
    // guide's workbench), the tab bar rebuilt for each.
    void everySceneByTheStorePicker()
    {
        auto *profile = new QNBaseViewController;
        m_stage.setRoot(new ECMainTabBarController(
            {{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}}));
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7001));
        QTRY_VERIFY_WITH_TIMEOUT(roadsRightsHold(QStringLiteral("zoDud#work.openbilling")), kRoadsWaitMs);
        ECWorkBenchViewController *merchant = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((merchant = firstTab<ECWorkBenchViewController>()) && merchant->headerController()
                                     && tile(merchant, QStringLiteral("开单")),
                                 kRoadsWaitMs);
        QTRY_COMPARE(merchant->labTitle()->text(), QStringLiteral("测试电商门店"));

        // The community store: its scene's entry.
        QN_TAP(merchant->labTitle());
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7030));
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 4);
        ECWorkBenchViewController *community = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((community = firstTab<ECWorkBenchViewController>()) && community != merchant
                                     && roadsRightsHold(QStringLiteral("zoDud#work.communityshop#all"))
                                     && tile(community, QStringLiteral("社区店铺")),
                                 kRoadsWaitMs);
        QVERIFY(!tile(community, QStringLiteral("开单")));
        QTRY_COMPARE(community->labTitle()->text(), QStringLiteral("翠苑社区团购点"));

        // The pickup point: the counters header with its pickup counters.
        QN_TAP(community->labTitle());
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7010));
        ECWorkBenchViewController *pickup = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pickup = firstTab<ECWorkBenchViewController>()) && pickup != community
                                     && roadsRightsHold(QStringLiteral("zoDud#work.ztorder")) && pickup->headerController(),
                                 kRoadsWaitMs);
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 3);

        // The guide's store: the guide's tab bar and workbench.
        QN_TAP(pickup->labTitle());
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7002));
        ECGuideWorkBenchViewController *guide = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((guide = firstTab<ECGuideWorkBenchViewController>()), kRoadsWaitMs);
        QVERIFY(ECGlobalVariable::sharedECGlobalVariable().isGuide());
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("7002"));

        // Back to the counter store from the guide's store line.
        QPushButton *storeLine = guide->guiderInfoView()->switchActionBtn();
        QTRY_VERIFY(storeLine->isVisible());
        QN_TAP(storeLine);
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7001));
        ECWorkBenchViewController *again = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((again = firstTab<ECWorkBenchViewController>()) && !ECGlobalVariable::sharedECGlobalVariable().isGuide()
                                     && tile(again, QStringLiteral("开单")),
                                 kRoadsWaitMs);
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 1);
    }

    // The plug-in right opens the plug-in page, which works for the plug-in store; another store
    // chosen afterwards is worked for as itself, with the ordinary workbench.
    void anotherStoreEndsThePlugInMode()
    {
        auto *profile = new QNBaseViewController;
        m_stage.setRoot(new ECMainTabBarController(
            {{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}}));
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7010));
        ECWorkBenchViewController *pickup = nullptr;
        QNWorkbenchFooterItem *pluginTile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pickup = firstTab<ECWorkBenchViewController>()) && roadsRightsHold(QStringLiteral("zoDud#work.plugin"))
                                     && (pluginTile = tile(pickup, QStringLiteral("插件中心"))),
                                 kRoadsWaitMs);
        QN_TAP(pluginTile);
        QPointer<ECPlugInViewController> plugIn;
        QTRY_VERIFY_WITH_TIMEOUT((plugIn = m_stage.window()->findChild<ECPlugInViewController *>()) && plugIn->isVisible(),
                                 kRoadsWaitMs);
        QVERIFY(ECPluginInitialize::isPlugIn());
        QTRY_COMPARE_WITH_TIMEOUT(ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId(), QStringLiteral("7101"), kRoadsWaitMs);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(plugIn);
        QVERIFY(nav);
        QTRY_VERIFY_WITH_TIMEOUT(!nav->isTransitionRunning() && !nav->viewTransitionInProgress()
                                     && plugIn->tableView()->numberOfSections() > 0,
                                 kRoadsWaitMs);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(plugIn);
        QVERIFY(back && back->customView());
        QN_SETTLE(back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY_WITH_TIMEOUT(!plugIn || !plugIn->isVisible(), kRoadsWaitMs);
        // The plug-in page asked in the store scene: the workbench may come back rebuilt for it.
        ECWorkBenchViewController *afterPlugIn = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((afterPlugIn = firstTab<ECWorkBenchViewController>()) && afterPlugIn->labTitle()->isVisible(), kRoadsWaitMs);

        QN_TAP(afterPlugIn->labTitle());
        QVERIFY(ECTestStorePicker::chooseStore(m_stage.window(), 7001));
        QVERIFY(!ECPluginInitialize::isPlugIn());
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId(), QStringLiteral("7001"));
        ECWorkBenchViewController *counter = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((counter = firstTab<ECWorkBenchViewController>()) && roadsRightsHold(QStringLiteral("zoDud#work.openbilling"))
                                     && tile(counter, QStringLiteral("开单")),
                                 kRoadsWaitMs);
        QTRY_COMPARE(counter->labTitle()->text(), QStringLiteral("测试电商门店"));
        QVERIFY(!tile(counter, QStringLiteral("插件中心")));
        QVERIFY(!ECPluginInitialize::isPlugIn());
    }
};

QN_TEST_MAIN(tst_ECStorePickerRoads)
#include "tst_ECStorePickerRoads.moc"
