// The configuration client's signed HTTP road against the sandbox gateway: authorisation with
// the SDK key, per-request sign, answer envelope and re-authorisation.

#include "QNTestMain.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigHttpTool.h"
#include "PZAppConfigLog.h"
#include "PZAppConfigNetwork.h"
#include "PZAppConfigSDK.h"
#include "QNBuildSettings.h"
#include "SandboxGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>

#include <array>
#include <cstdio>

#include <unistd.h>

namespace {
// Sends requests through the configuration client to a gateway in the same process and judges them
// from both ends, by the callbacks and by what the gateway received. post() records the callbacks
// in an Outcome, while on() and bodyOf() pick out the requests that arrived. Token, salt and
// configuration live in singletons: init() clears the first two, so a case starts without
// authorisation unless it warms up with a first request or plants a token. Answers come through
// the event loop, so an Outcome has to outlive its request.
const QString kPing = QStringLiteral("sdk/test/ping");
// kPing is the route as the client is given it; this is the path the gateway records for it, with
// the leading slash. Counts and filters compare the whole string.
const QString kPingRoute = QStringLiteral("/sdk/test/ping");
const QString kAuthRoute = QString::fromLatin1(SandboxGateway::SdkAuthPath);

// Records how a request ended. The two optionals are independent on failure: a refusal by the
// server brings a response, a transport failure brings an error, and a body that isn't a JSON
// object brings neither. Waiting for calls() and not for successes lets a wrong ending show at
// once instead of after the timeout.
struct Outcome
{
    int successes = 0;
    int failures = 0;
    std::optional<PZAppConfigResponse> response;
    std::optional<PZNetworkError> error;
    int calls() const { return successes + failures; }
};

// A body that isn't a JSON object gives an empty one, so the lookups of a case then fail in their
// comparisons and do not crash.
QJsonObject bodyOf(const SandboxGateway::Received &received)
{
    return QJsonDocument::fromJson(received.body).object();
}
} // namespace

class tst_PZAppConfigClient : public QObject
{
    Q_OBJECT

    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    // Lets the earlier filter decide first and then switches debug output on for the "qn"
    // category, so the other categories keep their settings. Qt takes a plain function pointer as
    // filter, which is why the earlier one is kept in a static member.
    static void debugLogOn(QLoggingCategory *category)
    {
        // Qt runs a new filter over the existing categories inside installFilter(), before the
        // returned pointer can be stored, so the pointer is still null during those first calls.
        if (s_previousFilter)
            s_previousFilter(category);
        if (qstrcmp(category->categoryName(), "qn") == 0)
            category->setEnabled(QtDebugMsg, true);
    }

    // One server for the whole run. Its fixtures, behaviours and received requests are cleared by
    // init(), but the gateway itself goes on from case to case, so cases compare with its current
    // sdkSession() and not with fixed values.
    SandboxGateway m_gateway;

    // Sends to the one ping route, by default with authorisation and without parameters. The
    // callbacks hold a reference to the outcome, which must stay alive until one of them has run.
    // The failure callback stores both optionals as they come, including empty ones.
    QNetworkReply *post(Outcome &outcome, bool authoriseFirst = true, const QVariantMap &params = {})
    {
        return PZAppConfigNetwork::postWithUrl(
            kPing, authoriseFirst, params,
            [&outcome](const PZAppConfigResponse &response) {
                ++outcome.successes;
                outcome.response = response;
            },
            [&outcome](const std::optional<PZAppConfigResponse> &response, const std::optional<PZNetworkError> &error) {
                ++outcome.failures;
                outcome.response = response;
                outcome.error = error;
            });
    }

    // Keeps the order of arrival, so at(0) is the first send and at(1) the resend. The list holds
    // copies and stays valid after clearReceived().
    QList<SandboxGateway::Received> on(const QString &route) const
    {
        QList<SandboxGateway::Received> matching;
        for (const auto &received : m_gateway.received()) {
            if (received.path == route)
                matching.append(received);
        }
        return matching;
    }

private Q_SLOTS:
    // The gateway has to run before its address is handed to the client. Both server addresses are
    // the gateway's, so whichever one the environment selects, the requests end up there. The
    // version set here is the one the first case expects as appVersion.
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1"));
        QCoreApplication::setApplicationName(QStringLiteral("com.example.merchant"));
        QVERIFY(m_gateway.start(0));
        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        PZAppConfigClass::sharedInstance().isPrintInsideLog = false;
    }

    // With the token and the salt gone, the next request has to authorise. Secret and wid are set
    // again because some cases change them: one plants a wrong secret, another clears the wid.
    void init()
    {
        auto &tool = PZAppConfigHttpTool::sharedInstance();
        tool.token.clear();
        tool.signSalt.clear();
        auto &config = PZAppConfigClass::sharedInstance();
        config.sdkSecret = QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA);
        config.wid = QStringLiteral("77");
        m_gateway.clearBehaviours();
        m_gateway.clearFixtures();
        m_gateway.clearReceived();
    }

    // A single post() leads to two requests in a fixed order: the authorisation, which brings the
    // token and the salt, and then the ping, which carries that token and is signed with that
    // salt. The case reads both bodies to see which fields go where.
    void firstRequestAuthorisesThenSendsSigned()
    {
        Outcome outcome;
        post(outcome, true, {{QStringLiteral("bosId"), 1001}});
        QTRY_COMPARE(outcome.calls(), 1);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.response->data.toObject().value(QStringLiteral("pong")).toBool(), true);

        const auto received = m_gateway.received();
        // Checked before at(0) and at(1) are used, and it also shows that nothing besides the
        // authorisation and the ping was sent.
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.at(0).path, kAuthRoute);
        QCOMPARE(received.at(1).path, kPingRoute);
        QVERIFY(received.at(1).signValid);
        QCOMPARE(received.at(1).headers.value(QStringLiteral("token")), m_gateway.sdkSession().accessToken);
        // Client and gateway must hold the same salt, since each computes the sign for itself and
        // a difference would make the ping's signValid false.
        QCOMPARE(PZAppConfigHttpTool::sharedInstance().signSalt, m_gateway.sdkSession().signSalt);

        // The secret never leaves the device; timestamp and app version stay at the top level.
        const QJsonObject auth = bodyOf(received.at(0));
        const QJsonObject param = auth.value(QStringLiteral("param")).toObject();
        for (const char *absent : {"sdkSecret", "timestamp", "appVersion"})
            QVERIFY2(!param.contains(QLatin1String(absent)), absent);
        for (const char *present : {"sdkVersion", "wid", "sdkKey", "packageName", "signature"})
            QVERIFY2(param.contains(QLatin1String(present)), present);
        QCOMPARE(auth.value(QStringLiteral("appVersion")).toString(), QStringLiteral("3.2.1"));
        // toInteger() gives 0 for a text, so this also checks that the timestamp is sent as a
        // number.
        QVERIFY(auth.value(QStringLiteral("timestamp")).toInteger() > 0);
        // Searches the raw bytes and not a parsed field, so the secret would be found wherever in
        // the body it stood.
        QVERIFY(!received.at(0).body.contains(QNBuildSettings::QNAppConfigSDKSecretA));

        const QJsonObject business = bodyOf(received.at(1));
        const QJsonObject businessParam = business.value(QStringLiteral("param")).toObject();
        QCOMPARE(businessParam.value(QStringLiteral("bosId")).toInt(), 1001);
        QCOMPARE(businessParam.value(QStringLiteral("wid")).toString(), QStringLiteral("77"));
        QCOMPARE(businessParam.value(QStringLiteral("sdkVersion")).toString(), QStringLiteral("0.1.48"));
        // The SDK key goes out with the authorisation alone; a business request is recognised by
        // its token and sign.
        QVERIFY(!businessParam.contains(QStringLiteral("sdkKey")));
        for (const char *top : {"osType", "osVersion", "deviceType", "appVersion", "timestamp"})
            QVERIFY2(business.contains(QLatin1String(top)), top);
    }

    // The first request fetches the token. The second must use it without a new authorisation and
    // must leave out the wid, which is cleared in between, instead of sending it empty.
    void heldTokenSkipsAuthorisationAndUnsetWidIsLeftOut()
    {
        Outcome first;
        post(first);
        QTRY_COMPARE(first.calls(), 1);
        PZAppConfigClass::sharedInstance().wid.clear();
        // Forgets the first request's traffic, so the count of 0 authorisations below speaks of
        // the second request alone.
        m_gateway.clearReceived();

        Outcome second;
        post(second);
        QTRY_COMPARE(second.successes, 1);
        QCOMPARE(m_gateway.count(kAuthRoute), 0);
        const QJsonObject param = bodyOf(on(kPingRoute).at(0)).value(QStringLiteral("param")).toObject();
        QVERIFY(!param.contains(QStringLiteral("wid")));
    }

    // The refused authorisation's answer is handed to the request that was waiting for it, with
    // the gateway's refusal code. The ping itself is not sent, and no token is kept.
    void wrongSecretIsRefusedAndReachesTheWaitingRequest()
    {
        PZAppConfigClass::sharedInstance().sdkSecret = QStringLiteral("ffffffffffffffffffffffffffffffff");
        Outcome outcome;
        post(outcome);
        QTRY_COMPARE(outcome.calls(), 1);
        QCOMPARE(outcome.failures, 1);
        // Has to come before the code is read through the optional, which would be undefined
        // without a value.
        QVERIFY(outcome.response);
        QCOMPARE(outcome.response->errcode, QString::fromLatin1(SandboxGateway::SdkSignatureRefusedCode));
        QCOMPARE(m_gateway.count(kPingRoute), 0);
        QVERIFY(PZAppConfigHttpTool::sharedInstance().token.isEmpty());
    }

    // A request that asks for no authorisation of its own (the launch's version check and product
    // instances) still never goes out without a token: after a start it waits for the first
    // authorisation, beside the route pull it joins the one in flight; none is refused.
    void noAuthorisationOfItsOwnStillWaitsForTheToken_data()
    {
        QTest::addColumn<bool>("besideAnAuthorisingRequest");
        QTest::newRow("alone after a start") << false;
        QTest::newRow("beside the route pull") << true;
    }
    void noAuthorisationOfItsOwnStillWaitsForTheToken()
    {
        QFETCH(bool, besideAnAuthorisingRequest);
        // Posted first, so in the second row its authorisation is already under way when the two
        // others start. In the first row it stays unused.
        Outcome authorising;
        if (besideAnAuthorisingRequest)
            post(authorising, true);
        std::array<Outcome, 2> outcomes;
        for (Outcome &outcome : outcomes)
            post(outcome, false);
        for (const Outcome &outcome : outcomes) {
            QTRY_COMPARE(outcome.calls(), 1);
            QCOMPARE(outcome.successes, 1);
        }
        if (besideAnAuthorisingRequest)
            QTRY_COMPARE(authorising.successes, 1);
        const auto pings = on(kPingRoute);
        // The authorising request pings the same route as the two others, so beside it there are 1
        // + 2 = 3 pings, and without it 2.
        QCOMPARE(pings.size(), besideAnAuthorisingRequest ? 3 : 2);
        for (const auto &ping : pings) {
            QCOMPARE(ping.headers.value(QStringLiteral("token")), m_gateway.sdkSession().accessToken);
            QVERIFY(ping.signValid);
        }
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
    }

    // A held token the server no longer knows is renewed by its code, and the request resent
    // with the body of its first send.
    void staleTokenIsRenewedByTheServersCode()
    {
        // Any text here makes the client take itself as authorised, so the first ping goes out at
        // once with a token the gateway doesn't know.
        PZAppConfigHttpTool::sharedInstance().token = QStringLiteral("stale");
        PZAppConfigHttpTool::sharedInstance().signSalt = QStringLiteral("stale");
        Outcome outcome;
        // Passes false, so the request asks for no authorisation itself; the renewal has to come
        // from the server's answer.
        post(outcome, false);
        QTRY_COMPARE(outcome.calls(), 1);
        QCOMPARE(outcome.successes, 1);
        const auto pings = on(kPingRoute);
        // The trace is a ping with the token "stale", its refusal, one authorisation, and a second
        // ping with the new token and a valid sign: two pings and one authorisation for one
        // post().
        QCOMPARE(pings.size(), 2);
        QCOMPARE(pings.at(0).headers.value(QStringLiteral("token")), QStringLiteral("stale"));
        QVERIFY(pings.at(1).signValid);
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
        // The resend carries the body of the first send, with its first timestamp.
        QCOMPARE(bodyOf(pings.at(0)).value(QStringLiteral("timestamp")),
                 bodyOf(pings.at(1)).value(QStringLiteral("timestamp")));
    }

    // Unlike the planted token, this one was issued by the gateway and then voided there, while
    // the client still holds it. The second request is refused once, authorises once and is sent
    // again, which gives the counts 1 and 2 after the clearing.
    void expiredTokenIsRenewedOnce()
    {
        Outcome first;
        post(first);
        QTRY_COMPARE(first.calls(), 1);
        // A copy, because the client replaces its token during the renewal and the last check
        // compares the two.
        const QString oldToken = PZAppConfigHttpTool::sharedInstance().token;
        m_gateway.expireSdkToken();
        m_gateway.clearReceived();

        Outcome second;
        post(second);
        QTRY_COMPARE(second.calls(), 1);
        QCOMPARE(second.successes, 1);
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
        QCOMPARE(m_gateway.count(kPingRoute), 2);
        QVERIFY(PZAppConfigHttpTool::sharedInstance().token != oldToken);
    }

    // Requests that start together (a launch asks for routes, versions and the rest at once) share
    // one authorisation: each authorisation replaces the server's token, so one per request
    // would void the others' and, past the bound, fail them with "token已失效".
    void requestsStartedTogetherShareOneAuthorisation_data()
    {
        QTest::addColumn<bool>("tokenHeld");
        QTest::newRow("no token yet") << false;
        QTest::newRow("held token expired") << true;
    }
    void requestsStartedTogetherShareOneAuthorisation()
    {
        QFETCH(bool, tokenHeld);
        if (tokenHeld) {
            // Gets a real token before the gateway voids it. The wait ends before the block does,
            // so the outcome is still alive when its callback runs.
            Outcome first;
            post(first);
            QTRY_COMPARE(first.calls(), 1);
            m_gateway.expireSdkToken();
            m_gateway.clearReceived();
        }
        constexpr int kTogether = 6;
        // The six calls follow one another without a turn of the event loop, so all of them have
        // started before the first answer can be handled. That is what makes them compete for an
        // authorisation.
        std::array<Outcome, kTogether> outcomes;
        for (Outcome &outcome : outcomes)
            post(outcome);
        for (const Outcome &outcome : outcomes) {
            QTRY_COMPARE(outcome.calls(), 1);
            QCOMPARE(outcome.successes, 1);
        }
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
        // A second authorisation would have replaced the gateway's token, so the client's token
        // must be the gateway's current one.
        QCOMPARE(PZAppConfigHttpTool::sharedInstance().token, m_gateway.sdkSession().accessToken);
    }

    // An authorisation still on its way to a server the app has left (an environment switch, a
    // gateway of its own per case) serves only the requests that waited for it there: a request
    // for the server now used authorises there and succeeds, whatever the left one answers.
    void anAuthorisationAtALeftServerServesOnlyItsOwn()
    {
        // Plays the server the app leaves. Its authorisation is held back, so the answer is still
        // outstanding when the addresses change and can be let go at a chosen moment.
        SandboxGateway left;
        QVERIFY(left.start(0));
        SandboxGateway::Behaviour held;
        held.hold = true;
        left.setBehaviour(kAuthRoute, held);
        PZAppConfigClass::setServerAddresses(left.baseUrl(), left.baseUrl());
        // Called after the addresses are set because the environment is what selects one of them;
        // the client then uses the new server.
        PZAppConfigClass::sharedInstance().setEnvType(0);
        Outcome before;
        post(before);
        // Makes sure the authorisation has reached the old server before the switch, so it is
        // truly on its way and not still unsent.
        QTRY_COMPARE(left.heldCount(kAuthRoute), 1);

        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        PZAppConfigClass::sharedInstance().setEnvType(0);
        Outcome after;
        post(after);
        QTRY_COMPARE(after.calls(), 1);
        QCOMPARE(after.successes, 1);
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
        // The authorisation at the new server must not complete this request, which still waits
        // for the old one.
        QCOMPARE(before.calls(), 0);

        // The left server answers at last: its request is over, the token stays the new one's.
        left.release(kAuthRoute);
        QTRY_COMPARE(before.calls(), 1);
        QCOMPARE(before.failures, 1);
        // The one ping is that of the later request. The earlier one ends as a failure and is not
        // sent on to the new server.
        QCOMPARE(m_gateway.count(kPingRoute), 1);
        QCOMPARE(PZAppConfigHttpTool::sharedInstance().token, m_gateway.sdkSession().accessToken);
    }

    // The ping answers each send with a code that asks for a new authorisation, so without a bound
    // the client would go round for ever. When the bound is reached, the last answer goes to the
    // failure callback with the server's message.
    void reauthorisationRoundsAreBounded()
    {
        SandboxGateway::Behaviour always;
        always.errcode = QStringLiteral("1010920125009");
        always.errmsg = QStringLiteral("请重新鉴权");
        m_gateway.setBehaviour(kPingRoute, always);
        Outcome outcome;
        post(outcome);
        QTRY_COMPARE(outcome.calls(), 1);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.response->message, QStringLiteral("请重新鉴权"));
        // The count includes the first authorisation, which the request needs because init() has
        // cleared the token, and not just the renewals.
        QCOMPARE(m_gateway.count(kAuthRoute), PZAppConfigHttpTool::kMaxAuthorisations);
    }

    // A code sent as a number is its decimal text: a re-authorisation code of 13 digits as a
    // JSON number still leads to an authorisation and a resend.
    void numericReauthorisationCodeIsRead()
    {
        // Gets a token first, so that after the clearing the one authorisation counted is the
        // renewal.
        Outcome warmUp;
        post(warmUp);
        QTRY_COMPARE(warmUp.calls(), 1);
        m_gateway.clearReceived();
        SandboxGateway::Behaviour once;
        // The 13-digit code is far above 2147483647, the largest 32-bit int, so reading it as an
        // int would lose it. A double holds it exactly.
        once.rawBody = QByteArray(R"({"errcode":1010920125003,"message":"token已失效"})");
        // The gateway gives this answer once and then returns to its usual one, so the resend can
        // succeed.
        once.times = 1;
        m_gateway.setBehaviour(kPingRoute, once);
        Outcome outcome;
        post(outcome);
        QTRY_COMPARE(outcome.calls(), 1);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(m_gateway.count(kAuthRoute), 1);
        QCOMPARE(m_gateway.count(kPingRoute), 2);
    }

    // Separates three kinds of failure: an envelope without a zero code keeps its answer and
    // message, a body that is no JSON object gives neither answer nor error, and an HTTP failure
    // gives an error alone. In the last row the body says success, and the status 502 still wins.
    // A status of 0 asks for no special one.
    void answerEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("hasAnswer");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("message");
        QTest::newRow("numeric zero succeeds") << QByteArray(R"({"errcode":0,"message":"ok"})") << 0 << true << true
                                               << false << QStringLiteral("ok");
        QTest::newRow("text zero succeeds") << QByteArray(R"({"errcode":"0"})") << 0 << true << true << false
                                            << QString();
        QTest::newRow("missing code fails") << QByteArray(R"({"message":"none"})") << 0 << false << true << false
                                            << QStringLiteral("none");
        QTest::newRow("server error keeps its message")
            << QByteArray(R"({"errcode":"1010920100042","message":"参数错误"})") << 0 << false << true << false
            << QStringLiteral("参数错误");
        QTest::newRow("not a JSON object") << QByteArray("<html>") << 0 << false << false << false << QString();
        QTest::newRow("JSON array") << QByteArray("[0]") << 0 << false << false << false << QString();
        QTest::newRow("HTTP 502 is a transport failure") << QByteArray(R"({"errcode":"0"})") << 502 << false << false
                                                         << true << QString();
    }

    void answerEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        // Authorises before the answer is fixed, so the request under test goes straight to the
        // ping and meets just the row's body and status.
        Outcome warmUp;
        post(warmUp);
        QTRY_COMPARE(warmUp.calls(), 1);

        SandboxGateway::Behaviour behaviour;
        behaviour.rawBody = body;
        behaviour.httpStatus = httpStatus;
        m_gateway.setBehaviour(kPingRoute, behaviour);
        Outcome outcome;
        post(outcome);
        QTRY_COMPARE(outcome.calls(), 1);
        QTEST(outcome.successes == 1, "succeeds");
        QTEST(outcome.response.has_value(), "hasAnswer");
        QTEST(outcome.error.has_value(), "hasError");
        // The rows without an answer have no message to compare, and reading one through the empty
        // optional would be undefined.
        if (outcome.response)
            QTEST(outcome.response->message, "message");
    }

    // Computes the sign with no request. Equal input must give an equal sign and another salt a
    // different one, and the result must match the gateway's own computation, on which signValid
    // rests.
    void signIsStableAndFollowsTheSalt()
    {
        // The sign takes its timestamp from this map: the number 1700000000123 here is the text
        // "1700000000123" in the gateway's call below. The non-ASCII value shows that both sides
        // turn text into bytes in the same way.
        const QVariantMap body{{QStringLiteral("timestamp"), qint64(1700000000123)},
                               {QStringLiteral("param"), QVariantMap{{QStringLiteral("a"), QStringLiteral("中")}}}};
        const QString first = PZAppConfigHttpTool::settingSign(body, QStringLiteral("tok"), QStringLiteral("salt"));
        QCOMPARE(PZAppConfigHttpTool::settingSign(body, QStringLiteral("tok"), QStringLiteral("salt")), first);
        QVERIFY(PZAppConfigHttpTool::settingSign(body, QStringLiteral("tok"), QStringLiteral("salt2")) != first);
        QCOMPARE(first, SandboxGateway::expectedSign(PZAppConfigHttpTool::compactJson(body), QStringLiteral("tok"),
                                                     QStringLiteral("1700000000123"), QStringLiteral("salt")));
        QCOMPARE(first.size(), 32);
    }

    // The values -1 and 0 select the first address and 1 and 3 the second. The value 5 belongs to
    // no environment and must leave the address as it was.
    void environmentChoosesTheServer_data()
    {
        QTest::addColumn<int>("env");
        QTest::addColumn<QString>("address");
        QTest::newRow("development") << -1 << QStringLiteral("http://test.invalid");
        QTest::newRow("test") << 0 << QStringLiteral("http://test.invalid");
        QTest::newRow("pre-release") << 1 << QStringLiteral("http://prod.invalid");
        QTest::newRow("ad hoc") << 3 << QStringLiteral("http://prod.invalid");
        QTest::newRow("unknown keeps the previous") << 5 << QStringLiteral("http://prod.invalid");
    }

    void environmentChoosesTheServer()
    {
        QFETCH(int, env);
        auto &config = PZAppConfigClass::sharedInstance();
        PZAppConfigClass::setServerAddresses(QStringLiteral("http://test.invalid"), QStringLiteral("http://prod.invalid"));
        // Starts each row from the second address, so the unknown environment has a known one to
        // keep, and the rows for -1 and 0 show a real change.
        config.setEnvType(2);
        config.setEnvType(env);
        QTEST(config.serverAddress(), "address");
        // The number is stored even when it selects no address: after 5, envType() is 5 while the
        // address is still the previous one.
        QCOMPARE(config.envType(), env);
        // Points the shared configuration at the gateway again; otherwise the cases that follow
        // would send to addresses that don't exist.
        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        config.setEnvType(0);
    }

    // Covers fields at the top level and inside the nested data object. The wid is no credential
    // and has to stay readable.
    void logMasksCredentials()
    {
        const QString text = PZAppConfigMaskSecrets(
            QStringLiteral(R"({"token":"abc","sdkKey":"k1","data":{"accessToken":"t","signSalt":"s"},"wid":"9"})"));
        // The quotes belong to the search texts: a bare t or s would also be found in the names of
        // the keys.
        for (const char *secret : {"\"abc\"", "\"k1\"", "\"t\"", "\"s\""})
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
        QVERIFY(text.contains(QStringLiteral(R"("wid":"9")")));
        // The app's rules for every log apply too.
        const QString request = PZAppConfigMaskSecrets(
            QStringLiteral(R"({"appSecret":"a-5","mobile":"13800000001","email":"zhang@example.com"} Authorization: Bearer abc.def)"));
        // Compared as a whole, so the parts that are kept count too: the number 13800000001 keeps
        // its first three and last four digits, and the e-mail address keeps its domain.
        QCOMPARE(request, QStringLiteral(R"({"appSecret":"***","mobile":"138****0001","email":"***@example.com"} Authorization: ***)"));
        QVERIFY(getMsg(true, QStringLiteral("x")).endsWith(QStringLiteral("外部打印:------------\nx")));
    }

    // With the debug flag on, each step of a request goes to standard error in the outside frame,
    // a line break before and after: the authorisation's start and answer, the request's start
    // and answer (status, address, headers), and a transport failure with its status. The
    // authorisation's token and salt never show.
    void debugLogFramesEachStep()
    {
        // Catches what the client writes by pointing the process's standard error at a temporary
        // file for two requests. The first authorises and succeeds, which gives the first four
        // expected frames; the second meets a 502, which gives the fifth.
        auto &config = PZAppConfigClass::sharedInstance();
        // The app's debug log on (the test environment turns it off), as --debug has it.
        s_previousFilter = QLoggingCategory::installFilter(&debugLogOn);
        config.isDebug = true;
        SandboxGateway::Behaviour failing;
        failing.httpStatus = 502;
        failing.times = 1;
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // Flushes first, so that text buffered before the switch goes to the real standard error
        // and not into the capture.
        std::fflush(stderr);
        // Keeps a second descriptor for the real standard error, the only way back to it after
        // dup2() has replaced the original.
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        ::dup2(capture.handle(), STDERR_FILENO);
        Outcome first;
        post(first);
        QTRY_COMPARE(first.calls(), 1);
        // Set after the first request has ended, so the single 502 falls on the second one.
        m_gateway.setBehaviour(kPingRoute, failing);
        Outcome second;
        post(second);
        QTRY_COMPARE(second.calls(), 1);
        // Empties the buffer into the file while standard error still points there; after the
        // switch back, the rest of the text would miss the capture.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // The flag and the filter are put back before the comparisons, which leave the function
        // when they fail.
        config.isDebug = false;
        QLoggingCategory::installFilter(s_previousFilter);
        QCOMPARE(first.successes, 1);
        QCOMPARE(second.failures, 1);

        // The redirected descriptor shares its position with the file, so after the writing it
        // stands at the end and has to be moved back before the reading.
        capture.seek(0);
        const QString written = QString::fromUtf8(capture.readAll());
        const QString frame = QStringLiteral("\n\n------------PZAppConfig外部打印:------------\n");
        const QString base = m_gateway.baseUrl();
        const QStringList expected{
            frame + QStringLiteral("开始请求:\nURL: %1/sdk/auth/sdkInit, \nParams: {").arg(base),
            frame + QStringLiteral("收到成功的响应: 200, \n接口名: %1/sdk/auth/sdkInit, \n请求参数: {").arg(base),
            frame + QStringLiteral("开始请求:\nURL:%1/sdk/test/ping,\nParams:{").arg(base),
            frame + QStringLiteral("收到成功的响应: 200, \n接口名: %1/sdk/test/ping, \n请求头: {").arg(base),
            frame + QStringLiteral("收到失败的响应: 502("),
        };
        // Each search starts where the last match ended, so the frames must appear in this order;
        // other output between them does no harm.
        qsizetype at = 0;
        for (const QString &line : expected) {
            const qsizetype found = written.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(line + QStringLiteral("\nin:\n") + written));
            at = found + line.size();
        }
        QVERIFY(written.contains(QStringLiteral(", \n接口名: %1/sdk/test/ping, \n请求参数: {").arg(base)));
        QVERIFY(written.contains(QStringLiteral("\n返回头: {")));
        QVERIFY(written.contains(QStringLiteral("\n返回值: {")));
        const auto &tool = PZAppConfigHttpTool::sharedInstance();
        // Makes sure there is a token to look for, so the search after it means something.
        QVERIFY(!tool.token.isEmpty());
        QVERIFY2(!written.contains(tool.token), "the access token is masked");
        QVERIFY2(!written.contains(tool.signSalt), "the sign salt is masked");
    }
};

// Runs without a window system; the cases need just an event loop, for the network and the waits.
QN_TEST_GUILESS_MAIN(tst_PZAppConfigClient)
#include "tst_PZAppConfigClient.moc"
