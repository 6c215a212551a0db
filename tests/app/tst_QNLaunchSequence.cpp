// The launch sequence: its exact order (modules launch before any service starts), what each
// service receives, the store and product-module restore, the developer overlay, pending local
// notifications, the performance monitor's user data and the environment-change prompt.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "StatisticsConfiguration.h"
#include "AppDelegate.h"
#include "CTMediator.h"
#include "PZAPMManager.h"
#include "PZAppConfigClass.h"
#include "PZMediaCenterConfig.h"
#include "MCNetworkDomainManager.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "PZPAppletSDK.h"
#include "PZRemoteLog.h"
#include "PZThemeManager.h"
#include "QNBuildSettings.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNAppDelegateProxy.h"
#include "QNApplication.h"
#include "QNChangeEnvironmentManager.h"
#include "QNClassRegistry.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNLocalNotifications.h"
#include "QNMainWindow.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNRequestResponseRefactor.h"
#include "QNShareManager.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// What the mediator's call observer saw of the modules' launch. The members are static because the
// observer is installed once for the whole class and captures nothing.
struct ModuleLaunch
{
    static inline int launches = 0;
    // Overwritten at each matching call, so it describes the latest launch.
    static inline bool servicesStartedBefore = false;
};

} // namespace

class tst_QNLaunchSequence : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty until the launch calls the BI starter, which keeps "never started" apart from a real
    // environment number such as 0 or -1.
    std::optional<int> m_biEnvironment;

    // Runs a complete launch on a new delegate and hands it over. The caller has to keep it while
    // it looks at the steps and the windows, since the delegate answers for both.
    std::unique_ptr<AppDelegate> launch()
    {
        auto delegate = std::make_unique<AppDelegate>();
        // The manager gets a plain pointer before the launch begins; ownership stays with the
        // unique_ptr.
        QNAppDelegateManage::manager().resetForTesting(delegate.get());
        delegate->applicationDidFinishLaunchingWithOptions(&QNApplication::sharedApplication(), {});
        return delegate;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any test touches the settings, so that the tests read and write a file in the
        // temporary directory and not the user's own.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        // The account module is asked for its delegate among the module delegates: the
        // mediator's call observer notes whether any service had started by then.
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &, bool) {
            // The observer sees every mediator call, so all but the one request for the account
            // module's delegate are passed over.
            if (target != QLatin1String("AMAccountManage") || action != QLatin1String("AMAppDelegate"))
                return;
            ++ModuleLaunch::launches;
            // One started service out of the three is enough to set the flag. It is meaningful
            // only because init() resets all three before each test; otherwise an earlier launch
            // would make them look started.
            ModuleLaunch::servicesStartedBefore = PZPAppletSDK::isRegistered() || PZAPMManager::isStarted()
                || !PZRemoteLog::appKey().isEmpty();
        });
        // Stands in for the real start of the BI service and only notes the environment it was
        // given.
        AppDelegate::setDataBIStarter([this](int environment) { m_biEnvironment = environment; });
        // With an empty handler an environment change cannot end the test process.
        QNChangeEnvironmentManager::setQuitHandler([] {});
    }

    void cleanupTestCase() { CTMediator::sharedInstance()->setCallObserver({}); }

    // Runs before every test and every data row. Settings, globals and services are shared by the
    // whole process, so whatever one row leaves there would decide the result of the next.
    void init()
    {
        // These are the keys that the restore and user data tests write. A left-over
        // QNStaticLibraryName, for example, would keep the next row's business sign from being
        // looked up.
        for (const char *key : {"AMUserInfoModel", "AMSelAccountModel", "QNStaticLibraryName", "MRVStoreId",
                                "MRVStoreName", "ECStoreId"})
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(key));
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        // A store id already held in the globals wins over the stored ones, so the "G1" of one row
        // would hide the keys of the next.
        globals.setStoreId(QString());
        globals.setStoreName(QString());
        PZAPMManager::resetForTesting();
        PZPAppletSDK::resetForTesting();
        PZRemoteLog::resetForTesting();
        QNLocalNotifications::resetForTesting();
        ModuleLaunch::launches = 0;
        m_biEnvironment.reset();
        CTMediator::sharedInstance()->clearTargetCache();
    }

    // The order is the contract: the modules' own launch work runs before any service starts,
    // and the root scene comes after every service.
    void launchRunsInItsFixedOrder()
    {
        // Kept in a local variable because the steps and the main window are read from it until
        // the end of the test.
        const auto delegate = launch();
        const QStringList expected{
            "window",        "restoreStore", "restoreProductModule", "moduleDelegates",  "networkService",
            "testMonitor",   "appLog",       "appConfigSDK",         "dataBISDK",        "miniProgramSDK",
            "crashReporter", "crashGuard",   "remoteLog",            "overPowerBaseUrls", "theme",
            "statistics",    "marginView",   "mediaCenter",          "shareRegistration", "performanceMonitor",
            "performanceUserData", "rootScene", "cancelLocalNotification", "windowVisible", "shareSDKLog",
            "environmentObserver"};
        // Compares the whole list, so an added, missing or swapped step fails. A new launch step
        // has to be entered above at its exact place.
        QCOMPARE(delegate->launchSteps(), expected);
        // The count also gives the next check its weight: the flag starts as false and would stay
        // so if the observer had never been called.
        QCOMPARE(ModuleLaunch::launches, 1);
        QVERIFY(!ModuleLaunch::servicesStartedBefore);
        QVERIFY(delegate->mainWindow()->isVisible());
        QVERIFY(delegate->mainWindow()->rootPage()); // the login page, or the safe-mode page in its place
        QVERIFY(QNChangeEnvironmentManager::isObserving());
    }

    void servicesGetTheEnvironmentsSettings()
    {
        const auto delegate = launch();
        const auto &config = QNConfig::sharedQNConfig();
        // The expected values are read from the configuration and not written out, so the test
        // holds in whichever environment the build runs.
        const int environment = int(config.serverType());
        QCOMPARE(PZAppConfigClass::sharedInstance().sdkKey, config.appConfigSDKKey());
        QCOMPARE(PZAppConfigClass::sharedInstance().envType(), environment);
        // The optional on the right also makes this fail when the starter was not called at all.
        QCOMPARE(m_biEnvironment, std::optional<int>(environment));
        QCOMPARE(PZPAppletSDK::sdkKey(), config.vantorSDKKey());
        QCOMPARE(PZRemoteLog::appKey(), QStringLiteral("qnSaasApp"));
        QVERIFY(PZRemoteLog::isDebug());
        QCOMPARE(PZAPMManager::appKey(), config.apmAppKey());
        // The configuration keeps the key as text and the media center as a number; text that is
        // not a number would convert to 0.
        QCOMPARE(PZMediaCenterConfig::sharedInstance().accessKey(), config.updataFileAccessKey().toLongLong());
        QCOMPARE(MCNetworkDomainManager::sharedManager().currentNetworkEnvironment(), config.MCNetworkMode());
        QCOMPARE(QNShareManager::sharedQNShareManager().registeredAppId(), config.wxAppId());
        // Becoming active registers again.
        const int registrations = QNShareManager::sharedQNShareManager().registrations();
        // The check is on the difference, because the share manager is shared and init() does not
        // reset it. Earlier launches may already have registered.
        delegate->applicationDidBecomeActive(&QNApplication::sharedApplication());
        QCOMPARE(QNShareManager::sharedQNShareManager().registrations(), registrations + 1);
    }

    // Steps standing for a platform service this build lacks (test-tool window, crash reporter,
    // container crash guard, staff override login, messaging SDK log) are declared no-ops; the
    // others leave their service set up: the engine on the environment's network mode
    // (environment + 1), the network log recording all but its blacklist, the colour map, the
    // statistics registered, the developer overlay before release.
    void eachStepActsOrIsADeclaredNoOp()
    {
        // The log, its blacklist, the colour map and the network mode are first put into a state
        // the launch has to change, so that the checks below cannot pass on left-over values.
        PZAppLogManager::setAutoRecord(false);
        PZAppLogManager::setBlacklist({});
        QNTestNetworkLog::clear();
        PZThemeManager::sharedInstance()->setColorsMap({});
        // The launch must replace this 4 with the environment plus 1. Only environment 3 would
        // give 4 by itself.
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(4);
        int statisticsRegistrations = 0;
        // Counts the registrations and turns the upload address to the local machine. It captures
        // a local variable by reference, so it must not outlive this test.
        ASCollectionData::setConfigurationPreparer([&](StatisticsConfiguration &configuration) {
            ++statisticsRegistrations;
            configuration.url = QStringLiteral("http://127.0.0.1:1/statistics");
        });

        const auto delegate = launch();
        // Removed straight after the launch and before the first check, because a failing check
        // returns from the function at once and would leave the reference behind.
        ASCollectionData::setConfigurationPreparer({});
        // Just these three steps are declared as no-ops. The loop below makes sure they are still
        // listed among the launch steps, so each keeps its place in the order.
        QCOMPARE(delegate->launchNoOpSteps(), (QStringList{"crashReporter", "crashGuard", "shareSDKLog"}));
        for (const QString &noOp : delegate->launchNoOpSteps())
            QVERIFY(delegate->launchSteps().contains(noOp));

        const qint64 environment = QNConfig::sharedQNConfig().serverType();
        // For example, environment -1 gives mode 0 and environment 2 gives mode 3.
        QCOMPARE(PZNetworkDomainManager::sharedManager().currentNetworkEnvironment(), environment + 1);

        QVERIFY(PZAppLogManager::autoRecord());
        // "upload" is added to the blacklisted address below, so an entry has to cover the
        // addresses that begin with it and not only an exact match.
        const QString blacklisted = QString::fromUtf8(QNBuildSettings::QNLogBlacklistDevStatistics);
        for (const QString &url : {blacklisted + QStringLiteral("upload"), QStringLiteral("https://shop.example.com/order")})
            PZNetworkLog::pz_saveNetworkDataWithUrl(url, QStringLiteral("api"), QStringLiteral("Page"), 200, true,
                                                    QString(), QJsonValue(), {}, std::nullopt, std::nullopt);
        const QList<QNTestNetworkLog::Record> records = QNTestNetworkLog::records();
        // Two addresses went in and one may remain. This also guards the next line, since first()
        // must not be called on an empty list.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().url, QStringLiteral("https://shop.example.com/order"));
        // The app log leaves out the statistics uploads of every environment and the performance
        // monitor's development traces, and only them.
        const auto admitted = [](const QString &url) {
            // An admitted request comes back with a value and a refused one without.
            return PZAppLogManager::admitRequest({QUrl(url), QByteArrayLiteral("POST"), {}, {}}).has_value();
        };
        QVERIFY(PZAppLogManager::appLogEnable());
        // All three server types are tried, whichever environment this launch used, so the
        // blacklist may not depend on the current one.
        for (const qint64 serverType : {-1, 0, 1})
            QVERIFY2(!admitted(ASCollectionData::uploadUrlForServerType(serverType)), qPrintable(QString::number(serverType)));
        QVERIFY(!admitted(QString::fromUtf8(QNBuildSettings::QNApmDevTraceHost) + QStringLiteral("transaction")));
        // The counterpart to the refusals above: a log that turned every request away would pass
        // those and fail here.
        QVERIFY(admitted(QString::fromUtf8(QNBuildSettings::QNDevAppHost) + QStringLiteral("manage/login")));

        QVERIFY(!PZThemeManager::sharedInstance()->colorsMap().isEmpty());
        QVERIFY(!PZThemeManager::colorStringWithID(QStringLiteral("kMain_four")).isEmpty());
        QCOMPARE(statisticsRegistrations, 1);
        // The overlay is expected for environments -1 to 1 and its absence for all others, so the
        // line checks both directions.
        QCOMPARE(delegate->marginViewWindow() != nullptr, environment >= -1 && environment <= 1);
    }

    void storeRestore_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("mrvId");
        QTest::addColumn<QString>("mrvName");
        QTest::addColumn<QString>("ecId");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("storeName");
        // "G1" stays and the name stays empty, although "M店" is stored: with an id already held,
        // the stored name is not taken over either.
        QTest::newRow("globals already hold one") << "G1" << "M1" << "M店" << "E1" << "G1" << "";
        QTest::newRow("older key") << "" << "M1" << "M店" << "E1" << "M1" << "M店";
        // With no older id the e-commerce one is used. The stored "M店" belongs to the older key,
        // so the name ends up empty and is not paired with store "E1".
        QTest::newRow("e-commerce key clears the name") << "" << "" << "M店" << "E1" << "E1" << "";
        QTest::newRow("nothing stored") << "" << "" << "" << "" << "" << "";
    }
    void storeRestore()
    {
        QFETCH(QString, held);
        QFETCH(QString, mrvId);
        QFETCH(QString, mrvName);
        QFETCH(QString, ecId);
        QFETCH(QString, storeId);
        QFETCH(QString, storeName);
        auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
        if (!held.isEmpty())
            globals.setStoreId(held);
        // Empty columns are passed on as empty text and not skipped, so an empty value under the
        // older key must not stop the search from reaching the e-commerce one.
        QNUserDefaults::setStr(mrvId, QStringLiteral("MRVStoreId"));
        QNUserDefaults::setStr(mrvName, QStringLiteral("MRVStoreName"));
        QNUserDefaults::setStr(ecId, QStringLiteral("ECStoreId"));
        // Calls the one restore step on a temporary delegate, without a launch, so only this step
        // can have changed the globals.
        AppDelegate().reSeaveStoreId();
        QCOMPARE(globals.storeId(), storeId);
        QCOMPARE(globals.storeName(), storeName);
    }

    // The stored name addresses the main tab bar's target: only a product module name from the
    // business-sign table is written.
    void productModuleRestore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<QString>("expected");
        // "shop" would map to "ShopModule", but a name that is already stored is not replaced.
        QTest::newRow("already set stays") << "OtherModule" << "shop" << "OtherModule";
        QTest::newRow("mapped sign") << "" << "shop" << "ShopModule";
        // The sign has no entry in the table, and the sign itself must not be stored in its place.
        QTest::newRow("unknown sign writes nothing") << "" << "unknown" << "";
        QTest::newRow("no account record") << "" << "" << "";
    }
    void productModuleRestore()
    {
        QFETCH(QString, stored);
        QFETCH(QString, bizSign);
        QFETCH(QString, expected);
        // Replaces the whole table with one entry, so "shop" is the only sign that can be mapped.
        QNGlobalVariable::sharedQNGlobalVariable().setBizSignDict({{QStringLiteral("shop"), QStringLiteral("ShopModule")}});
        if (!stored.isEmpty())
            QNUserDefaults::setStr(stored, QStringLiteral("QNStaticLibraryName"));
        // An empty sign means that no account record is written at all, which is a different case
        // from a record with an unknown sign.
        if (!bizSign.isEmpty())
            QNUserDefaults::setDict({{QStringLiteral("bizSign"), bizSign}}, QStringLiteral("AMSelAccountModel"));
        AppDelegate().reSaveBizSignStaticLibraryName();
        // A key that was never written reads as empty text here, which is what the last two rows
        // expect.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("QNStaticLibraryName")).value_or(QString()), expected);
    }

    void developerOverlayOnlyBeforeRelease_data()
    {
        QTest::addColumn<int>("environment");
        QTest::addColumn<bool>("created");
        // The limit lies between 1 and 2: environments -1, 0 and 1 get the overlay, 2 and 3 do
        // not.
        for (int e : {-1, 0, 1})
            QTest::addRow("environment %d", e) << e << true;
        for (int e : {2, 3})
            QTest::addRow("environment %d", e) << e << false;
    }
    void developerOverlayOnlyBeforeRelease()
    {
        QFETCH(int, environment);
        QFETCH(bool, created);
        AppDelegate delegate;
        // The environment is passed in, so all five values can be tried without changing the app's
        // configuration.
        delegate.addMarginViewWindow(environment);
        QCOMPARE(delegate.marginViewWindow() != nullptr, created);
    }

    void onlyTheTestNotificationIsRemoved()
    {
        QNLocalNotifications::add(QStringLiteral("notification_test"));
        // The second notification is there to show that the step picks by identifier and does not
        // clear the whole list.
        QNLocalNotifications::add(QStringLiteral("reminder"));
        AppDelegate().cancelAllLocalNotification();
        QCOMPARE(QNLocalNotifications::pendingIdentifiers(), QStringList{QStringLiteral("reminder")});
    }

    void performanceUserData_data()
    {
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<QVariantMap>("account");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QVariantMap>("expected");
        // The result joins both records: wid comes from the user, pid and bosId from the account.
        QTest::newRow("user and account") << QVariantMap{{"wid", "9"}} << QVariantMap{{"pid", "7"}, {"bosId", "8"}}
                                          << false << QVariantMap{{"wid", "9"}, {"pid", "7"}, {"bosId", "8"}};
        // A missing bosId is left out of the result and not sent as an empty entry.
        QTest::newRow("account without bosId") << QVariantMap{{"wid", "9"}} << QVariantMap{{"pid", "7"}} << false
                                               << QVariantMap{{"wid", "9"}, {"pid", "7"}};
        // Without a user record the monitor is told that there is no user data, and the account's
        // pid is not passed on alone.
        QTest::newRow("account without user") << QVariantMap() << QVariantMap{{"pid", "7"}} << true << QVariantMap();
    }
    void performanceUserData()
    {
        QFETCH(QVariantMap, user);
        QFETCH(QVariantMap, account);
        QFETCH(bool, absent);
        QFETCH(QVariantMap, expected);
        // An empty map stands for a missing user record, so nothing is stored then; init() has
        // already removed the key. The account is stored in every row.
        if (!user.isEmpty())
            QNUserDefaults::setDict(user, QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::setDict(account, QStringLiteral("AMSelAccountModel"));
        AppDelegate().initWithApplication(&QNApplication::sharedApplication(), {});
        // Comes first because the absent flag and the data describe a registration, and init() has
        // cleared any earlier one.
        QVERIFY(PZAPMManager::registerCount() >= 1);
        QCOMPARE(PZAPMManager::lastRegisterWasAbsent(), absent);
        QVariantMap data = PZAPMManager::userData();
        // These two entries are taken out before the comparison, so this test does not fix their
        // values. Everything else must match exactly, and an unexpected extra key fails.
        data.remove(QStringLiteral("appid"));
        data.remove(QStringLiteral("cuid"));
        QCOMPARE(data, expected);
    }

    void openUrlIsNotTakenOnTheDesktop()
    {
        AppDelegate delegate;
        QVERIFY(!delegate.applicationOpenURLOptions(&QNApplication::sharedApplication(),
                                                    QUrl(QStringLiteral("wx123://oauth?code=1")), {}));
    }

    // A release or ad-hoc build keeps its own server whatever the stored switch says.
    void storedEnvironmentOnlyMovesDeveloperBuilds_data()
    {
        QTest::addColumn<int>("bundled");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("development build follows the switch") << -1 << 0 << 0;
        // A test build may be switched even to environment 2, so the rule looks at the environment
        // the build was made for and not at the one chosen.
        QTest::newRow("test build follows the switch") << 0 << 2 << 2;
        // Here the stored -1 has no effect, because the bundled type 2 decides alone.
        QTest::newRow("release build ignores it") << 2 << -1 << 2;
        QTest::newRow("ad-hoc build ignores it") << 3 << 0 << 3;
    }
    void storedEnvironmentOnlyMovesDeveloperBuilds()
    {
        QFETCH(int, bundled);
        QFETCH(int, stored);
        QFETCH(int, expected);
        QNConfig::setBundledServerTypeForTesting(bundled);
        QNUserDefaults::setDict({{QStringLiteral("environmentType"), stored}}, QStringLiteral("PZEnvironmentConfiguration"));
        // The configuration is reloaded after both the bundled type and the stored switch are in
        // place, so that it is worked out from the values of this row.
        QNConfig::reloadForTesting();
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), qint64(expected));
        // The bundled type and the stored switch are both undone before the second reload, which
        // would otherwise carry this row's environment into later tests.
        QNConfig::setBundledServerTypeForTesting(std::nullopt);
        QNUserDefaults::removeObjectForKey(QStringLiteral("PZEnvironmentConfiguration"));
        QNConfig::reloadForTesting();
    }

    void subEnvironmentChoicesOnlyInDeveloperBuilds_data()
    {
        QTest::addColumn<int>("bundled");
        QTest::addColumn<bool>("sent");
        QTest::newRow("test build") << 0 << true;
        QTest::newRow("release build") << 2 << false;
        QTest::newRow("ad-hoc build") << 3 << false;
    }
    void subEnvironmentChoicesOnlyInDeveloperBuilds()
    {
        QFETCH(int, bundled);
        QFETCH(bool, sent);
        QNConfig::setBundledServerTypeForTesting(bundled);
        // Two separate sources of headers are filled, a single tag here and a list of key and
        // value pairs below. Each must follow the same rule for the build.
        QNUserDefaults::setDict({{"subEnvironmentTag", "feature-x"}}, QStringLiteral("PZEnvironmentConfiguration"));
        QNUserDefaults::setObject(QVariantList{QVariantMap{{"key", "lane"}, {"value", "blue"}}},
                                  QStringLiteral("kPZSubEnvChangeUseDataList"));
        QNRequestResponseRefactor hooks;
        // If the result has no headers entry this is an empty object, and both names count as not
        // sent.
        const QJsonObject headers = hooks.refactorPOSTParams({}, {}).value("headers").toObject();
        QCOMPARE(headers.contains("tavelo-sub-env-label"), sent);
        QCOMPARE(headers.contains("lane"), sent);
        QNConfig::setBundledServerTypeForTesting(std::nullopt);
        // init() does not clear these two keys, so the test has to remove them itself.
        QNUserDefaults::removeObjectForKey(QStringLiteral("PZEnvironmentConfiguration"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("kPZSubEnvChangeUseDataList"));
    }

    void environmentChangeAsksThenEndsTheSession()
    {
        // The alert shows inside the app's window.
        QWidget window;
        window.resize(375, 812);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sets up the observer for the change notification, so it has to come before the
        // notification is posted.
        QNChangeEnvironmentManager::changeEnvironmentWithApplication(&QNApplication::sharedApplication(), {});
        int quits = 0;
        QStringList logouts;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QNAccountLogoutNotificationName,
                                                          [&](const QNNotification &n) { logouts.append(n.object.toString()); });
        // Replaces the empty handler from initTestCase() with one that counts. It refers to a
        // local variable, which is why the empty one is put back at the end.
        QNChangeEnvironmentManager::setQuitHandler([&quits] { ++quits; });
        QNNotificationCenter::defaultCenter().postNotificationName(DidChangeEnvironmentConfigurationNotification,
                                                                   QVariantMap{{"environmentType", 0}});
        QNAlertController *alert = QNAlertView::lastPresented();
        // Stops the test before the title and the button are read through a null pointer.
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("提示"));
        QCOMPARE(alert->message(), QStringLiteral("程序将自动退出，再次打开后新环境生效"));
        // Announcing the change only asks; nothing quits until the button is tapped.
        QCOMPARE(quits, 0);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        // Waits for the count to reach 1, so the quit may follow the tap after some turns of the
        // event loop.
        QTRY_COMPARE(quits, 1);
        // One logout whose object reads as empty text. The list has one entry, so it differs from
        // an empty list, which would mean that no logout was announced.
        QCOMPARE(logouts, QStringList{QString()});
        QNChangeEnvironmentManager::setQuitHandler([] {});
    }
};

QN_TEST_MAIN(tst_QNLaunchSequence)
#include "tst_QNLaunchSequence.moc"
