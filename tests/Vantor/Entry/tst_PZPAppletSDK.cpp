// The container's entry against the sandbox's container server: the start errors, a start that
// puts the app on the stack, asks for its package and its request domains (the first call
// fetching the container's token once), the host callbacks' defaults, and the token gate of the
// signed calls.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPHttpTool.h"
#include "PZPLog.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"
#include "SandboxContainerServer.h"
#include "PZPTestApiStage.h"
#include "QNTestBadAnswers.h"
#include "SandboxGateway.h"

#include "BluetoothCentral.h"
#include "MessagingPlatform.h"
#include "PZNetworkReachabilityManager.h"
#include "PZPDeviceInfoManager.h"
#include "PZPShareManager.h"
#include "Reachability.h"
#include "VantorModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// A QtTest class whose private slots run in the order they are written, with init and cleanup
// around every data row. One SandboxGateway serves the whole class, and the code under test keeps
// its state in process-wide singletons, so each test counts on init having emptied them. A typical
// test registers, starts an app or posts a call, waits on the event loop until the answers are in,
// then reads the singletons and the requests the gateway recorded. Registration has to come before
// a start, and a scripted behaviour before the call it should answer.
class tst_PZPAppletSDK : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxGateway> m_gateway;

    // Returns the service living inside the gateway, so it can be called only after initTestCase
    // has created m_gateway.
    SandboxContainerServer &server() { return m_gateway->service<SandboxContainerServer>(); }

    // Registers with the key pair the container server accepts. Tests call it themselves because
    // no registration survives init; the "not registered" row of startErrors depends on that.
    static void registerA()
    {
        PZPAppletSDK::registerSDKWithKey(QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA),
                                         QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA));
    }

private slots:
    // A failed check here makes QtTest skip every test of the class, so no test runs against a
    // gateway that did not start.
    void initTestCase()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
    }

    // Registration starts the network type and the device facts; the Bluetooth central (which
    // loads the Bluetooth module) waits for the first start, since the host registers at launch.
    // First of the class: nothing before it started the network type.
    void registrationWatchesNetworkAndDevice()
    {
        int centrals = 0;
        platform::MemoryBluetoothCentral *central = nullptr;
        // Replaces the double installed by init with one that counts its creations and starts
        // powered off. The lambda refers to locals of this function, so it must not stay
        // installed; cleanup takes the factory away again. The raw pointer is taken before
        // ownership moves to the caller and is good only while that caller keeps the central.
        platform::BluetoothCentrals::setFactory([&] {
            auto made = std::make_unique<platform::MemoryBluetoothCentral>();
            made->currentState = platform::BluetoothCentral::PoweredOff;
            central = made.get();
            ++centrals;
            return std::unique_ptr<platform::BluetoothCentral>(std::move(made));
        });
        platform::Reachability &reachability = platform::Reachability::instance();
        PZNetworkReachabilityManager &network = PZNetworkReachabilityManager::sharedManager();
        // The override alone must not show up in the network manager: until registration starts it
        // there is no type at all, which is not the same as "none". An earlier registration in
        // this process would already have started it and break the next two checks.
        reachability.setOverride(2);
        QVERIFY(!network.networkType().has_value());
        QVERIFY(!network.isConnected());

        registerA();
        // Compared straight after registering, without running the event loop: the type has to be
        // there when the call returns. The override 2 reads as "wifi" here, and 0 reads as "none"
        // below.
        QCOMPARE(network.networkType().value_or(QString()), QStringLiteral("wifi"));
        QVERIFY(network.signalStrength().has_value());
        QVERIFY(PZPDeviceInfoManager::sharedManager().WiFiEnabled());
        // Changes the network after registration, to prove that the manager and the device facts
        // follow it rather than keep what they read at the start. With no network the signal
        // strength is an empty optional, not a zero.
        reachability.setOverride(0);
        QCOMPARE(network.networkType().value_or(QString()), QStringLiteral("none"));
        QVERIFY(!network.isConnected());
        QVERIFY(!network.signalStrength().has_value());
        QVERIFY(!PZPDeviceInfoManager::sharedManager().WiFiEnabled());
        QCOMPARE(centrals, 0);

        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        // The first start creates the central. It reports PoweredOff, so Bluetooth counts as
        // disabled until the double reports a change, which must reach the device facts without
        // another start.
        QCOMPARE(centrals, 1);
        QVERIFY(!PZPDeviceInfoManager::sharedManager().bluetoothEnabled());
        central->report(platform::BluetoothCentral::PoweredOn);
        QVERIFY(PZPDeviceInfoManager::sharedManager().bluetoothEnabled());
        // One central for the registration, however many starts follow.
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        QCOMPARE(centrals, 1);

        reachability.clearOverride();
        // A start also begins a package download that goes on after the call returns. Waiting
        // until the task table is empty keeps its answer from arriving in the next test; the tests
        // below that start an app end the same way.
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // Each start hands its share identity to the share manager and registers it there.
    void startRegistersShareIdentity_data()
    {
        QTest::addColumn<QString>("shareAppId");
        QTest::addColumn<QString>("link");
        QTest::newRow("report") << "wxReport" << "https://report.example/link/";
        QTest::newRow("another") << "wxShop" << "https://shop.example/app/";
    }
    // The share manager is a singleton that lives on between the two rows. As the rows use
    // different identities, a value left over from the first row would fail the second.
    void startRegistersShareIdentity()
    {
        QFETCH(QString, shareAppId);
        QFETCH(QString, link);
        VantorModule::registerModule();
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        // The pointer is taken before the move, which leaves messaging null. The platform owns the
        // recorder from then on, so it is read only until setInstance(nullptr) at the end.
        platform::MemoryMessagingPlatform *recorder = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        registerA();
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        info.shareAppId = shareAppId;
        info.universalLink = link;
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        // Comparing whole lists proves exactly one registration for the start, not merely that the
        // identity occurs somewhere.
        QCOMPARE(recorder->registeredAppIds, QStringList{shareAppId});
        QCOMPARE(recorder->registeredLinks, QStringList{link});
        QCOMPARE(PZPShareManager::shareManager().shareAppId, shareAppId);
        QCOMPARE(PZPShareManager::shareManager().universalLink, link);

        // A refused start registers nothing.
        info.userId = QString();
        // A null userId is refused with -102, as startErrors shows. The share identity is still
        // filled in, so the unchanged count proves that the refusal comes before the registration
        // with the messaging platform.
        QVERIFY(!PZPAppletSDK::startAppWithInfo(info, nullptr));
        QCOMPARE(recorder->registeredAppIds.size(), 1);
        platform::MessagingPlatform::setInstance(nullptr);
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // The host's rows go into the extension table in order: a later row of a key replaces the
    // earlier one, and a row without a key or a class is left out.
    void extensionRegistrations()
    {
        // Builds one row in the shape the host passes: a map with apiKey and className, wrapped in
        // a QVariant.
        auto row = [](const QString &key, const QString &className) {
            return QVariant(QVariantMap{{QStringLiteral("apiKey"), key}, {QStringLiteral("className"), className}});
        };
        PZPAppletSDK::registerExtensionAPIs({row(QStringLiteral("openExternalApps"), QStringLiteral("HostOpenApi")),
                                             row(QStringLiteral("goAppWorkbench"), QStringLiteral("HostWorkbenchApi")),
                                             row(QStringLiteral("openExternalApps"), QStringLiteral("HostOpenApiV2")),
                                             row(QString(), QStringLiteral("HostNamelessApi")),
                                             row(QStringLiteral("emptyClass"), QString())});
        // Five rows give two entries: openExternalApps keeps its later class, and the rows with an
        // empty key or an empty class are dropped. The whole table is compared, so an entry left
        // by another test would fail this too.
        const QHash<QString, QString> expected{{QStringLiteral("openExternalApps"), QStringLiteral("HostOpenApiV2")},
                                               {QStringLiteral("goAppWorkbench"), QStringLiteral("HostWorkbenchApi")}};
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic, expected);
        // A later list adds to the table and replaces the keys it names.
        PZPAppletSDK::registerExtensionAPIs({row(QStringLiteral("goAppWorkbench"), QStringLiteral("HostWorkbenchApiV2"))});
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic.value(QStringLiteral("goAppWorkbench")),
                 QStringLiteral("HostWorkbenchApiV2"));
        // Still two entries: the second list replaced the class of goAppWorkbench and left
        // openExternalApps in the table.
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic.size(), 2);
    }

    // Runs before every data row, not once per test function. Without it the exact counts in the
    // tests, such as one initialisation or no requests received, would include the work of earlier
    // rows.
    void init()
    {
        // Starts make the Bluetooth central: a double here, the radio has no part in these tests.
        platform::BluetoothCentrals::setFactory([] { return std::make_unique<platform::MemoryBluetoothCentral>(); });
        server().reset();
        m_gateway->clearReceived();
        PZPTestApiStage::resetContainer(*m_gateway);
        // tokenGate fixes the clock; without this reset the tests after it would go on at that
        // fixed time.
        QNClock::reset();
    }

    // Nothing of this test may answer into the next one.
    void cleanup()
    {
        // Lets the event loop run until no call is in flight and none is queued for a token. Both
        // counts matter: a queued call is not running yet but would go out as soon as a token
        // arrived.
        QTRY_VERIFY_WITH_TIMEOUT(PZPHttpTool::runningCount() == 0 && PZPHttpTool::waitingCount() == 0, QNTestRunner::kPatienceMs);
        // The installed factory may refer to locals of the finished test, so it is removed before
        // anything else can create a central.
        platform::BluetoothCentrals::setFactory({});
    }

    // Code 0 marks the rows that start; their message column is not compared.
    void startErrors_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // A null string and an empty one are different input here. The null appId gives -102,
        // while "" is present but not valid and gives -104. For userId only null is refused, and
        // the last row starts with an empty one.
        const QString null;
        QTest::newRow("not registered") << false << "reportApp" << "10001" << -101 << "sdkKey or sdkSecret is nil";
        QTest::newRow("no appId") << true << null << "10001" << -102 << "appId or userId is nil";
        QTest::newRow("no userId") << true << "reportApp" << null << -102 << "appId or userId is nil";
        QTest::newRow("empty appId") << true << "" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId with ..") << true << "../x" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId with a slash") << true << "a/b" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId with a space") << true << "report app" << "10001" << -104 << "appId is invalid";
        // In common regular expression syntax a closing $ also matches just before a final line
        // break, so a pattern ending that way would accept this id. The row demands a refusal.
        QTest::newRow("appId with a line break") << true << "reportApp\n" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId with a dot") << true << "report.app" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId not latin") << true << "报表" << "10001" << -104 << "appId is invalid";
        QTest::newRow("appId a backslash") << true << "a\\b" << "10001" << -104 << "appId is invalid";
        QTest::newRow("started") << true << "reportApp" << "10001" << 0 << "";
        // Also fixes which characters an appId may hold besides letters: underscore, hyphen and
        // digits pass, while the rows above refuse a dot, a space, a slash and text that is not
        // Latin.
        QTest::newRow("empty userId passes") << true << "report_App-2" << "" << 0 << "";
    }

    // Runs one start per row and checks the return value, the app stack, the error and the
    // recorded entrance together, so a refusal that leaves half a start behind is noticed.
    void startErrors()
    {
        QFETCH(bool, registered);
        QFETCH(QString, appId);
        QFETCH(QString, userId);
        QFETCH(int, code);
        QFETCH(QString, message);
        if (registered)
            registerA();
        PZPAppInfo info;
        info.appId = appId;
        info.userId = userId;
        info.appPath = QStringLiteral("index.html");
        PZPError error;
        QObject entrance;
        const bool started = PZPAppletSDK::startAppWithInfo(info, &entrance, &error);
        QCOMPARE(started, code == 0);
        // The stack was emptied by init, so its size tells the outcome: one app after a start,
        // none after a refusal.
        QCOMPARE(PZPAppManager::sharedManager().apps.size(), started ? 1 : 0);
        if (!started) {
            QCOMPARE(error.code, code);
            QCOMPARE(error.message, message);
            // The entrance was passed in, yet a refused start must not record it.
            QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().entrance.data(), nullptr);
            // Nothing was asked of the server.
            QCOMPARE(m_gateway->received().size(), 0);
            QVERIFY(!PZPAppletSDK::startAppWithInfo(info, &entrance)); // no error place: still false
        } else {
            QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().entrance.data(), &entrance);
        }
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // Follows one start to its end. The start returns true before any answer is in, so the domain
    // list and the package are each waited for; they come from separate calls and may finish in
    // either order.
    void startFetchesTokenDomainsAndPackage()
    {
        registerA();
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppGlobal::sharedPZPAppGlobal().domainList.contains(QStringLiteral("reportApp")),
                                 QNTestRunner::kPatienceMs);
        // The sandbox server names the gateway's own address as the first request domain, so the
        // value must have come through the answer and cannot be a built-in default.
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().domainList.value(QStringLiteral("reportApp"))
                     .toObject().value(QStringLiteral("requestDomain")).toArray().first().toString(),
                 m_gateway->baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppManager::sharedManager().currentApp()->isPackageExist(), QNTestRunner::kPatienceMs);
        // Two calls found no token; one initialisation served both.
        QCOMPARE(server().initCount(), 1);
        const std::optional<PZPSDKInfo> stored = PZPHttpTool::storedSdkInfo();
        QVERIFY(stored);
        QVERIFY(stored->accessToken.startsWith(QLatin1String("vtk-")));
        // The stored record carries the key it was fetched with. tokenGate shows why: a token
        // stored under another key is not used again.
        QCOMPARE(stored->sdkKey, QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA));

        // Opening again by path starts the known app; an unknown path is -103.
        PZPError error;
        // Finds the app through the appPath it was started with, so "index.html" matches the app
        // above and "other.html" matches nothing. Both calls share one error object, which is why
        // the code is read after the second call.
        QVERIFY(PZPAppletSDK::openAppWithPath(QStringLiteral("index.html"), nullptr, &error));
        QVERIFY(!PZPAppletSDK::openAppWithPath(QStringLiteral("other.html"), nullptr, &error));
        QCOMPARE(error.code, -103);
        QCOMPARE(error.message, QStringLiteral("can't find applet"));
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // The launch's registration takes its key at once and the token an earlier run stored only
    // once released (or when an app starts first).
    void aHeldRegistrationTakesTheStoredTokenLater_data()
    {
        QTest::addColumn<bool>("startsFirst");
        QTest::newRow("released") << false;
        QTest::newRow("an app starts first") << true;
    }
    // The record has to be stored and the hold set before registering, since registration would
    // otherwise take the stored token at once. The two rows then end the hold in the two possible
    // ways and must reach the same state.
    void aHeldRegistrationTakesTheStoredTokenLater()
    {
        QFETCH(bool, startsFirst);
        PZPSDKInfo stored;
        stored.sdkKey = QStringLiteral("earlierkey");
        stored.accessToken = QStringLiteral("earlier-token");
        stored.signSalt = QStringLiteral("earlier-salt");
        stored.expiresIn = 7200;
        QVERIFY(PZPHttpTool::storeSdkInfo(stored));
        PZPAppletSDK::holdStoredSdkInfo();
        registerA();
        // A reference to the global record, not a copy, so the checks after the release see the
        // new token and salt without fetching it again.
        const PZPSDKInfo &current = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
        QCOMPARE(current.sdkKey, QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA));
        // The token is still held back, yet the app already counts as registered: the key is
        // enough for that.
        QCOMPARE(current.accessToken, QString());
        QVERIFY(PZPAppletSDK::isRegistered());
        // The start is meant to fail: "../escape" is not a valid appId and gives -104. The stored
        // token must be taken all the same, which shows that the start ends the hold before it
        // judges the appId. It also keeps this row free of downloads.
        if (startsFirst) {
            PZPAppInfo app;
            app.appId = QStringLiteral("../escape");
            app.userId = QStringLiteral("u1");
            PZPError error;
            QVERIFY(!PZPAppletSDK::startAppWithInfo(app, nullptr, &error));
            QCOMPARE(error.code, -104);
        } else {
            PZPAppletSDK::releaseStoredSdkInfo();
        }
        QCOMPARE(current.accessToken, QStringLiteral("earlier-token"));
        QCOMPARE(current.signSalt, QStringLiteral("earlier-salt"));
        // The registration's own key stays over the stored one.
        QCOMPARE(current.sdkKey, QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA));
        // The stored record was written without a secret; taking over its token and salt must not
        // blank the registered one.
        QCOMPARE(current.sdkSecret, QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA));
        // Ends the hold whichever branch the row took, so that it does not reach into the tests
        // that follow.
        PZPAppletSDK::releaseStoredSdkInfo();
    }

    // The limit is 600 seconds: with exactly that much left the token is kept, with any less a new
    // one is fetched.
    void tokenGate_data()
    {
        QTest::addColumn<qint64>("remainingMs");
        QTest::addColumn<bool>("sameKey");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("600 seconds left") << qint64(600000) << true << false;
        // Guards the fraction of a second: rounding 599.9 up to 600 would keep a token that is
        // already under the limit.
        QTest::newRow("599.9 seconds left") << qint64(599900) << true << true;
        QTest::newRow("599 seconds left") << qint64(599000) << true << true;
        QTest::newRow("an hour left") << qint64(3600000) << true << false;
        // Plenty of time is left and the secret matches, so the differing key alone must cause the
        // fetch.
        QTest::newRow("other credentials") << qint64(3600000) << false << true;
        // Seconds past the 32-bit range stay a long lifetime, not a negative one.
        QTest::newRow("a lifetime past 32 bits") << qint64(3000000000000000) << true << false;
    }

    // Stores a token with a chosen time left and asks the gate about it. True means that a new
    // token must be fetched.
    void tokenGate()
    {
        QFETCH(qint64, remainingMs);
        QFETCH(bool, sameKey);
        QFETCH(bool, fetches);
        registerA();
        const qint64 now = 1767000000000;
        // The clock must stand still: with exactly 600000 ms left, one millisecond of real time
        // between storing and checking would change the result.
        QNClock::setFixed(now);
        PZPSDKInfo stored;
        stored.sdkKey = sameKey ? QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA) : QStringLiteral("otherkey");
        stored.sdkSecret = QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA);
        stored.accessToken = QStringLiteral("old-token");
        stored.signSalt = QStringLiteral("old-salt");
        stored.expiresIn = 7200;
        // The token ends at timestamp plus expiresIn, so the timestamp is worked back from the
        // time that should be left. For 600000 ms it is now - 7200000 + 600000 = now - 6600000:
        // fetched 6600 seconds ago with a life of 7200, leaving 600.
        stored.timestamp = QString::number(now - 7200 * 1000 + remainingMs);
        QVERIFY(PZPHttpTool::storeSdkInfo(stored));
        QCOMPARE(PZPHttpTool::checkTokenWillExpiresIn(), fetches);
    }

    // Three calls made without a token must queue behind a single initialisation and leave once it
    // is answered. The lists are sorted before they are compared, so the test checks that each
    // call is sent and answered, not in which order.
    void waitingCallsLeaveInOrder()
    {
        registerA();
        QStringList answered;
        for (const char *appId : {"reportApp", "escapeApp", "linkApp"}) {
            // The failure callback appends the error text to the same list. A failed call
            // therefore still ends the wait, and its message then shows up in the comparison.
            PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), QString::fromLatin1(appId)}},
                                     [&answered, appId](const PZPResponse &) { answered.append(QString::fromLatin1(appId)); },
                                     [&answered](const std::optional<PZPResponse> &, const QString &error) { answered.append(error); });
        }
        // Read before the event loop has run, so no answer can have arrived yet and all three
        // calls must still be queued.
        QCOMPARE(PZPHttpTool::waitingCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 3, QNTestRunner::kPatienceMs);
        answered.sort();
        QCOMPARE(answered, (QStringList{"escapeApp", "linkApp", "reportApp"}));
        QCOMPARE(server().initCount(), 1);
        // Each left with the new token (they travel side by side, so the server sees them in any order).
        const QString token = PZPHttpTool::storedSdkInfo()->accessToken;
        QStringList sent;
        for (const SandboxGateway::Received &entry : m_gateway->received()) {
            // Counts only the domain requests that carry the stored token; one sent with an empty
            // or an older token would be absent from the list and fail the comparison.
            if (entry.path == QLatin1String("/vantorApi/sdk/queryMiniDomainList") && entry.headers.value(QStringLiteral("token")) == token)
                sent.append(QJsonDocument::fromJson(entry.body).object().value(QStringLiteral("appId")).toString());
        }
        sent.sort();
        QCOMPARE(sent, (QStringList{"escapeApp", "linkApp", "reportApp"}));
    }

    // When the initialisation fails, the queue must be emptied by telling each caller, not kept
    // for a later token. Two calls are made so that informing only the first would not be enough.
    void failedInitTellsTheWaitingCalls()
    {
        // Credentials the server does not know: the initialisation is refused.
        PZPAppletSDK::registerSDKWithKey(QStringLiteral("unknownkey"), QStringLiteral("unknownsecret"));
        QStringList errors;
        for (int i = 0; i < 2; ++i) {
            PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_GETPACKAGE), {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                     [](const PZPResponse &) { QFAIL("no token, no answer"); },
                                     [&errors](const std::optional<PZPResponse> &response, const QString &error) {
                                         // A failed check inside a lambda leaves only the lambda,
                                         // so the error is then not appended and the wait below
                                         // runs out as well.
                                         QVERIFY(!response);
                                         errors.append(error);
                                     });
        }
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, QNTestRunner::kPatienceMs);
        QCOMPARE(errors.first(), QStringLiteral("小程序服务初始化失败，请稍后重试"));
        QCOMPARE(PZPHttpTool::waitingCount(), 0);
        // The package request itself never went out: a call without a token is answered locally.
        QCOMPARE(m_gateway->count(QStringLiteral("/vantorApi/sdk/getMiniVerInfo")), 0);
    }

    // An initialisation answer whose token is empty is still the record: stored, and the
    // initialisation completes true.
    void initWithAnEmptyTokenIsStored()
    {
        registerA();
        SandboxGateway::Behaviour empty;
        empty.rawBody = QByteArray(R"({"errcode":"0","data":{"accessToken":"","signSalt":"salt-1","expiresIn":7200}})");
        // Only one initialisation gets this body; a further one would receive the server's normal
        // answer.
        empty.times = 1;
        m_gateway->setBehaviour(QStringLiteral("/vantorApi/sdk/sdkInit"), empty);
        // An optional tells "not completed yet" apart from "completed with false". With a plain
        // bool the wait would end only on success.
        std::optional<bool> stored;
        PZPHttpTool::sdkInitWithCompletion([&stored](bool done) { stored = done; });
        QTRY_VERIFY_WITH_TIMEOUT(stored.has_value(), QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        QVERIFY(*stored);
        const std::optional<PZPSDKInfo> record = PZPHttpTool::storedSdkInfo();
        QVERIFY(record);
        QCOMPARE(record->accessToken, QString());
        // The salt proves that the empty token belongs to this answer's record and is not just the
        // default of an unfilled one. The same salt must be in the global record too, as storage
        // and memory are updated together.
        QCOMPARE(record->signSalt, QStringLiteral("salt-1"));
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.signSalt, QStringLiteral("salt-1"));
        // An empty token is no token: the next call asks again.
        QVERIFY(PZPHttpTool::checkTokenWillExpiresIn());
    }

    // An initialisation answer it cannot read is no token: nothing stored, the initialisation
    // completes false and a call waiting for it is told. Made huge it holds no list, so it is
    // the record as it is.
    void unreadableInitStoresNothing_data()
    {
        // The row carries an index, and the test looks the kind up again with it, so kinds() has
        // to return the same order on each call. HugeRows is the one fault expected to be stored.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("stores");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k)
            QTest::newRow(kinds.at(k).name) << k << (kinds.at(k).fault == SandboxGateway::DataFault::HugeRows);
    }
    // Provokes the initialisation through an ordinary call instead of asking for it directly, so
    // the effect on a waiting caller is covered as well.
    void unreadableInitStoresNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, stores);
        registerA();
        m_gateway->setBehaviour(QStringLiteral("/vantorApi/sdk/sdkInit"),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        bool succeeded = false;
        std::optional<QString> error;
        PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                 [&succeeded](const PZPResponse &) { succeeded = true; },
                                 [&error](const std::optional<PZPResponse> &, const QString &message) { error = message; });
        // Either callback ends the wait, because the huge answer succeeds while the other kinds
        // fail.
        QTRY_VERIFY_WITH_TIMEOUT(error.has_value() || succeeded, QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        if (stores) {
            QVERIFY(succeeded);
            QVERIFY(PZPHttpTool::storedSdkInfo());
            return;
        }
        QCOMPARE(*error, QStringLiteral("小程序服务初始化失败，请稍后重试"));
        // Storage, global record and server are checked in turn: nothing saved, no salt taken
        // over, and the domain request never sent, since it was still waiting for a token.
        QVERIFY(!PZPHttpTool::storedSdkInfo());
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.signSalt, QString());
        QCOMPARE(m_gateway->count(QStringLiteral("/vantorApi/sdk/queryMiniDomainList")), 0);
    }

    // A domain list it cannot read is not kept: the app's requests are checked against no
    // list rather than one the server never gave. Made huge it holds lists of many domains.
    void unreadableDomainListIsNotKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("kept");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k)
            QTest::newRow(kinds.at(k).name) << k << (kinds.at(k).fault == SandboxGateway::DataFault::HugeRows);
    }
    // Only the domain answer is damaged; the initialisation before it works normally. The start
    // itself returns true, as the list is fetched afterwards and its failure does not undo the
    // start.
    void unreadableDomainListIsNotKept()
    {
        QFETCH(int, kind);
        QFETCH(bool, kept);
        registerA();
        const QString domainsPath = QStringLiteral("/vantorApi/sdk/queryMiniDomainList");
        m_gateway->setBehaviour(domainsPath, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        // No callback reports the list to the test. The count shows that the request reached the
        // server and the zero that no call is still running, so by then the list has been either
        // kept or dropped.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(domainsPath) == 1 && PZPHttpTool::runningCount() == 0,
                                 QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().domainList.contains(QStringLiteral("reportApp")), kept);
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // The answer's list is kept as the server gave it: one list of domain texts for every kind of
    // call, or one list per kind; a list holding anything but texts is not.
    void domainListForms_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("kept");
        QTest::newRow("one list of texts") << QByteArray("[\"https://ok.example\",\"shop.example\"]") << true;
        // An empty list is a valid answer and gets an entry, which differs from having no entry
        // for the app.
        QTest::newRow("an empty list") << QByteArray("[]") << true;
        QTest::newRow("one list per kind")
            << QByteArray("{\"requestDomain\":[\"https://ok.example\"],\"downloadDomain\":[],\"uploadDomain\":[\"up.example\"]}") << true;
        // One wrong element rejects the whole list; the good address beside it is not kept alone.
        QTest::newRow("a number in the list") << QByteArray("[\"https://ok.example\",7]") << false;
        QTest::newRow("a text") << QByteArray("\"https://ok.example\"") << false;
    }
    void domainListForms()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, kept);
        registerA();
        const QString domainsPath = QStringLiteral("/vantorApi/sdk/queryMiniDomainList");
        SandboxGateway::Behaviour answer;
        // Puts the row's JSON into a successful envelope, so that only the form of the data can
        // decide the outcome.
        answer.rawBody = QByteArray("{\"errcode\":\"0\",\"errmsg\":\"success\",\"data\":") + data + QByteArray("}");
        m_gateway->setBehaviour(domainsPath, answer);
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(domainsPath) == 1 && PZPHttpTool::runningCount() == 0,
                                 QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        const QHash<QString, QJsonValue> &lists = PZPAppGlobal::sharedPZPAppGlobal().domainList;
        QCOMPARE(lists.contains(QStringLiteral("reportApp")), kept);
        if (kept) {
            // Wrapping the data in an object and taking it out again gives a QJsonValue by one
            // path, whether the row holds a list or an object.
            const QJsonValue expected = QJsonDocument::fromJson(QByteArray("{\"d\":") + data + QByteArray("}")).object().value(QStringLiteral("d"));
            QCOMPARE(lists.value(QStringLiteral("reportApp")), expected);
        }
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // The record holds the bundle identifier it was given, or the application's own: the one
    // the token fetch sends.
    void registrationBundleId()
    {
        PZPAppletSDK::registerSDKWithKey(QStringLiteral("k1"), QStringLiteral("s1"), QStringLiteral("com.example.host"));
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.bundleId, QStringLiteral("com.example.host"));
        registerA();
        const QString own = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.bundleId;
        QVERIFY(!own.isEmpty());
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, nullptr));
        // The identifier is read from the recorded request, so the initialisation must have
        // reached the server first.
        QTRY_VERIFY_WITH_TIMEOUT(server().initCount() == 1, QNTestRunner::kPatienceMs);
        QString sent;
        for (const SandboxGateway::Received &request : m_gateway->received()) {
            if (request.path == QLatin1String("/vantorApi/sdk/sdkInit"))
                sent = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("bundleId")).toString();
        }
        QCOMPARE(sent, own);
        QVERIFY(QTest::qWaitFor([] { return PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty(); }));
    }

    // An HTTP error status is a transport failure, whatever its body says: (none, error).
    void httpErrorWithABodyFails()
    {
        registerA();
        SandboxGateway::Behaviour broken;
        broken.httpStatus = 500;
        broken.rawBody = QByteArray(R"({"errcode":"0","data":{"requestDomain":[]}})");
        m_gateway->setBehaviour(QStringLiteral("/vantorApi/sdk/queryMiniDomainList"), broken);
        bool succeeded = false;
        std::optional<QString> error;
        // Starts as true so that the check below passes only when the failure callback really ran
        // without a response.
        bool hadResponse = true;
        PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                 [&succeeded](const PZPResponse &) { succeeded = true; },
                                 [&](const std::optional<PZPResponse> &response, const QString &message) {
                                     hadResponse = response.has_value();
                                     error = message;
                                 });
        QTRY_VERIFY_WITH_TIMEOUT(error.has_value() || succeeded, QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        QVERIFY(!succeeded);
        QVERIFY(!hadResponse);
        QVERIFY(!error->isEmpty());
    }

    // A record an earlier version kept in the user defaults moves into secure storage and
    // leaves the defaults.
    void recordInTheDefaultsMoves()
    {
        const QString key = QString::fromLatin1(PZPVantorSdkInfoKey);
        // The record in its older form, a plain map in the user defaults under the same key that
        // secure storage uses.
        const QVariantMap legacy{{QStringLiteral("accessToken"), QStringLiteral("legacy-token")},
                                 {QStringLiteral("signSalt"), QStringLiteral("legacy-salt")},
                                 {QStringLiteral("expiresIn"), 7200},
                                 {QStringLiteral("timestamp"), QStringLiteral("1767000000000")},
                                 {QStringLiteral("sdkKey"), QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA)}};
        QVERIFY(QNUserDefaults::setDict(legacy, key));
        // Secure storage must be empty at this point; a record found there would take precedence
        // and the move would not be tested.
        QVERIFY(!platform::SecureStorage::instance().read(key));
        // Reading is what triggers the move: storedSdkInfo returns the old record and, as a side
        // effect, writes it to secure storage and removes it from the defaults.
        const std::optional<PZPSDKInfo> record = PZPHttpTool::storedSdkInfo();
        QVERIFY(record);
        QCOMPARE(record->accessToken, QStringLiteral("legacy-token"));
        QCOMPARE(record->signSalt, QStringLiteral("legacy-salt"));
        QVERIFY(platform::SecureStorage::instance().read(key));
        QVERIFY(!QNUserDefaults::idForKey(key).isValid());
        // Read again: from secure storage alone.
        QCOMPARE(PZPHttpTool::storedSdkInfo()->accessToken, QStringLiteral("legacy-token"));

        // With a record in secure storage, a copy left in the defaults just goes.
        QVERIFY(QNUserDefaults::setDict(QVariantMap{{QStringLiteral("accessToken"), QStringLiteral("older")}}, key));
        // The copy in the defaults says "older", yet the token stays "legacy-token": secure
        // storage wins and is not overwritten by the leftover.
        QCOMPARE(PZPHttpTool::storedSdkInfo()->accessToken, QStringLiteral("legacy-token"));
        QVERIFY(!QNUserDefaults::idForKey(key).isValid());
    }

    // The debug log shows the calls, never the key in full, the secret, the token or the salt.
    void logKeepsSecretsOut()
    {
        if (!PZPAppConfig::logAllowedInThisBuild())
            QSKIP("no debug log in a release build");
        QByteArray written;
        // Installed before registering, so that whatever registration logs is searched too. The
        // sink writes to a local variable and is therefore removed again before the function ends.
        PZPLog::setSinkForTesting([&written](const QByteArray &text) { written += text; });
        registerA();
        bool answered = false;
        PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), QStringLiteral("reportApp")}},
                                 [&answered](const PZPResponse &) { answered = true; },
                                 [](const std::optional<PZPResponse> &, const QString &) {});
        QTRY_VERIFY_WITH_TIMEOUT(answered, QNTestRunner::kPatienceMs);
        PZPLog::setSinkForTesting({});
        // The optional can be dereferenced because the call was answered, which takes a token and
        // hence a stored record.
        const PZPSDKInfo stored = *PZPHttpTool::storedSdkInfo();
        // Proves that the call was logged at all; with an empty log the search for secrets below
        // would pass without showing anything.
        QVERIFY(written.contains("queryMiniDomainList"));
        // The headers as sent, the token left out.
        QVERIFY2(written.contains("\n请求头：{\"sign\":"), written.constData());
        // All four values are searched for in full. A failure prints just the first four
        // characters, so the test's own output does not spell out the secret either.
        for (const QString &secret : {stored.sdkKey, stored.sdkSecret, stored.accessToken, stored.signSalt})
            QVERIFY2(!written.contains(secret.toUtf8()), qPrintable(secret.left(4)));
    }

    // Two separate questions for each body: whether it can be read as an answer at all, and
    // whether that answer means success.
    void answerEnvelopes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("succeed");
        QTest::newRow("text 0") << QByteArray(R"({"errcode":"0","data":{}})") << true << true;
        QTest::newRow("number 0") << QByteArray(R"({"errcode":0})") << true << true;
        // "00" equals zero as a number but is not the success code, so a text errcode must not be
        // judged by its numeric value.
        QTest::newRow("text 00") << QByteArray(R"({"errcode":"00"})") << true << false;
        // A readable object without an errcode is an answer, but not a success: the code has to be
        // given.
        QTest::newRow("no errcode") << QByteArray(R"({"data":{}})") << true << false;
        QTest::newRow("refused") << QByteArray(R"({"errcode":"40004","errmsg":"小程序不存在"})") << true << false;
        // Valid JSON, yet no answer: only an object at the top level is accepted.
        QTest::newRow("an array") << QByteArray("[1,2]") << false << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false << false;
    }

    // Parses the bytes directly, without a call. Success is checked only where there is an answer
    // to ask.
    void answerEnvelopes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, answer);
        QFETCH(bool, succeed);
        const std::optional<PZPResponse> response = PZPResponse::fromBytes(body);
        QCOMPARE(response.has_value(), answer);
        if (response)
            QCOMPARE(response->succeed(), succeed);
    }

    // Clearing the cache drops every package, never a mini program's stored data.
    void clearCacheKeepsStoredData()
    {
        const QString package = PZFileSystemManager::packageRootPath() + QStringLiteral("/reportApp/index.html");
        const QString stored = PZFileSystemManager::appStorageDirPath(QStringLiteral("reportApp")) + QStringLiteral("/storage_10001");
        for (const QString &path : {package, stored}) {
            // QFile creates the file but not its directories, so these are made first.
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        PZPAppletSDK::clearCache();
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::packageRootPath()));
        QVERIFY(QFileInfo::exists(stored));
        PZPAppletSDK::clearCache(); // nothing there: nothing happens
    }

    // Plain http passes only for the local machine; elsewhere https is required. An address
    // without a host is refused even with the right scheme.
    void unsafeAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://vantor.example.invalid/" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:18080/" << true;
        QTest::newRow("http localhost") << "http://localhost:8080/x" << true;
        QTest::newRow("http elsewhere") << "http://vantor.example.invalid/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https:///x" << false;
    }

    void unsafeAddressesAreRefused()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        // Checks the address text alone; no request is sent, so the hosts in the rows need not
        // exist.
        QCOMPARE(PZPHttpTool::isAllowedAddress(url), allowed);
    }

    // Passing empty handlers must leave working defaults in the global object, because other code
    // calls these members directly, as the test does next.
    void hostCallbacksDefaults()
    {
        PZPAppletSDK::prepareJumpWithHandler({});
        PZPAppletSDK::prepareJumpToMiniProgramWithHandler({});
        PZPAppletSDK::loginStatusChangeWithCompletion({});
        PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
        // The default returns an optional that holds an empty string, which is not the same as
        // returning no value.
        QCOMPARE(global.combinNavigateTo(QStringLiteral("page://x")), std::optional<QString>(QString()));
        QVariantMap extra;
        // Without a host handler the jump to another mini program is answered with false, so it
        // counts as not handled.
        QVERIFY(!global.jumpToMiniProgramHandler(QStringLiteral("a"), QStringLiteral("p"), extra));
        global.loginStatusChange(QVariant());
        PZPAppletSDK::registerExtensionAPIs({QVariantMap{{"apiKey", "getUser"}, {"className", "HostGetUser"}},
                                             QVariantMap{{"apiKey", "getUser"}, {"className", "HostGetUser2"}}});
        // Here both rows of the key arrive in one list, and the later one still wins.
        QCOMPARE(global.extensionApiDic.value(QStringLiteral("getUser")), QStringLiteral("HostGetUser2"));
        PZPAppletSDK::configServer(false);
        // configServer(false) selects the development server, and the address and the environment
        // type must change together.
        QCOMPARE(PZPAppConfig::sharedConfig().serverAddress(), PZPAppConfig::developmentServer());
        QCOMPARE(PZPAppConfig::sharedConfig().envType(), qint64(0));
        QCOMPARE(PZPAppletSDK::sdkVersion(), QStringLiteral("1.0.1"));
        QCOMPARE(PZPAppletSDK::pz_sdkUpdateMessage(), QStringLiteral("加载/解压失败，弹窗提示"));
        PZPAppletSDK::preDownloadApplets({});
        // An empty list is accepted and leaves nothing queued for download in advance.
        QVERIFY(PZPAppManager::sharedManager().preDownloadApps.isEmpty());
    }
};

// As the Q_OBJECT class is declared in a .cpp file, the moc output has to be included in this same
// file, after the class; without it the slots and the meta-object would not link.
QN_TEST_MAIN(tst_PZPAppletSDK)
#include "tst_PZPAppletSDK.moc"
