// The e-commerce main tab bar: tabs per role and scene, re-selection, the profile tab, and the
// rebuild a workbench page makes of it after a store change.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECAlertController.h"
#include "ECBaseWorkBenchController.h"
#include "ECBaseWorkBenchNoticeView.h"
#include "ECGlobalVariable.h"
#include "ECPVSelectStoreController.h"
#include "ECMBSelectStoreController.h"
#include "ECMainTabBarController.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchViewController.h"
#include "ECWorkBenchViewModel.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Puts real ECMainTabBarController objects into the window of a QNPageHarness and works them with
// taps and direct calls, then reads back titles, selection and page stacks. Role and scene are
// process-wide values, so each test sets them before it builds a tab bar. init() resets the stage
// and starts every test as a store; the tests that need a guide then replace the permissions or
// get them through a store change. Pages from other modules go in through a map, and two tests
// check that a rebuilt tab bar holds the same objects.
const QString kECTabGuideCode = QStringLiteral("zoDud#work.guider#all");
} // namespace

// The user's own page as the account module hands it over.
class ECMainTabBarTestProfile : public QNBaseViewController
{
    Q_OBJECT
public:
    // A count and not a flag, so that a second call would be noticed too.
    int selectAccount = 0;
    // Q_INVOKABLE puts the method into the meta-object, where it can be called by name. The page
    // is handed over as a plain QObject pointer, which says nothing of this class.
    Q_INVOKABLE void performSelectAMSelAccount() { ++selectAccount; }
};

class tst_ECMainTabBarController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed before the directory is
    // removed.
    QNPageHarness m_stage;

    // Replaces the whole string, including what init() gave the store, so callers repeat the
    // "App#work" part.
    static void setPermissions(const QString &keys)
    {
        QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }

    static void setScene(int scene) { ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene); }

    // In the order of the bar, so one comparison checks the number of tabs, their names and their
    // places.
    static QStringList tabTitles(ECMainTabBarController *tabBar)
    {
        QStringList titles;
        for (QNButton *button : tabBar->tabBarButtons())
            titles << button->titleForState(QNControlState::Normal);
        return titles;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        // The path is the prefix under which the gateway serves this business; the store list
        // fixture further down starts with /zodud for that reason.
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // The tabs hold the module's own workbench pages.
        VAVIrezorirModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore(QStringLiteral("App#work;zoDud#work.order#all"));
        // Starts as true, so that the rebuild test can see it turned off.
        QNUserDefaults::setBool(true, QString::fromLatin1(ECTurnCommissionAccountDetailsKey));
    }

    // The guide's workbench, rebuilding the tab bar in a store change, hands the pages the tab
    // bar was given over to the new one.
    void reloadTabbarHandsPagesOver()
    {
        // Scene and permissions come before the constructor, because the tabs depend on both.
        setScene(2);
        setPermissions(QStringLiteral("App#work;") + kECTabGuideCode);
        auto *profile = new ECMainTabBarTestProfile;
        auto *im = new QNBaseViewController;
        auto *button = new QPushButton;
        // The pointers are stored as QObject pointers whatever their class, so all three entries
        // of the map have the same type.
        auto *tabBar = new ECMainTabBarController({{QStringLiteral("imVC"), QVariant::fromValue<QObject *>(im)},
                                                  {QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)},
                                                  {QStringLiteral("messageButton"), QVariant::fromValue<QObject *>(button)}});
        m_stage.setRoot(tabBar);
        auto *page = qobject_cast<ECBaseWorkBenchController *>(tabBar->viewControllers().first()->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // Tells the page that the rebuild belongs to a store change; it has to be set before
        // reloadTabbar().
        page->setIsChangeStore(true);
        page->reloadTabbar();
        auto *rebuilt = qobject_cast<ECMainTabBarController *>(m_stage.window()->rootPage());
        QVERIFY(rebuilt);
        QVERIFY(rebuilt != tabBar);
        // The same objects and not new ones of the same kind: pointers are compared here.
        QCOMPARE(rebuilt->imVC(), im);
        QCOMPARE(rebuilt->profileController(), profile);
        QCOMPARE(rebuilt->messageButton(), button);
        QVERIFY(!QNUserDefaults::boolForKey(QString::fromLatin1(ECTurnCommissionAccountDetailsKey)));
        // The old tab bar goes later; the pages handed over stay.
        QPointer<ECMainTabBarController> old(tabBar);
        // The QPointer turns null when the old tab bar is destroyed. The wait keeps the event loop
        // running, so a deferred deletion can take place.
        QTRY_VERIFY(!old);
        // Index 3 is "我的" in a guide's bar of four tabs. The profile has to be visible only if
        // that tab is the selected one.
        QVERIFY(profile->isVisible() || rebuilt->selectedIndex() != 3);
        QCOMPARE(tabTitles(rebuilt), (QStringList{"工作台", "应用", "客服", "我的"}));
    }

    // A store change to the guide's store: the permissions the gateway gives that store make
    // the rebuilt tab bar a guide's. Without a store the store list opens at once; leaving it
    // without one selects "我的", where the account can be changed.
    void storeChangeToGuideStore()
    {
        setScene(2);
        // One store of scene type 2 with the id 7002. The id comes back at the end of the test as
        // the store whose permissions were asked for.
        m_stage.gateway()->setFixture(
            QStringLiteral("/zodud/ec/selfPickup/querySceneListWithPage"),
            QJsonObject{{"errcode", "0"},
                        {"data", QJsonObject{{"totalCount", 1},
                                             {"pageList", QJsonArray{QJsonObject{
                                                              {"sceneType", 2},
                                                              {"sceneItems", QJsonArray{QJsonObject{{"itemId", 7002},
                                                                                                    {"itemName", "导购测试门店"},
                                                                                                    {"status", 1}}}}}}}}}});
        // Without a store id the workbench opens the store list by itself, so it is cleared before
        // the tab bar is built.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        auto *profile = new ECMainTabBarTestProfile;
        auto *tabBar = new ECMainTabBarController({{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}});
        m_stage.setRoot(tabBar);
        // Three tabs: scene 2 alone does not make a guide, and init() gave the permissions of a
        // store.
        QCOMPARE(tabTitles(tabBar), (QStringList{"工作台", "客服", "我的"}));
        auto *page = tabBar->findChild<ECWorkBenchViewController *>();
        QVERIFY(page);
        QNNavigationViewController *stack = tabBar->viewControllers().first();
        QTRY_VERIFY(qobject_cast<ECPVSelectStoreController *>(stack->topViewController()));
        // The push has to be over before the back button is tapped.
        QVERIFY(QNTestNavigation::finishTransition(*stack));
        auto *picker = qobject_cast<ECPVSelectStoreController *>(stack->topViewController());
        // The row comes from the gateway's answer, so it appears some time after the page does.
        QTRY_COMPARE(picker->tableView()->totalRows(), 1);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(picker);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        // In this bar of three tabs "我的" is index 2, while it is index 3 in a guide's bar.
        QCOMPARE(tabBar->selectedIndex(), 2);
        QCOMPARE(profile->selectAccount, 1);
        QVERIFY(QNTestNavigation::finishTransition(*stack));
        // Leaving the store list also took it off the stack, so the first tab is back at the
        // workbench page.
        QCOMPARE(stack->topViewController(), page);

        // The guide's store tapped in the picker the workbench's title opens.
        QN_TAP(tabBar->tabBarButtons().first());
        QTRY_VERIFY(page->isVisible());
        QN_TAP(page->labTitle());
        ECMBSelectStoreController *sheet = nullptr;
        // Looks the sheet up again on every try, since it does not exist right after the tap. It
        // also waits for the one row, because a tap on row 0 needs the loaded list.
        QTRY_VERIFY_WITH_TIMEOUT((sheet = m_stage.window()->findChild<ECMBSelectStoreController *>())
                                     && sheet->isPresented() && sheet->isVisible()
                                     && sheet->storeController()->tableView()->totalRows() == 1,
                                 QNTestRunner::kPatienceMs);
        QN_TAP_ROW(sheet->storeController()->tableView(), {0, 0});
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 2);
        // The scene has changed by the time the tap returns, but the new root page comes later, so
        // it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECMainTabBarController *>(m_stage.window()->rootPage()) != tabBar, QNTestRunner::kPatienceMs);
        auto *rebuilt = qobject_cast<ECMainTabBarController *>(m_stage.window()->rootPage());
        QVERIFY(rebuilt);
        // The test itself set no guide code; the role follows from the permissions the gateway
        // gave for store 7002.
        QVERIFY(ECGlobalVariable::sharedECGlobalVariable().isGuide());
        QCOMPARE(tabTitles(rebuilt), (QStringList{"工作台", "应用", "客服", "我的"}));
        QCOMPARE(rebuilt->profileController(), profile);
        // The permissions were asked for with the new store's id, not with the empty one from the
        // start.
        QCOMPARE(m_stage.gateway()->lastParam(QStringLiteral("/manage/user/getWorkbenchAuthKey"))
                     .value(QStringLiteral("storeId")).toString(),
                 QStringLiteral("7002"));
    }

    // Tabs by role and scene.
    void tabsByRoleAndScene_data()
    {
        // The guide code changes the tabs in scene 2, where it adds "应用", and has no effect in
        // scene 6, which also lacks "客服". Scene 0 gives the same three tabs as scene 1.
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("guide, scene 2") << 2 << true << QStringList{"工作台", "应用", "客服", "我的"};
        QTest::newRow("store, scene 2") << 2 << false << QStringList{"工作台", "客服", "我的"};
        QTest::newRow("merchant, scene 1") << 1 << false << QStringList{"工作台", "客服", "我的"};
        QTest::newRow("merchant, scene 6") << 6 << false << QStringList{"工作台", "我的"};
        // A guide acts as one only in the store scene: elsewhere the code gives the merchant's tabs.
        QTest::newRow("guide code, scene 6") << 6 << true << QStringList{"工作台", "我的"};
        QTest::newRow("no scene") << 0 << false << QStringList{"工作台", "客服", "我的"};
    }
    void tabsByRoleAndScene()
    {
        QFETCH(int, scene);
        QFETCH(bool, guide);
        QFETCH(QStringList, titles);
        setScene(scene);
        setPermissions(guide ? QStringLiteral("App#work;") + kECTabGuideCode : QStringLiteral("App#work"));
        // An empty map: the tab bar must also stand without any page handed in.
        auto *tabBar = new ECMainTabBarController(QVariantMap());
        m_stage.setRoot(tabBar);
        QCOMPARE(tabTitles(tabBar), titles);
        // The tags count up from 100 in bar order, so four tabs end at 103 and two at 101.
        QCOMPARE(tabBar->tabBarButtons().first()->property("tag").toInt(), 100);
        QCOMPARE(tabBar->tabBarButtons().last()->property("tag").toInt(), 100 + int(titles.size()) - 1);
    }

    // Re-selecting a tab takes it back to its first page; the profile tab is found wherever it is.
    void reselectAndProfile()
    {
        setScene(2);
        setPermissions(QStringLiteral("App#work;") + kECTabGuideCode);
        auto *profile = new ECMainTabBarTestProfile;
        auto *tabBar = new ECMainTabBarController({{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}});
        m_stage.setRoot(tabBar);
        QNNavigationViewController *first = tabBar->viewControllers().first();
        // Pushed pages hide the bar; the user leaves the tab first and comes back to it.
        QN_TAP(tabBar->tabBarButtons().at(1));
        QCOMPARE(tabBar->selectedIndex(), 1);
        // Two pages on top of the first make three. They are pushed while another tab is selected,
        // so the bar stays there to be tapped.
        first->pushViewController(new QNBaseViewController, false);
        first->pushViewController(new QNBaseViewController, false);
        QVERIFY(QNTestNavigation::finishTransition(*first));
        QCOMPARE(first->viewControllers().size(), 3);
        QN_TAP(tabBar->tabBarButtons().first());
        QVERIFY(QNTestNavigation::finishTransition(*first));
        // Coming back to the tab dropped both pushed pages and kept the first one.
        QCOMPARE(first->viewControllers().size(), 1);

        // Called directly while the first tab is selected. It must find the profile at index 3 and
        // also start its account selection, once.
        tabBar->performSelectProfileController();
        QCOMPARE(tabBar->selectedIndex(), 3);
        QCOMPARE(profile->selectAccount, 1);
        QVERIFY(profile->isVisible());
    }
};

// As the classes with Q_OBJECT are declared in this .cpp, the moc include after this line has to
// stay.
QN_TEST_MAIN(tst_ECMainTabBarController)
#include "tst_ECMainTabBarController.moc"
