// The root scene switcher on a real window with the account module's own pages: the
// stored-session test, welcome and registration, the staff override login (its module is not
// part of the build: the missing page) and where it is honoured, the main tab bar (only a tab bar
// is accepted) with what the other modules hand it, account change and logout with and without
// a message.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "PZAPMManager.h"
#include "PZRemoteLog.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNAccountManageModule.h"
#include "AMOneKeyLoginVC.h"
#include "AMWelcomeVC.h"
#include "QNClassRegistry.h"
#include "QNConfig.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Drives the shared scene view model against one shown window and reads which page ends up as its
// root. initTestCase redirects storage, registers the target doubles and starts the view model
// listening; init then resets the stored state and puts a page named "start" on the window before
// each case. A case stores the parts of a session it needs, calls the view model or posts a
// notification, and checks root(), the recorded mediator calls and logouts, and the statics the
// doubles fill. The window, the observers and the singletons live through the whole run, so
// whatever a case changes must be undone in init.
QWidget *scenePage(const QString &name)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

// The cases hold no instance of the target doubles, so what the product target saw is kept in
// statics they can read afterwards.
struct SceneProductModule
{
    static inline int tabBarsBuilt = 0;
    // Not cleared in init: it may still hold an earlier case's parameters, so read it only after
    // the same case has entered main.
    static inline QVariantMap lastParams;
};

// The message-notice module, which this build does not have: the message button it hands the
// tab bar and the entry cell it hands the account module's profile page.
class SceneMessageTarget : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE SceneMessageTarget() = default;
    Q_INVOKABLE QVariant Action_addMessageButton(const QVariantMap &)
    {
        return QVariant::fromValue<QObject *>(scenePage(QStringLiteral("messageButton")));
    }
    Q_INVOKABLE QVariant Action_addMessageConfigEntranceCell(const QVariantMap &)
    {
        QWidget *cell = scenePage(QStringLiteral("messageCell"));
        // Only watched, not owned: the QPointer turns null by itself once the cell is destroyed,
        // which is how a case learns that it went.
        lastCell = cell;
        return QVariant::fromValue<QObject *>(cell);
    }
    static inline QPointer<QWidget> lastCell;
};

// A product module with a real tab bar.
class Target_TestProduct : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_TestProduct() = default;
    Q_INVOKABLE QVariant Action_MainTabBarController(const QVariantMap &params)
    {
        ++SceneProductModule::tabBarsBuilt;
        SceneProductModule::lastParams = params;
        auto *tabBar = new QNTabBarViewController;
        // root() returns this name when the tab bar itself is the window's root; wrapped in a
        // navigation page it would read "nav:main" and fail the comparison.
        tabBar->setObjectName(QStringLiteral("main"));
        return QVariant::fromValue<QObject *>(tabBar);
    }
};

// A product module whose "tab bar" is some other page.
class Target_PlainProduct : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_PlainProduct() = default;
    Q_INVOKABLE QVariant Action_MainTabBarController(const QVariantMap &)
    {
        // A plain QWidget, so a cast to the tab bar class fails. Its own name would show up in
        // root() if it were put on the window all the same.
        return QVariant::fromValue<QObject *>(scenePage(QStringLiteral("not-a-tab-bar")));
    }
};
} // namespace

class tst_QNShellScene : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<QNMainWindow> m_window;
    // One entry per logout notification, holding its object as text. A notification posted without
    // an object adds a null string, so the list still counts it.
    QStringList m_logouts;

    // The scene on the window: the account module's sign-in ("login") or registration
    // ("regist") page, its welcome, the missing page of an absent module ("missing"), or the
    // page's own name.
    QString root() const
    {
        QWidget *rootPage = m_window->rootPage();
        if (auto *navigation = qobject_cast<QNNavigationViewController *>(rootPage)) {
            QWidget *top = navigation->topViewController();
            // Sign-in and registration are the same class; only isLogin() tells them apart.
            if (auto *entry = qobject_cast<AMOneKeyLoginVC *>(top))
                return entry->isLogin() ? QStringLiteral("login") : QStringLiteral("regist");
            if (qobject_cast<AMWelcomeVC *>(top))
                return QStringLiteral("welcome");
            if (qobject_cast<CTMediatorFallbackPage *>(top))
                return QStringLiteral("nav:missing");
            return QStringLiteral("nav:") + (top ? top->objectName() : QString());
        }
        // A root outside a navigation page is known by its object name, such as "main" or "start".
        // With no root at all the result is a null string, which matches no expected scene.
        return rootPage ? rootPage->objectName() : QString();
    }

    // The mediator calls as "target/action", in the order they were made, so positions in the list
    // can be compared.
    QStringList m_calls;

    // Writes only the parts asked for and removes nothing, so it relies on init having cleared the
    // rest. A nullopt token leaves the key absent, while an empty string is stored as a token that
    // exists.
    static void storeSession(bool wid, std::optional<QString> token, bool pid, const QString &vid = QString())
    {
        if (wid)
            QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("9")}, {QStringLiteral("nickname"), "n"}},
                                    QStringLiteral("AMUserInfoModel"));
        if (token)
            platform::SecureStorage::instance().write(QStringLiteral("QNTokenKey"), *token);
        if (pid)
            QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("77")}, {QStringLiteral("bosId"), QStringLiteral("88")}},
                                    QStringLiteral("AMSelAccountModel"));
        // A null vid, the default, means the network session is left alone.
        if (!vid.isNull())
            QNNetworkGlobal::sharedInstance().setVid(vid, QString(), QString(), QString(), QString(), QString());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Storage is redirected before any module or window exists, so nothing they read or write
        // reaches the real user's settings.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        CTMediatorFallbackPage::install();
        QNAccountManageModule::registerModule();
        auto &registry = QNClassRegistry::instance();
        // Registered under an explicit name because the mediator looks for "Target_" plus the
        // module name, which this class's own name does not spell. The two product doubles below
        // already do.
        registry.registerClass<SceneMessageTarget>(QStringLiteral("Target_QNMessageNotice"));
        registry.registerClass<Target_TestProduct>();
        registry.registerClass<Target_PlainProduct>();
        // The callback captures this test object, while the mediator is a singleton that outlives
        // it; cleanupTestCase therefore takes the callback off again.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &, bool) {
                m_calls.append(target + QLatin1Char('/') + action);
            });
        m_window = std::make_unique<QNMainWindow>();
        m_window->show();
        // Catches every logout, those the app posts itself as well as those a case posts, as when
        // enterMain refuses a page.
        QNNotificationCenter::defaultCenter().addObserver(this, QNAccountLogoutNotificationName,
                                                          [this](const QNNotification &n) { m_logouts.append(n.object.toString()); });
        // Starts listening once, with a first scene.
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window.get());
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        // Destroyed here while the application object still exists, as widgets require.
        m_window.reset();
    }

    // Runs before every data row, not only before every test function, so rows cannot lean on each
    // other.
    void init()
    {
        // Keys are removed by name. A new case that stores another key has to add it here or see
        // that it is removed, or later cases inherit it.
        for (const char *key : {"AMUserInfoModel", "AMSelAccountModel", "QN_overPower_switch_ON", "MRVStoreId",
                                "AMJurisdictionKeys", "ECStoreId", "EC_StoreSceneTypeKey", "MRVStoreName"})
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(key));
        platform::SecureStorage::instance().remove(QStringLiteral("QNTokenKey"));
        // Drops the session vid. The row that sets "v1" is followed by "no account, no vid", which
        // would reach main instead of login if the vid were still there.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo();
        // The value comes first, then the key. The stored value names the product module asked for
        // the tab bar: "TestProduct" leads to Target_TestProduct.
        QNUserDefaults::setStr(QStringLiteral("TestProduct"), QStringLiteral("QNStaticLibraryName"));
        // Back to the value the override rows call development, since those rows leave other
        // environments behind.
        QNConfig::sharedQNConfig().setServerType(-1);
        // The welcome has been seen.
        QNUserDefaults::setBool(true, QString::fromLatin1(AMWelcomeVC::NeedShowWelcomeKey));
        SceneProductModule::tabBarsBuilt = 0;
        m_calls.clear();
        m_logouts.clear();
        PZAPMManager::resetForTesting();
        PZRemoteLog::resetForTesting();
        // A root no scene uses: a case that still reads "start" at its end has shown that the
        // scene was not changed.
        m_window->setRootPage(scenePage(QStringLiteral("start")));
    }

    // In the token column a null QString means no token stored, and "" means an empty one stored.
    // The two lead to different scenes, so they must not be swapped.
    void sessionTestChoosesMainOrLogin_data()
    {
        QTest::addColumn<bool>("wid");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("pid");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("scene");
        QTest::newRow("complete") << true << "t" << true << QString() << "main";
        QTest::newRow("empty token counts") << true << "" << true << QString() << "main";
        QTest::newRow("session vid instead of an account") << true << "t" << false << "v1" << "main";
        QTest::newRow("no account, no vid") << true << "t" << false << QString() << "login";
        QTest::newRow("no user record") << false << "t" << true << QString() << "login";
        QTest::newRow("no token") << true << QString() << true << QString() << "login";
    }
    void sessionTestChoosesMainOrLogin()
    {
        QFETCH(bool, wid);
        QFETCH(QString, token);
        QFETCH(bool, pid);
        QFETCH(QString, vid);
        QFETCH(QString, scene);
        // Turns the null token of the table into nullopt, so that storeSession skips the write.
        storeSession(wid, token.isNull() ? std::nullopt : std::optional<QString>(token), pid, vid);
        QNMainSceneViewModer::sharedQNMainSceneViewModer().enterLogin(m_window.get());
        QCOMPARE(root(), scene);
        // Landing on login for want of a session is not a logout: no notification may go out.
        QVERIFY(m_logouts.isEmpty());
    }

    // The stored developer switch only works where customers never run the app.
    void overrideLoginOnlyOutsideReleaseBuilds_data()
    {
        QTest::addColumn<int>("environment");
        QTest::addColumn<QString>("scene");
        QTest::newRow("development") << -1 << "nav:missing";
        QTest::newRow("pre-release") << 1 << "nav:missing";
        QTest::newRow("release") << 2 << "login";
        QTest::newRow("ad hoc") << 3 << "login";
    }
    void overrideLoginOnlyOutsideReleaseBuilds()
    {
        QFETCH(int, environment);
        QFETCH(QString, scene);
        QNConfig::sharedQNConfig().setServerType(environment);
        // The switch is on in all four rows and no session is stored, so the environment alone
        // decides: -1 and 1 give the override page, 2 and 3 give login.
        QNUserDefaults::setBool(true, QStringLiteral("QN_overPower_switch_ON"));
        QNMainSceneViewModer::sharedQNMainSceneViewModer().enterLogin(m_window.get());
        QCOMPARE(root(), scene);
        // The override login is asked of its module only where it is honoured.
        QCOMPARE(m_calls.contains(QStringLiteral("QNOverPower/overPowerLoginVC")), scene == QLatin1String("nav:missing"));
    }

    void welcomeLeadsToRegistrationOrLogin_data()
    {
        QTest::addColumn<int>("clickType");
        QTest::addColumn<QString>("scene");
        QTest::newRow("sign-in button") << 0 << "login";
        QTest::newRow("registration button") << 1 << "regist";
    }
    void welcomeLeadsToRegistrationOrLogin()
    {
        QFETCH(int, clickType);
        QFETCH(QString, scene);
        // init marks the welcome as seen; without this removal it would not show.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMWelcomeVC::NeedShowWelcomeKey));
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window.get());
        QCOMPARE(root(), QStringLiteral("welcome"));
        // The navigation cast cannot be null here, because root() has just answered "welcome",
        // which it does only for a page on top of a navigation page.
        auto *welcome = qobject_cast<AMWelcomeVC *>(
            qobject_cast<QNNavigationViewController *>(m_window->rootPage())->topViewController());
        QVERIFY(welcome);
        QN_TAP(clickType == 0 ? welcome->loginButton() : welcome->registButton());
        // Polled, because the page change after the tap may need further turns of the event loop.
        QTRY_COMPARE(root(), scene);
    }

    // The profile page is asked of the account module with the message module's entry cell;
    // what the modules answer is handed to the tab bar, what nobody adopted goes. The account
    // module's my page takes no cell: the cell goes.
    void mainSceneGetsTheProfileAndRemoteLogUser()
    {
        storeSession(true, QStringLiteral("t"), true);
        QNMainSceneViewModer::sharedQNMainSceneViewModer().enterMain(m_window.get());
        QCOMPARE(root(), QStringLiteral("main"));
        QVERIFY(m_calls.contains(QStringLiteral("AMAccountManage/ProfileViewController")));
        QCOMPARE(m_calls.indexOf(QStringLiteral("QNMessageNotice/addMessageConfigEntranceCell"))
                     < m_calls.indexOf(QStringLiteral("AMAccountManage/ProfileViewController")),
                 true);
        QCOMPARE(qvariant_cast<QObject *>(SceneProductModule::lastParams.value(QStringLiteral("messageButton")))->objectName(),
                 QStringLiteral("messageButton"));
        // Modules absent from the build add nothing; the account module's my page is handed on.
        QCOMPARE(SceneProductModule::lastParams.keys(),
                 (QStringList{QStringLiteral("messageButton"), QStringLiteral("profileController")}));
        // Compared through the meta object's class name, so the test needs no header of that page.
        QCOMPARE(QString::fromLatin1(qvariant_cast<QObject *>(SceneProductModule::lastParams.value(
                                         QStringLiteral("profileController")))->metaObject()->className()),
                 QStringLiteral("AMAccountVC"));
        // Polled, since the cell may be deleted only on a later turn of the event loop.
        QTRY_VERIFY(SceneMessageTarget::lastCell.isNull());
        QCOMPARE(PZRemoteLog::commonParams().value(QStringLiteral("wid")).toString(), QStringLiteral("9"));
        // The count starts from the reset in init, so 1 means that entering main checked exactly
        // once.
        QCOMPARE(PZRemoteLog::checkCount(), 1);
    }

    // Anything but a tab bar (another page, the missing module's fallback page) ends the
    // session: the records go and the login scene shows.
    void onlyATabBarIsAcceptedAsMain_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("module answers another page") << "PlainProduct";
        QTest::newRow("module not in the build") << "NoSuchProduct";
    }
    void onlyATabBarIsAcceptedAsMain()
    {
        QFETCH(QString, module);
        storeSession(true, QStringLiteral("t"), true);
        // Replaces the product init stored. "PlainProduct" finds a target with the wrong page,
        // "NoSuchProduct" finds no target at all.
        QNUserDefaults::setStr(module, QStringLiteral("QNStaticLibraryName"));
        QNMainSceneViewModer::sharedQNMainSceneViewModer().enterMain(m_window.get());
        // A list of one empty text, not an empty list: the session was ended once, without a
        // message.
        QCOMPARE(m_logouts, QStringList{QString()});
        QCOMPARE(root(), QStringLiteral("login"));
        QVERIFY(!QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel")).has_value());
        // The product name is no session record and must survive the logout, or the next sign-in
        // would not know which module to ask.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNStaticLibraryName")), std::optional<QString>(module));
    }

    void accountChangeDropsOnlyStoreKeysAndRebuildsMain()
    {
        storeSession(true, QStringLiteral("t"), true);
        // Overwrites the account record storeSession wrote, this time without a bosId, for the
        // check at the end.
        QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("77")}}, QStringLiteral("AMSelAccountModel"));
        for (const char *key : {"MRVStoreId", "MRVStoreName", "ECStoreId", "AMJurisdictionKeys", "EC_StoreSceneTypeKey"})
            QNUserDefaults::setStr(QStringLiteral("x"), QString::fromLatin1(key));
        // The view model is not called directly: it has listened since initTestCase. The checks
        // below do not wait, so the whole change must be done before this call returns.
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountChangeNotificationName);
        for (const char *key : {"MRVStoreId", "MRVStoreName", "ECStoreId", "AMJurisdictionKeys", "EC_StoreSceneTypeKey"})
            QVERIFY2(!QNUserDefaults::strForKey(QString::fromLatin1(key)).has_value(), key);
        QVERIFY(QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel")).has_value());
        QVERIFY(QNUserDefaults::dictForKey(QStringLiteral("AMSelAccountModel")).has_value());
        QVERIFY(platform::SecureStorage::instance().read(QStringLiteral("QNTokenKey")).has_value());
        // Exactly one: a second build from the same notification would fail here even though the
        // scene would look right.
        QCOMPARE(SceneProductModule::tabBarsBuilt, 1);
        QCOMPARE(root(), QStringLiteral("main"));
        const QVariantMap user = PZAPMManager::userData();
        QCOMPARE(user.value(QStringLiteral("pid")).toString(), QStringLiteral("77"));
        QCOMPARE(user.value(QStringLiteral("wid")).toString(), QStringLiteral("9"));
        QVERIFY(!user.contains(QStringLiteral("bosId"))); // the account record has none
    }

    void logoutWithoutMessageGoesToLoginAtOnce()
    {
        storeSession(true, QStringLiteral("t"), true);
        // Stored only so that its removal by the logout can be seen.
        QNUserDefaults::setStr(QStringLiteral("13800000000"), QStringLiteral("AMAccountPid"));
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
        // Compared without polling: with no message to show, login must be on the window when the
        // post returns.
        QCOMPARE(root(), QStringLiteral("login"));
        QVERIFY(!platform::SecureStorage::instance().read(QStringLiteral("QNTokenKey")).has_value());
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("AMAccountPid")).has_value());
        QVERIFY(QNUserDefaults::strForKey(QStringLiteral("QNStaticLibraryName")).has_value());
        // Ending the session registers once more with the monitor, and the size check below shows
        // that wid and pid are no longer among its user data.
        QCOMPARE(PZAPMManager::registerCount(), 1);
        QVERIFY(!PZAPMManager::lastRegisterWasAbsent());
        QCOMPARE(PZAPMManager::userData().size(), 2); // only the device entries
    }

    // A message is shown only when a token was stored before the clearing; its one button
    // leads to login. Otherwise the records go and the scene stays.
    void logoutWithAnObject_data()
    {
        // The number 7 would convert to the text "7", yet it brings no alert although a token is
        // stored: the object has to be a string itself.
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("alert");
        QTest::newRow("text with a token") << QVariant(QStringLiteral("登录已失效")) << true << true;
        QTest::newRow("text without a token") << QVariant(QStringLiteral("登录已失效")) << false << false;
        QTest::newRow("not a text") << QVariant(7) << true << false;
    }
    void logoutWithAnObject()
    {
        QFETCH(QVariant, object);
        QFETCH(bool, token);
        QFETCH(bool, alert);
        storeSession(true, token ? std::optional<QString>(QStringLiteral("t")) : std::nullopt, true);
        // An alert from an earlier row may still be the last one presented. Remembering it lets
        // the check below tell a new alert from an old one, and the QPointer copes with its
        // deletion meanwhile.
        QPointer<QNAlertController> before = QNAlertView::lastPresented();
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName, object);
        // Holds for all three rows: even with an alert up, the scene stays until its button is
        // tapped.
        QCOMPARE(root(), QStringLiteral("start"));
        // The records are gone already at this point, before the user has answered the alert.
        QVERIFY(!QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel")).has_value());
        QNAlertController *shown = QNAlertView::lastPresented();
        QCOMPARE(shown && shown != before, alert);
        if (!alert)
            return;
        // The notification's text becomes the title; the message part stays empty.
        QCOMPARE(shown->title(), object.toString());
        QVERIFY(shown->message().isEmpty());
        QCOMPARE(shown->buttons().size(), 1);
        QCOMPARE(shown->buttons().constFirst()->text(), QStringLiteral("重新登录"));
        QN_TAP(shown->buttons().constFirst());
        // Only the tap leads on to login, and the change is polled because it may arrive later.
        QTRY_COMPARE(root(), QStringLiteral("login"));
    }
};

// The Q_OBJECT classes are declared in this source file, so the moc output has to be included
// below, after them; without it their meta objects would be undefined at link time.
QN_TEST_MAIN(tst_QNShellScene)
#include "tst_QNShellScene.moc"
