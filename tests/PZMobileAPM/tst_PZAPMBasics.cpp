// The monitoring configuration and its HTTP layer: when records may be sent, the user block,
// the environments, the answer envelope, the sign, failures, cancelling and the console log.

#include "QNTestMain.h"
#include "PZAPMLog.h"
#include "PZAPMNetWorkManager.h"
#include "PZAPMTestStage.h"

#include <QRegularExpression>
#include <QTest>

using namespace PZAPMTestStage;

namespace {
// What one request left behind. Each callback sets its own flag, so a test can tell which one ran
// and that the other did not. The optionals keep "nothing was passed" apart from an empty response
// or error.
struct BasicsOutcome
{
    bool succeeded = false;
    bool failed = false;
    std::optional<PZAPMResponse> response;
    std::optional<PZAPMError> error;
};

// Posts and records the result in `outcome`, which the callbacks hold by reference: it must live
// until one of them has run. The tests therefore wait for a flag before they look at the rest.
PZAPMTask basicsPost(const QString &url, const QJsonValue &params, BasicsOutcome &outcome, const QString &owner = QString())
{
    auto success = [&outcome](const PZAPMResponse &response) {
        outcome.succeeded = true;
        outcome.response = response;
    };
    // A failure may come with a response, an error, both or neither; they are stored as they came,
    // since the tests check which were present.
    auto failure = [&outcome](const std::optional<PZAPMResponse> &response, const std::optional<PZAPMError> &error) {
        outcome.failed = true;
        outcome.response = response;
        outcome.error = error;
    };
    // The owner is what a request can later be cancelled by; without one the overload that takes
    // no owner is used.
    if (owner.isEmpty())
        return PZAPMService::postWithUrl(url, params, success, failure);
    return PZAPMService::postWithUrl(url, owner, params, success, failure);
}
} // namespace

// The configuration, network manager and record store are shared by the whole process, so every
// test starts from freshFramework. One gateway serves all tests, while its behaviours and received
// requests are cleared each time.
class tst_PZAPMBasics : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;

    QString strategyUrl() const { return PZAPMConfig::getStrategyUrl(QStringLiteral("configManage/info")); }
    // Takes the key from the build settings, not from the configuration, so changing the
    // configured key alters the sign but not this body.
    QJsonObject strategyBody() const { return {{"param", QJsonObject{{"appKey", appKey()}}}}; }

private Q_SLOTS:
    // Port 0 asks the system for a free port; freshFramework passes the port actually taken on to
    // the framework.
    void initTestCase() { QVERIFY(m_gateway.start(0)); }
    // Qt Test calls this before each data row too, so rows do not see each other's strategy,
    // network state or answers.
    void init() { freshFramework(m_gateway, m_folder); }

    void canReport_data()
    {
        QTest::addColumn<bool>("hasStrategy");
        QTest::addColumn<bool>("canUpload");
        QTest::addColumn<bool>("onlyWifi");
        QTest::addColumn<qint64>("reachability");
        QTest::addColumn<bool>("expected");
        // Each refusing row breaks one condition and keeps the others fulfilled. Here upload is
        // allowed and Wi-Fi is up, so only the missing strategy can explain the refusal.
        QTest::newRow("no strategy, Wi-Fi") << false << true << false << qint64(2) << false;
        QTest::newRow("upload refused, Wi-Fi") << true << false << false << qint64(2) << false;
        QTest::newRow("not reachable") << true << true << false << qint64(0) << false;
        QTest::newRow("unknown network") << true << true << false << qint64(-1) << false;
        // Cellular is enough by itself; the next row differs only in onlyWifi, which turns the
        // same network into a refusal.
        QTest::newRow("cellular") << true << true << false << qint64(1) << true;
        QTest::newRow("cellular, Wi-Fi only") << true << true << true << qint64(1) << false;
        QTest::newRow("Wi-Fi") << true << true << false << qint64(2) << true;
        QTest::newRow("Wi-Fi, Wi-Fi only") << true << true << true << qint64(2) << true;
    }
    void canReport()
    {
        QFETCH(bool, hasStrategy);
        QFETCH(bool, canUpload);
        QFETCH(bool, onlyWifi);
        QFETCH(qint64, reachability);
        QFETCH(bool, expected);
        PZAPMConfig &config = PZAPMConfig::sharedConfig();
        // Without a strategy the canUpload and onlyWifi columns have no effect; the row needs init
        // to have left none in force.
        if (hasStrategy)
            config.setStrategy(PZStrategyModel{onlyWifi, canUpload, 10});
        config.setReachabilityStatus(reachability);
        QCOMPARE(config.canReport(), expected);
    }

    void userData_data()
    {
        QTest::addColumn<QVariantMap>("registered");
        QTest::addColumn<QStringList>("userKeys");
        QTest::addColumn<QStringList>("thumbKeys");
        QTest::addColumn<QString>("appid"); // empty: the application's name
        // Even an empty registration leaves two keys, appid and cuid, in both the full and the
        // short block.
        QTest::newRow("log-off: empty") << QVariantMap() << QStringList{"appid", "cuid"} << QStringList{"appid", "cuid"} << QString();
        QTest::newRow("own appid wins") << QVariantMap{{"appid", "host.app"}} << QStringList{"appid", "cuid"}
                                        << QStringList{"appid", "cuid"} << QStringLiteral("host.app");
        // Five registered keys and the two added ones make seven in the full block. The short
        // block drops phone and token and keeps the other five. The lists are in alphabetical
        // order because a QVariantMap returns its keys sorted.
        QTest::newRow("only five keys are short")
            << QVariantMap{{"pid", 7}, {"wid", 10001}, {"nickname", "李明"}, {"phone", "13800000001"}, {"token", "t"}}
            << QStringList{"appid", "cuid", "nickname", "phone", "pid", "token", "wid"}
            << QStringList{"appid", "cuid", "nickname", "pid", "wid"} << QString();
    }
    void userData()
    {
        QFETCH(QVariantMap, registered);
        QFETCH(QStringList, userKeys);
        QFETCH(QStringList, thumbKeys);
        QFETCH(QString, appid);
        PZAPMManager::registerUserData(registered);
        const QVariantMap user = PZAPMConfig::sharedConfig().userData();
        const QVariantMap thumb = PZAPMConfig::sharedConfig().thumbUserData();
        QCOMPARE(user.keys(), userKeys);
        QCOMPARE(thumb.keys(), thumbKeys);
        // An empty column stands for the fallback: when the host registers no appid, the
        // application's name takes its place in both blocks.
        const QString expectedAppid = appid.isEmpty() ? QCoreApplication::applicationName() : appid;
        QCOMPARE(user.value("appid").toString(), expectedAppid);
        QCOMPARE(thumb.value("appid").toString(), expectedAppid);
        // Both blocks must carry the same installation id, or short and full records could not be
        // matched.
        QCOMPARE(thumb.value("cuid"), user.value("cuid"));
    }

    // The cuid is kept in the user defaults. Resetting the configuration must not change it, while
    // another defaults folder must.
    void installationIdSurvivesRestartsOnly()
    {
        PZAPMManager::registerUserData(QVariantMap());
        const QString cuid = PZAPMConfig::sharedConfig().userData().value("cuid").toString();
        // The id is an upper-case UUID without braces, in groups of 8, 4, 4, 4 and 12 hexadecimal
        // digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(cuid).hasMatch());
        // A second start reads the stored id.
        PZAPMConfig::sharedConfig().resetForTesting();
        // Other user data is registered this time, so the id is also shown not to depend on it.
        PZAPMManager::registerUserData(QVariantMap{{"wid", 1}});
        QCOMPARE(PZAPMConfig::sharedConfig().userData().value("cuid").toString(), cuid);
        // A fresh installation makes a new one.
        QNUserDefaults::setStandardPathForTesting(m_folder.filePath(QStringLiteral("fresh-defaults")));
        // The configuration is not reset before this call, so the new defaults folder alone has to
        // bring a new id.
        PZAPMManager::registerUserData(QVariantMap());
        QVERIFY(PZAPMConfig::sharedConfig().userData().value("cuid").toString() != cuid);
    }

    // Types 1, 2 and 3 use the release servers and the others in the table the development ones.
    // The identifier is a separate matter: pre-release is named "pl" although it talks to the
    // release servers.
    void environments_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("production");
        QTest::newRow("development") << qint64(-1) << "development" << false;
        QTest::newRow("test") << qint64(0) << "qa" << false;
        QTest::newRow("pre-release") << qint64(1) << "pl" << true;
        QTest::newRow("release") << qint64(2) << "production" << true;
        QTest::newRow("ad hoc") << qint64(3) << "production" << true;
    }
    void environments()
    {
        QFETCH(qint64, type);
        QFETCH(QString, identifier);
        QFETCH(bool, production);
        PZAPMConfig &config = PZAPMConfig::sharedConfig();
        config.setEnvType(type);
        QCOMPARE(config.envType(), type);
        QCOMPARE(config.envIdentifier(), identifier);
        const char *trace = production ? QNBuildSettings::QNApmReleaseTraceHost : QNBuildSettings::QNApmDevTraceHost;
        const char *strategy = production ? QNBuildSettings::QNApmReleaseStrategyHost : QNBuildSettings::QNApmDevStrategyHost;
        // Only the paths are compared, because the framework's servers point at the local gateway
        // and the host and port differ from the build settings.
        QCOMPARE(QUrl(config.traceBaseUrl()).path(), QUrl(QString::fromLatin1(trace)).path());
        QCOMPARE(QUrl(config.strategyBaseUrl()).path(), QUrl(QString::fromLatin1(strategy)).path());
        // The closing slash is needed because paths are appended to the base with nothing in
        // between.
        QVERIFY(config.traceBaseUrl().endsWith(QLatin1Char('/')));
        // The path follows the base directly.
        QCOMPARE(PZAPMConfig::getStrategyUrl(QStringLiteral("configManage/info")), config.strategyBaseUrl() + "configManage/info");
        // A value outside the table keeps the servers and name.
        config.setEnvType(9);
        // The type itself is stored even when it is unknown, while the identifier stays that of
        // the row. After type 3, for example, envType is 9 and the identifier is still
        // "production".
        QCOMPARE(config.envType(), qint64(9));
        QCOMPARE(config.envIdentifier(), identifier);
        QCOMPARE(PZAPMConfig::getSDKVersion(), QStringLiteral("1.0.6"));
    }

    // The answer may name its code "code" or "errcode" and its text "msg" or "errmsg", and the
    // code may be a number or a string. All forms end as a text errcode, and "0" is the one that
    // succeeds.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        QTest::newRow("code 0 number") << QByteArray(R"({"code": 0, "msg": "ok", "data": {}})") << true << "0" << "ok";
        QTest::newRow("errcode text") << QByteArray(R"({"errcode": "0", "errmsg": "x"})") << true << "0" << "x";
        // A missing message becomes an empty string and does not turn a success into a failure.
        QTest::newRow("code text") << QByteArray(R"({"code": "0"})") << true << "0" << "";
        QTest::newRow("errcode 1") << QByteArray(R"({"errcode": "1", "errmsg": "拒绝"})") << false << "1" << "拒绝";
        QTest::newRow("errcode number 1") << QByteArray(R"({"errcode": 1, "msg": "m"})") << false << "1" << "m";
        // A message of 150 characters is too long to show, so the general service text replaces
        // it; the errcode "2" is kept.
        QTest::newRow("long message")
            << QByteArray(R"({"errcode": "2", "errmsg": ")" + QByteArray(150, 'e') + R"("})") << false << "2" << "服务出错，请稍后重试";
    }
    void envelope()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        SandboxGateway::Behaviour behaviour;
        behaviour.rawBody = answer;
        m_gateway.setBehaviour(kStrategyRoute, behaviour);
        BasicsOutcome outcome;
        basicsPost(strategyUrl(), strategyBody(), outcome);
        // Waiting for either flag lets a wrong outcome show at once in the next comparison instead
        // of as a timeout.
        QTRY_VERIFY(outcome.succeeded || outcome.failed);
        QCOMPARE(outcome.succeeded, succeeds);
        QVERIFY(outcome.response.has_value());
        QCOMPARE(outcome.response->errcode, errcode);
        QCOMPARE(outcome.response->message, message);
        // A refusal by the server is no transport error: with errcode "1" the failure callback
        // gets the response and an empty error.
        QVERIFY(!outcome.error.has_value());
    }

    // The sign is the MD5 of the body followed by the first ten characters of the key, in
    // lower-case hex. The order matters, since the digest of key and then body would be another
    // one.
    void signIsOfTheBodyAndTheKeysFirstTenCharacters()
    {
        BasicsOutcome first;
        basicsPost(strategyUrl(), strategyBody(), first);
        QTRY_VERIFY(first.succeeded);
        // Read after the answer has arrived, so the last received request is surely this one.
        const SandboxGateway::Received sent = m_gateway.received().last();
        const QString sign = sent.headers.value("sign");
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(sign).hasMatch());
        // The digest is made over the bytes received and not over JSON written anew, because
        // another spacing or key order would change it.
        QCOMPARE(sign, md5Hex(sent.body + appKey().left(10).toUtf8()));
        QCOMPARE(sent.headers.value("content-type"), QStringLiteral("application/json; encoding=utf-8"));

        // One character more in the body, another sign.
        BasicsOutcome second;
        basicsPost(strategyUrl(), QJsonObject{{"param", QJsonObject{{"appKey", appKey() + "x"}}}}, second);
        // Either result will do, since the altered key in the body may be refused; this part is
        // only about the sign.
        QTRY_VERIFY(second.succeeded || second.failed);
        QVERIFY(m_gateway.received().last().headers.value("sign") != sign);

        // The server refuses a request signed with another key.
        PZAPMConfig::sharedConfig().setAppKey(QStringLiteral("zzzzzzzzzzzz"));
        BasicsOutcome refused;
        // This body is the same as the first one, still with the build settings' key, so the
        // refusal comes from the sign alone.
        basicsPost(strategyUrl(), strategyBody(), refused);
        QTRY_VERIFY(refused.failed);
        QCOMPARE(refused.response->errcode, QString::fromLatin1(SandboxMonitoringSign::SignRefusedCode));
    }

    // Connection and HTTP failures give both a made-up response and an error. An answer that
    // cannot be parsed gives neither, so a failure callback must cope with two empty values.
    void failures_data()
    {
        QTest::addColumn<int>("kind"); // 0 refused connection, 1 not JSON, 2 HTTP error
        QTest::addColumn<bool>("hasEnvelope");
        QTest::addColumn<bool>("hasError");
        QTest::newRow("no server") << 0 << true << true;
        QTest::newRow("not JSON") << 1 << false << false;
        QTest::newRow("HTTP 500") << 2 << true << true;
    }
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasEnvelope);
        QFETCH(bool, hasError);
        QString url = strategyUrl();
        SandboxGateway::Behaviour behaviour;
        if (kind == 0) {
            // Starting a second gateway yields a port that was free a moment ago; once it is
            // stopped, nobody listens there and the connection is refused.
            SandboxGateway closed;
            QVERIFY(closed.start(0));
            url = closed.baseUrl() + "/apm/configManage/info";
            closed.stop();
        } else if (kind == 1) {
            behaviour.malformedBody = true;
        } else {
            behaviour.httpStatus = 500;
        }
        // For the refused connection this is a default behaviour that is not reached, since the
        // request goes to the closed port.
        m_gateway.setBehaviour(kStrategyRoute, behaviour);
        BasicsOutcome outcome;
        basicsPost(url, strategyBody(), outcome);
        // Only failure is awaited, as no kind here may succeed; the next line makes sure that both
        // callbacks did not run.
        QTRY_VERIFY(outcome.failed);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.response.has_value(), hasEnvelope);
        QCOMPARE(outcome.error.has_value(), hasError);
        if (hasEnvelope) {
            // No server code exists in these cases, so "-1" and a fixed text stand in, the same
            // for an HTTP 500 as for a missing server.
            QCOMPARE(outcome.response->errcode, QStringLiteral("-1"));
            QCOMPARE(outcome.response->message, QStringLiteral("网络连接超时,请稍后重试"));
        }
    }

    // An answer of a content type outside the accepted list fails, whatever its body; the
    // accepted types pass.
    void contentTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("succeeds");
        // The parameters after the semicolon do not count; only the type before it is looked up.
        QTest::newRow("application/json") << QByteArray("application/json;charset=utf-8") << true;
        QTest::newRow("text/plain") << QByteArray("text/plain") << true;
        QTest::newRow("text/html") << QByteArray("text/html; charset=utf-8") << true;
        QTest::newRow("application/xml") << QByteArray("application/xml") << true;
        QTest::newRow("a picture") << QByteArray("image/png") << false;
        QTest::newRow("bytes") << QByteArray("application/octet-stream") << false;
    }
    void contentTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, succeeds);
        SandboxGateway::Behaviour behaviour;
        // The body is a valid success in every row, so the content type alone decides the result.
        behaviour.rawBody = QByteArray(R"({"code": 0, "msg": "ok", "data": {}})");
        behaviour.rawContentType = type;
        m_gateway.setBehaviour(kStrategyRoute, behaviour);
        BasicsOutcome outcome;
        basicsPost(strategyUrl(), strategyBody(), outcome);
        QTRY_VERIFY(outcome.succeeded || outcome.failed);
        QCOMPARE(outcome.succeeded, succeeds);
        if (!succeeds) {
            QVERIFY(outcome.error.has_value());
            QCOMPARE(outcome.error->code, PZAPMError::kUnacceptableContentType);
        }
    }

    // Five requests go out at once; a sixth and seventh wait and go as the first ones end.
    void atMostFiveAtOnce()
    {
        SandboxGateway::Behaviour hold;
        // Held requests get no answer and keep their places, which makes the counts below steady
        // enough to compare.
        hold.hold = true;
        m_gateway.setBehaviour(kStrategyRoute, hold);
        BasicsOutcome outcomes[7];
        for (BasicsOutcome &outcome : outcomes)
            basicsPost(strategyUrl(), strategyBody(), outcome);
        PZAPMNetWorkManager &manager = PZAPMNetWorkManager::sharedManager();
        // Waiting comes first because requests reach the gateway only while the event loop runs.
        // With seven posted and five held, two are left in the manager's queue.
        QTRY_COMPARE(m_gateway.heldCount(kStrategyRoute), 5);
        QCOMPARE(manager.runningCount(), 5);
        QCOMPARE(manager.waitingCount(), 2);
        // With the hold gone all seven must finish: the five that were held and then the two that
        // waited for a free place.
        m_gateway.clearBehaviours();
        for (BasicsOutcome &outcome : outcomes)
            QTRY_VERIFY(outcome.succeeded);
        // Both counts must return to zero, or places would stay taken and later requests would
        // wait for nothing.
        QCOMPARE(manager.runningCount(), 0);
        QCOMPARE(manager.waitingCount(), 0);
    }

    void cancellingByOwnerAndAll_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("by owner") << false;
        QTest::newRow("all") << true;
    }
    // Both ways of cancelling must end the same: each request fails once through its own callback
    // and nothing stays registered under the owner.
    void cancellingByOwnerAndAll()
    {
        QFETCH(bool, all);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway.setBehaviour(kStrategyRoute, hold);
        BasicsOutcome one;
        BasicsOutcome two;
        basicsPost(strategyUrl(), strategyBody(), one, QStringLiteral("PZAPMOwner"));
        basicsPost(strategyUrl(), strategyBody(), two, QStringLiteral("PZAPMOwner"));
        // Compared without waiting, so a request must be counted under its owner as soon as it is
        // posted.
        QCOMPARE(PZAPMNetWorkManager::sharedManager().runningCount(QStringLiteral("PZAPMOwner")), 2);
        // Cancelling begins only when both requests have reached the gateway, so requests in
        // flight are tested and not ones still to be sent.
        QTRY_COMPARE(m_gateway.heldCount(kStrategyRoute), 2);
        if (all)
            PZAPMService::stopAllRequest();
        else
            PZAPMService::stopNeedAutoRecycleRequestWithclassName(QStringLiteral("PZAPMOwner"));
        QTRY_VERIFY(one.failed && two.failed);
        for (const BasicsOutcome *outcome : {&one, &two}) {
            // A cancelled request has a response too, but with an empty message in place of the
            // timeout text. Code -999 lets a caller tell cancelling from a network failure.
            QVERIFY(outcome->response.has_value());
            QCOMPARE(outcome->response->message, QString());
            QVERIFY(outcome->error.has_value());
            QCOMPARE(outcome->error->code, -999);
        }
        // The owner's entry itself must go, not merely its requests, or the table would grow with
        // each owner.
        QVERIFY(!PZAPMNetWorkManager::sharedManager().hasOwner(QStringLiteral("PZAPMOwner")));
        // The gateway still holds its side of the two cancelled requests; releasing them leaves
        // nothing pending for the next test.
        m_gateway.releaseAll();
    }

    void productionSendsOnlyOverTls()
    {
        PZAPMConfig::sharedConfig().setEnvType(2);
        BasicsOutcome outcome;
        // The plain http scheme is what gets refused here. The address lies in a range reserved
        // for documentation, and the description shows that the request was stopped before sending
        // and did not just fail to connect.
        basicsPost(QStringLiteral("http://192.0.2.1/apm/transaction"), QJsonArray{QJsonObject{{"name", "x"}}}, outcome);
        QTRY_VERIFY(outcome.failed);
        QVERIFY(outcome.error.has_value());
        QCOMPARE(outcome.error->description, QStringLiteral("监控服务地址不安全，未发送"));
    }

    void consoleLog_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("prints");
        QTest::newRow("development") << qint64(-1) << true;
        QTest::newRow("pre-release") << qint64(1) << true;
        QTest::newRow("release") << qint64(2) << false;
        QTest::newRow("ad hoc") << qint64(3) << false;
    }
    void consoleLog()
    {
        QFETCH(qint64, type);
        QFETCH(bool, prints);
        PZAPMConfig::sharedConfig().setEnvType(type);
        // Printing is switched on in every row, so the environment alone decides. Release and ad
        // hoc stay silent in spite of the switch; pre-release prints although it uses the release
        // servers.
        PZAPMManager::setPrintEnabled(true);
        QCOMPARE(PZAPMConfig::sharedConfig().enableLog(), prints);
        QVERIFY(PZAPMLog::framed(QStringLiteral("m")).startsWith("\n###############\xF0\x9F\x94\xAD"));
    }

    void consoleLogMasksSecrets()
    {
        // The secrets lie at three depths: beside "param", directly inside it, and in an object
        // within a list. Masking therefore has to go through nested objects and arrays.
        const QByteArray body = R"({"param":{"appKey":"k1234567890","password":"Passw0rd!","mobile":"13800000001",)"
                                R"("card":"11010519491231002X","list":[{"token":"tt","name":"李明"}]},"sign":"abc"})";
        const QString masked = PZAPMLog::maskedText(body);
        // The short token is sought with its quotes, because two bare letters could also turn up
        // in harmless text.
        for (const char *secret : {"k1234567890", "Passw0rd!", "13800000001", "11010519491231002X", "\"tt\"", "abc"})
            QVERIFY2(!masked.contains(QString::fromUtf8(secret)), secret);
        QVERIFY(masked.contains(QStringLiteral("李明")));
        // The key name stays and only its value is replaced, so the log still shows which fields
        // were sent. Ordinary fields such as "name" keep their value.
        QVERIFY(masked.contains(QStringLiteral("\"appKey\":\"***\"")));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included after
// it.
QN_TEST_MAIN(tst_PZAPMBasics)
#include "tst_PZAPMBasics.moc"
