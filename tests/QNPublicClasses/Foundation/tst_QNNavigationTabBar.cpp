/*
 * Drives the tab bar controller through loading, tapping, mini-app registration and page pushes. A
 * recording subclass logs the three loading hooks and supplies two tabs, so the tests can check
 * the order of the hooks and what each tab wraps. Registration is checked on the plain controller
 * by reading back the calls the mini-app service recorded. The tests share the stored defaults,
 * the theme and that service, so the defaults are redirected to a temporary folder first and the
 * service is installed afresh before each test.
 */
#include "QNTestMain.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNConfig.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNPlistUtil.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Logs each hook on entry. Registration and default settings then go on to the base class, while
// the child pages are supplied here, so the tabs under test do not depend on the application's own
// pages.
class RecordingTabBar : public QNTabBarViewController
{
    Q_OBJECT
public:
    QStringList steps;
    // Both pages exist before loading starts, so a test can compare them with what the loaded bar
    // shows.
    QNBaseViewController *home = new QNBaseViewController;
    QNBaseViewController *mine = new QNBaseViewController;

protected:
    void registerMiniApp() override
    {
        steps << "registerMiniApp";
        QNTabBarViewController::registerMiniApp();
    }
    void addAllChildVcs() override
    {
        steps << "addAllChildVcs";
        // Two calls here give the two controllers and the button tags 100 and 101 checked below:
        // the tag is 100 plus the position.
        addOneChildVc(home, "工作台", "tab_home", "tab_home_sel");
        addOneChildVc(mine, "我的", "tab_mine", "tab_mine_sel");
    }
    void defaultSetting() override
    {
        steps << "defaultSetting";
        QNTabBarViewController::defaultSetting();
    }
};
} // namespace

class tst_QNNavigationTabBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        PZThemeManager::sharedInstance()->changeTheme("QNColorsMap");
    }
    void cleanupTestCase() { QNUserDefaults::setStandardPathForTesting(QString()); }
    // miniAppRegistration expects exactly two recorded calls in each row, so none may carry over
    // from an earlier row or test.
    void init() { QNMiniAppService::install(nullptr); }

    void loadingOrderAndTabs()
    {
        RecordingTabBar bar;
        bar.loadViewIfNeeded();
        bar.loadViewIfNeeded(); // once only
        // A second load that ran the hooks again would leave six entries here instead of three.
        QCOMPARE(bar.steps, (QStringList{"registerMiniApp", "addAllChildVcs", "defaultSetting"}));
        QCOMPARE(bar.viewControllers().size(), 2);
        QCOMPARE(bar.tabBarButtons().at(0)->property("tag").toInt(), 100);
        QCOMPARE(bar.tabBarButtons().at(1)->property("tag").toInt(), 101);
        QCOMPARE(bar.home->windowTitle(), QString("工作台"));
        // The selected controller is the navigation stack wrapped around the page, not the page
        // itself, hence the cast before looking at its top page.
        auto *firstNav = qobject_cast<QNNavigationViewController *>(bar.selectedViewController());
        QVERIFY(firstNav);
        QCOMPARE(firstNav->topViewController(), bar.home);

        QNButton *mineTab = bar.tabBarButtons().at(1);
        QCOMPARE(mineTab->titleColorForState(QNControlState::Normal), PZThemeManager::tm_colorWithID("kMain_four"));
        QCOMPARE(mineTab->titleColorForState(QNControlState::Selected), PZThemeManager::tm_colorWithID("kMain_one"));
        QCOMPARE(mineTab->titleFont().pixelSize(), 11);
        QCOMPARE(bar.shadowColor(), PZThemeManager::tm_colorWithID("kAssist_seven"));
        bar.resize(375, 812);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QN_TAP(mineTab);
        QCOMPARE(bar.selectedIndex(), 1);
        QVERIFY(mineTab->isSelected());
        // Selecting one tab must also clear the other, so both buttons are checked.
        QVERIFY(!bar.tabBarButtons().at(0)->isSelected());
    }

    void miniAppRegistration_data()
    {
        QTest::addColumn<QVariantMap>("account"); // empty: nothing stored
        QTest::addColumn<QString>("appKey");
        QTest::newRow("chosen account") << QVariantMap{{"bizSign", "ec"}, {"pid", 7}} << "ec";
        QTest::newRow("account without bizSign") << QVariantMap{{"pid", 7}} << "";
        QTest::newRow("no account") << QVariantMap() << "";
    }
    void miniAppRegistration()
    {
        QFETCH(QVariantMap, account);
        QFETCH(QString, appKey);
        // The rows share one store, so the row without an account has to remove what the rows
        // before it saved.
        if (account.isEmpty())
            QNUserDefaults::removeObjectForKey("AMSelAccountModel");
        else
            QNUserDefaults::setDict(account, "AMSelAccountModel");
        QNTabBarViewController bar;
        bar.loadViewIfNeeded();
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        // Position matters as well as count: the app key is started first, then the extension
        // interfaces are registered.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).operation, QString("startAppkey"));
        QCOMPARE(calls.at(0).arguments,
                 (QVariantList{appKey, int(QNConfig::sharedQNConfig().serverType())}));
        QCOMPARE(calls.at(1).operation, QString("registerExtensionAPIs"));
        // The shipped extension-interface table, row for row.
        const QVariantList shipped = QNPlistUtil::decryptPlistJsonWithPath(
                                         QNPlistUtil::bundlePathForResource("PZMiniExtensionAPIs_plist.pz"))
                                         .toList();
        // Without this check two empty lists would compare equal and the test would pass with no
        // table loaded.
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(calls.at(1).arguments.at(0).toList(), shipped);
    }

    void pushedPagesHideTheTabBar()
    {
        RecordingTabBar bar;
        bar.resize(375, 700);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(bar.tabBar()->isVisible());
        auto *nav = qobject_cast<QNNavigationViewController *>(bar.selectedViewController());
        // Pushed without animation, so the bar's visibility can be checked straight after the
        // call.
        nav->pushViewController(new QNBaseViewController, false);
        QVERIFY(!bar.tabBar()->isVisible());
        nav->popViewControllerAnimated(false);
        QVERIFY(bar.tabBar()->isVisible());
    }

private:
    QTemporaryDir m_dir;
};

QN_TEST_MAIN(tst_QNNavigationTabBar)
#include "tst_QNNavigationTabBar.moc"
