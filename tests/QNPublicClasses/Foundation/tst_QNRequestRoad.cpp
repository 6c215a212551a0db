// The app's side of the request road: body layout, signature, envelope, outcome handling and
// token refresh, end to end against the sandbox gateway on loopback.

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "PZToastPresenter.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNRequestResponseRefactor.h"
#include "QNTemporailyClosedView.h"
#include "QNUserDefaults.h"
#include "Reachability.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both keys are sixteen characters long. They differ so that the key installed once for the whole
// run can be told apart from the one signIn() stores for a session.
const QString kDefaultKey = QStringLiteral("DefaultKey123456");
const QString kClientKey = QStringLiteral("CLIENTKEY0123456");

// Collects what one request's finish block delivered. It starts as "not called, not succeeded", so
// a test can tell a request that never answered from one that failed.
struct RequestRoadAnswer
{
    // Counted instead of kept as a flag, so a finish block that runs twice for one request shows
    // up as 2.
    int calls = 0;
    bool succeeded = false;
    PZNetworkResponseModel response;
};

// The returned block holds a reference to the answer and does not own it. The answer must
// therefore outlive the request, which is why the tests wait for calls to rise before they leave
// the scope that declares it.
PZNetworkServiceManager::FinishBlock recorder(RequestRoadAnswer &answer)
{
    return [&answer](bool ok, const PZNetworkResponseModel &response) {
        ++answer.calls;
        answer.succeeded = ok;
        answer.response = response;
    };
}
} // namespace

// Two kinds of test share this fixture. Some call the hooks in m_hooks directly and look at the
// params, bytes or headers they build; the others send through PZNetworkServiceManager and look at
// what the gateway received, what the finish block got and what was logged. Much of the state
// lives in process-wide singletons, so init() has to put it back before each test.
class tst_QNRequestRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Built in initTestCase() and kept for the whole run. Its behaviours and received list are
    // cleared before each test, so counts and indexes into received() refer to the current test
    // alone.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Serves only as the observer identity for the logout subscription. The block registered with
    // it captures the fixture itself.
    QObject m_observer;
    // Logout notifications in order of arrival. Tests check the size as well as the content,
    // because one failed refresh is expected to post two.
    QList<QNNotification> m_logouts;
    // A separate instance for building bodies and headers without sending. Comparing its result
    // with the bytes the gateway received shows that the engine sends what the hooks build.
    QNRequestResponseRefactor m_hooks;

    // Gives the app and the gateway the same wid, token, salt, refresh token and key, so that
    // signatures made on one side verify on the other. An issuedMs of 0 means "now", which leaves
    // the full 7200 s and no refresh due. The refresh tests pass a time 7100 s back, which leaves
    // 100 s.
    void signIn(qint64 issuedMs = 0, double expiresIn = 7200)
    {
        auto &session = QNNetworkGlobal::sharedInstance();
        session.setWid(QStringLiteral("9"), QStringLiteral("tok-1"), QStringLiteral("salt-1"),
                       QStringLiteral("refresh-1"), expiresIn, double(issuedMs ? issuedMs : QNClock::nowMs()));
        // The key is stored apart from the session object, so it needs its own call. The refresh
        // tests later read it back to see whether it was replaced or kept.
        PZNetworkTool::saveAESKey(kClientKey);
        m_gateway->setSession({QStringLiteral("9"), QStringLiteral("tok-1"), QStringLiteral("salt-1"),
                               QStringLiteral("refresh-1"), kClientKey, 7200});
    }

    // Sends to the "gw" business with a fixed page name, which networkLogMasksSecrets() expects to
    // find again as vcName. The call returns before the answer is in, so callers have to wait on
    // answer.calls.
    void post(const QString &path, RequestRoadAnswer &answer, const QVariantMap &business = {}, const QVariantMap &common = {},
              bool autoShow = true)
    {
        PZNetworkServiceManager::POST(QStringLiteral("gw"), path, QStringLiteral("0xpage"), business, common, true,
                                      autoShow, 0, recorder(answer));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points the defaults at a file in the temporary directory, so that values written by the
        // tests do not land in the user's real settings. It comes before the calls below that may
        // read or write them.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        // Keeps stored keys in memory for this process, so the run neither depends on the
        // platform's key store nor leaves entries in it.
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        PZNetworkTool::setDefoutAesKey(kDefaultKey);
        m_gateway = std::make_unique<SandboxGateway>();
        // Port 0 lets the system choose a free port. The real address is therefore known only
        // after start(), and the domain table below must be filled after this line.
        QVERIFY(m_gateway->start(0));
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("gw"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        // This is the business init() names for the token refresh. It points at the same gateway,
        // so refresh calls and ordinary requests appear in one received() list and their order can
        // be checked.
        domains.setNetworkBusiness(QStringLiteral("manageapp"),
                                   {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        // Each business was registered with a single environment, so index 0 is the only one there
        // is to choose.
        domains.setCurrentNetworkEnvironment(0);
        QNRequestResponseRefactor::install();
        // Registered once for the run, while init() empties the list before each test. Registering
        // in init() instead would add an observer per test and count each logout several times.
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountLogoutNotificationName,
                                                          [this](const QNNotification &n) { m_logouts << n; });
        // The log tests read records of requests they never save themselves, so recording has to
        // be on before the first request is sent.
        PZAppLogManager::setAutoRecord(true);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Qt Test runs this before each test function and before each data row, so rows cannot see
    // each other's requests, toasts, log records or session.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_logouts.clear();
        PZToastPresenter::clearRecentMessages();
        QNTestNetworkLog::clear();
        // Undoes setFixed() from an earlier test. With a clock left in the past, signed requests
        // would carry stale timestamps, which the gateway refuses.
        QNClock::reset();
        QNClock::setUtcOffsetSecondsForTesting(std::nullopt);
        auto &session = QNNetworkGlobal::sharedInstance();
        session.removeNetworkGlobalInfo();
        // Set again each time because refreshDecision() registers other margins. With 600 s, a
        // session from signIn() with its default issue time is far from due, so ordinary tests see
        // no extra refresh request.
        session.setRefreshTokenBusiness(QStringLiteral("manageapp"), QStringLiteral("/manage/token/refreshSecurity"), 600);
        // headerObject() writes these two entries. Left in place, they would add labels to the
        // "headers" object of later bodies and break bodyTopLevel(), which expects that object to
        // be empty.
        QNUserDefaults::removeObjectForKey(QStringLiteral("PZEnvironmentConfiguration"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("kPZSubEnvChangeUseDataList"));
    }

    // --- body layout ---------------------------------------------------------------------

    void bodyTopLevel()
    {
        // With the clock fixed the timestamp is a known value. It is expected as a string of
        // milliseconds, not as a number.
        QNClock::setFixed(1700000000000);
        const QJsonObject body = m_hooks.refactorPOSTParams({{"goodsId", 5}},
                                                            {{"appApiName", "A.b"}, {"osType", "android"}});
        QCOMPARE(body.value("appApiName").toString(), QStringLiteral("A.b"));
        QCOMPARE(body.value("osType").toString(), QStringLiteral("ios")); // base parameters win
        QVERIFY(body.contains("osVersion") && body.contains("appVersion"));
        QVERIFY(!body.value("deviceType").toString().isEmpty());
        QCOMPARE(body.value("timestamp").toString(), QStringLiteral("1700000000000"));
        QCOMPARE(body.value("param").toObject().value("goodsId").toInt(), 5);
        QCOMPARE(body.value("headers").toObject(), QJsonObject());
    }

    // The two fields follow opposite rules. The caller's timestamp replaces the clock's at the top
    // level, keeps its number type and also stays inside param. The caller's wid of 1 gives way to
    // the session's, written as the string "9".
    void callerTimestampAndWid()
    {
        QNNetworkGlobal::sharedInstance().setWid("9", "", "", "", 0, 0);
        const QJsonObject body = m_hooks.refactorPOSTParams({{"wid", 1}, {"timestamp", 5}}, {});
        QCOMPARE(body.value("timestamp").toInt(), 5);
        QCOMPARE(body.value("param").toObject().value("timestamp").toInt(), 5);
        QCOMPARE(body.value("param").toObject().value("wid").toString(), QStringLiteral("9"));
    }

    void identityBlocks_data()
    {
        QTest::addColumn<QString>("bosId");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("merchantId");
        QTest::addColumn<QVariantMap>("business");
        QTest::addColumn<QJsonObject>("expectedBasic"); // empty: no identity blocks at all
        // The caller passes blocks of its own, yet without a store in the session they must be
        // removed, not passed through.
        QTest::newRow("no store: no blocks even if passed")
            << "" << "" << "" << QVariantMap{{"basicInfo", QVariantMap{{"x", 1}}}, {"extendInfo", QVariantMap{}}}
            << QJsonObject();
        // With the merchant empty, the merchantId key is left out altogether; it is not sent as an
        // empty string.
        QTest::newRow("store and node, no merchant")
            << "100" << "200" << "" << QVariantMap() << QJsonObject{{"bosId", "100"}, {"vid", "200"}, {"vidType", "2"}};
        // The caller's block is merged over the session's key by key: bosId becomes 777 while
        // merchantId 300 stays. The empty vid also drops vidType, although the test always sets
        // the type to "2".
        QTest::newRow("caller's bosId replaces the session's")
            << "100" << "" << "300" << QVariantMap{{"basicInfo", QVariantMap{{"bosId", "777"}}}}
            << QJsonObject{{"bosId", "777"}, {"merchantId", "300"}};
    }
    void identityBlocks()
    {
        QFETCH(QString, bosId);
        QFETCH(QString, vid);
        QFETCH(QString, merchantId);
        QFETCH(QVariantMap, business);
        QFETCH(QJsonObject, expectedBasic);
        auto &session = QNNetworkGlobal::sharedInstance();
        // pid and bosId are set by one call, and node, node type and merchant by the other. A
        // row's empty string stands for "the session has no such value".
        session.setPid("11", bosId, "", "", "");
        session.setVid(vid, "", "2", "", "", merchantId);
        const QJsonObject param =
            m_hooks.refactorPOSTParams(QJsonObject::fromVariantMap(business), {}).value("param").toObject();
        // An empty expected object marks the row without a store. Presence is tested with
        // contains() there, because reading a missing key as an object would also give an empty
        // one.
        if (expectedBasic.isEmpty()) {
            QVERIFY(!param.contains("basicInfo"));
            QVERIFY(!param.contains("i18"));
            QVERIFY(!param.contains("extendInfo"));
        } else {
            QCOMPARE(param.value("basicInfo").toObject(), expectedBasic);
            QCOMPARE(param.value("i18").toObject().value("language").toString(), QStringLiteral("zh-Hans"));
            QCOMPARE(param.value("extendInfo").toObject(), QJsonObject());
        }
        // Checked for both branches: the session's pid goes into param whether or not the identity
        // blocks are written.
        QCOMPARE(param.value("pid").toString(), QStringLiteral("11"));
    }

    // The identity blocks of one session are the same for every request, but the bytes of the
    // next body follow the session and the clock's time zone as soon as they change.
    void identityBlocksFollowTheSession_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QJsonObject>("expectedBasic");
        QTest::addColumn<QString>("expectedZone");
        QTest::newRow("another node") << "vid" << QJsonObject{{"bosId", "100"}, {"vid", "201"}, {"vidType", "2"}, {"merchantId", "300"}}
                                      << "+0800";
        QTest::newRow("another merchant") << "merchant" << QJsonObject{{"bosId", "100"}, {"vid", "200"}, {"vidType", "2"}, {"merchantId", "301"}}
                                          << "+0800";
        QTest::newRow("another store") << "bosId" << QJsonObject{{"bosId", "101"}, {"vid", "200"}, {"vidType", "2"}, {"merchantId", "300"}}
                                       << "+0800";
        // Clearing the node must take vidType away with it, even though the call below still
        // passes the type "2". Store and merchant stay.
        QTest::newRow("node left: no node type") << "noVid" << QJsonObject{{"bosId", "100"}, {"merchantId", "300"}} << "+0800";
        QTest::newRow("another time zone") << "zone" << QJsonObject{{"bosId", "100"}, {"vid", "200"}, {"vidType", "2"}, {"merchantId", "300"}}
                                           << "-0500";
    }
    void identityBlocksFollowTheSession()
    {
        QFETCH(QString, change);
        QFETCH(QJsonObject, expectedBasic);
        QFETCH(QString, expectedZone);
        auto &session = QNNetworkGlobal::sharedInstance();
        // The zone has to be pinned before the first body. Otherwise "+0800" would depend on the
        // machine that runs the test.
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        session.setPid("11", "100", "", "", "");
        session.setVid("200", "", "2", "", "", "300");
        // Parses the bytes of refactorPOSTBody() instead of using refactorPOSTParams(), so it is
        // the directly written body that is checked for following the session.
        const auto paramOf = [this] {
            QJsonValue timestamp;
            return QJsonDocument::fromJson(m_hooks.refactorPOSTBody({{"n", 1}}, {}, timestamp)).object().value("param").toObject();
        };
        // A first body is built and checked before the change. If its identity part were reused by
        // mistake, the second body would still show the old values.
        const QJsonObject before = paramOf();
        QCOMPARE(before.value("basicInfo").toObject(),
                 (QJsonObject{{"bosId", "100"}, {"vid", "200"}, {"vidType", "2"}, {"merchantId", "300"}}));
        QCOMPARE(before.value("i18").toObject().value("timeZone").toString(), QStringLiteral("+0800"));

        // setVid() takes the whole group at once, so each branch repeats the values that are meant
        // to stay. The "bosId" branch calls only setPid(), and the row expects node 200 and
        // merchant 300 to survive that.
        if (change == QLatin1String("vid"))
            session.setVid("201", "", "2", "", "", "300");
        else if (change == QLatin1String("merchant"))
            session.setVid("200", "", "2", "", "", "301");
        else if (change == QLatin1String("bosId"))
            session.setPid("11", "101", "", "", "");
        else if (change == QLatin1String("noVid"))
            session.setVid("", "", "2", "", "", "300");
        else
            QNClock::setUtcOffsetSecondsForTesting(-5 * 3600);
        const QJsonObject after = paramOf();
        QCOMPARE(after.value("basicInfo").toObject(), expectedBasic);
        QCOMPARE(after.value("i18").toObject().value("timeZone").toString(), expectedZone);
        QCOMPARE(after.value("i18").toObject().value("language").toString(), QStringLiteral("zh-Hans"));
    }

    void extendInfoMustBeAnObject()
    {
        // The store is set so that the identity blocks are built at all. The session's pid is left
        // empty, so nothing in the session competes with the caller's 42.
        QNNetworkGlobal::sharedInstance().setPid("", "100", "", "", "");
        const QJsonObject param = m_hooks.refactorPOSTParams({{"extendInfo", "text"}, {"pid", 42}}, {})
                                      .value("param").toObject();
        QCOMPARE(param.value("extendInfo").toObject(), QJsonObject());
        QCOMPARE(param.value("pid").toInt(), 42); // the caller's pid stays
    }

    // The text carries whole hours, cut toward zero, and the minutes are written as 00. UTC+5:30
    // is 19800 s, which gives 5 and "+0500". Minus 1800 s gives 0, and the sign follows that hour,
    // so the result is "+0000".
    void timeZone_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTC+8") << 8 * 3600 << "+0800";
        QTest::newRow("UTC+5:30") << 5 * 3600 + 1800 << "+0500";
        QTest::newRow("UTC-5") << -5 * 3600 << "-0500";
        QTest::newRow("UTC") << 0 << "+0000";
        QTest::newRow("UTC+12") << 12 * 3600 << "+1200";
        QTest::newRow("UTC-0:30") << -1800 << "+0000";
    }
    void timeZone()
    {
        QFETCH(int, offset);
        QFETCH(QString, text);
        QCOMPARE(QNRequestResponseRefactor::timeZoneText(offset), text);
        // The time zone travels in the i18 block, which exists only when the session has a store.
        // Without this line the second half of the test would find no zone to compare.
        QNNetworkGlobal::sharedInstance().setPid("", "100", "", "", "");
        QNClock::setUtcOffsetSecondsForTesting(offset);
        const QJsonObject i18 = m_hooks.refactorPOSTParams({}, {}).value("param").toObject().value("i18").toObject();
        QCOMPARE(i18.value("timeZone").toString(), text);
    }

    void headerObject()
    {
        // The tag saved with the environment is expected in the body as "tavelo-sub-env-label",
        // inside the JSON "headers" object. signedRequestsPassTheGateway() checks that it is not
        // an HTTP header.
        QNUserDefaults::setDict({{"environmentType", 0}, {"subEnvironmentTag", "feature-x"}},
                                QStringLiteral("PZEnvironmentConfiguration"));
        // The three rows cover three cases: a key the caller also sets, a row with an empty value,
        // which is dropped, and a plain new key.
        QNUserDefaults::setObject(QVariantList{QVariantMap{{"key", "channelType"}, {"value", "9"}},
                                               QVariantMap{{"key", "empty"}, {"value", ""}},
                                               QVariantMap{{"key", "lane"}, {"value", "blue"}}},
                                  QStringLiteral("kPZSubEnvChangeUseDataList"));
        // The caller's channelType is the number 1 and the saved row holds the string "9". The
        // saved row wins, and the value arrives as a string.
        const QJsonObject headers = m_hooks.refactorPOSTParams({}, {{"headers", QJsonObject{{"channelType", 1}}}})
                                        .value("headers").toObject();
        QCOMPARE(headers, (QJsonObject{{"channelType", "9"}, {"tavelo-sub-env-label", "feature-x"}, {"lane", "blue"}}));
    }

    // The body bytes are written straight, without the params object: they must be exactly
    // the compact JSON of that object (the sign covers the bytes), whatever the values hold.
    void bodyBytesAreTheParamsCompactJson_data()
    {
        // The store decides whether the identity blocks are written, so it switches between two
        // shapes of param that the byte writer has to reproduce.
        QTest::addColumn<bool>("store");
        QTest::addColumn<QJsonObject>("business");
        QTest::addColumn<QJsonObject>("common");
        const QJsonObject none;
        QTest::newRow("plain") << true << QJsonObject{{"pageNum", 1}, {"keyword", "连衣裙"}}
                               << QJsonObject{{"appApiName", "VAVIrezorir.order.list"}};
        // Blocks passed without a store must vanish from the bytes too, even where the caller's
        // i18 and extendInfo are plain numbers.
        QTest::newRow("no store, blocks passed") << false
                                                 << QJsonObject{{"basicInfo", QJsonObject{{"x", 1}}}, {"i18", 2}, {"extendInfo", 3}}
                                                 << none;
        // Merging puts the caller's keys among the session's. Since QJsonObject keeps its keys
        // sorted, the merged block has to come out in sorted order as well.
        QTest::newRow("caller blocks merged") << true
                                              << QJsonObject{{"basicInfo", QJsonObject{{"bosId", "777"}, {"zz", true}}},
                                                             {"extendInfo", QJsonObject{{"source", "app"}}}, {"pid", 42}}
                                              << none;
        // JSON requires quotes, backslashes and control characters below 0x20 to be escaped, while
        // a slash and 0x7f may stand as they are. A common parameter's name needs escaping as
        // well, not just the values.
        QTest::newRow("escapes") << true
                                 << QJsonObject{{"q", "say \"hi\"\\ now"}, {"ctl", QString::fromUtf16(u"a\tb\nc\u0001d\u001f\re\bf\f")},
                                                {"slash", "a/b"}, {"del", QString(QChar(0x7f))}}
                                 << QJsonObject{{"app\"Name", "x\\y"}};
        // Covers a character outside the basic plane, half of a surrogate pair, and keys whose
        // sorted position depends on comparing non-ASCII characters. A different sort order or
        // replacement character would change the bytes.
        QTest::newRow("unicode") << true
                                 << QJsonObject{{"cjk", "商家助手"}, {"emoji", QString::fromUtf16(u"\U0001F600")},
                                                {"lone", QString(QChar(0xD800)) + QStringLiteral("x")},
                                                {"é键", "ü"}, {"\u00ffz", 1}, {"Z", 2}}
                                 << none;
        // The integer 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must be
        // written from its integer form. NaN has no JSON form, and Qt writes it as null. The rest
        // cover exponents, negative zero and a whole number held as a double.
        QTest::newRow("numbers") << true
                                 << QJsonObject{{"int", 1000000}, {"double", 1000000.0}, {"fraction", 0.1},
                                                {"negZero", -0.0}, {"huge", 1e300}, {"tiny", 1e-7},
                                                {"big", qint64(9007199254740993LL)}, {"neg", -42}, {"nan", qQNaN()}}
                                 << QJsonObject{{"ratio", 2.5}};
        QTest::newRow("nested and scalars")
            << true
            << QJsonObject{{"list", QJsonArray{1, "two", QJsonArray{}, QJsonObject{}, QJsonObject{{"b", 1}, {"a", QJsonValue()}}}},
                           {"flag", false}, {"none", QJsonValue()}, {"empty", ""}, {"obj", QJsonObject{{"k", QJsonArray{true}}}}}
            << none;
        // Common parameters can carry the same names as the fields the body sets itself. Each name
        // may appear once in the bytes, with the same winner as in the params object.
        QTest::newRow("commons named like the body's own") << true << QJsonObject{{"n", 1}}
                                                           << QJsonObject{{"param", "p"}, {"timestamp", "t"},
                                                                          {"headers", QJsonObject{{"h", 1}}}, {"osType", "android"}};
        QTest::newRow("caller timestamp") << true << QJsonObject{{"timestamp", 5}, {"wid", 1}} << none;
    }
    void bodyBytesAreTheParamsCompactJson()
    {
        QFETCH(bool, store);
        QFETCH(QJsonObject, business);
        QFETCH(QJsonObject, common);
        // The params and the bytes are built by two separate calls. On a running clock they could
        // take different timestamps and differ for that reason alone.
        QNClock::setFixed(1700000000000);
        auto &session = QNNetworkGlobal::sharedInstance();
        session.setWid("9", "", "", "", 0, 0);
        session.setPid("11", store ? "100" : "", "", "", "");
        session.setVid("200", "", "2", "", "", "300");
        const QJsonObject params = m_hooks.refactorPOSTParams(business, common);
        QJsonValue timestamp;
        const QByteArray body = m_hooks.refactorPOSTBody(business, common, timestamp);
        QCOMPARE(body, QJsonDocument(params).toJson(QJsonDocument::Compact));
        // The timestamp is handed back separately because the signature needs it as well as the
        // body. QJsonValue compares the type too, so a caller's number 5 must not come back as the
        // string "5".
        QCOMPARE(timestamp, params.value("timestamp"));
    }

    // What the engine sends is those bytes, signed over their timestamp.
    void sentBodyIsTheParamsCompactJson()
    {
        signIn();
        // A fixed clock (at the real time: the gateway refuses stale stamps) makes the body known.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Pinned after signIn(), and kept until the body is rebuilt for comparison below. The
        // rebuilt body matches only if it takes the same millisecond as the one that was sent.
        QNClock::setFixed(now);
        QNNetworkGlobal::sharedInstance().setPid("11", "100", "", "", "");
        const QVariantMap business{{"keyword", "连衣裙"}, {"pageSize", 10}, {"extendInfo", QVariantMap{{"source", "app"}}}};
        const QVariantMap common{{"channel", "app"}};
        RequestRoadAnswer answer;
        post(QStringLiteral("/test/echo"), answer, business, common);
        QTRY_COMPARE(answer.calls, 1);
        QVERIFY(answer.succeeded);
        const auto received = m_gateway->received();
        // Exactly one request: a refresh sent ahead of it would show up here as a second entry.
        QCOMPARE(received.size(), 1);
        // Built again from the caller's original maps after the answer has arrived. The clock and
        // the session are the same as at sending time, so any difference in the bytes comes from
        // the engine's own route.
        const QJsonObject params =
            m_hooks.refactorPOSTParams(QJsonObject::fromVariantMap(business), QJsonObject::fromVariantMap(common));
        QCOMPARE(received.first().body, QJsonDocument(params).toJson(QJsonDocument::Compact));
        // Both flags are needed. The first says that the gateway did check a signature, the second
        // that the check passed.
        QVERIFY(received.first().signChecked && received.first().signValid);
        QCOMPARE(received.first().headers.value("sign"),
                 SandboxGateway::expectedSign(received.first().body, "tok-1", QString::number(now), "salt-1"));
    }

    // --- signature and headers -----------------------------------------------------------

    void signatureWorkedValue()
    {
        // Computed independently: md5(md5(body + token + ts) + salt) with md5sum.
        const QByteArray body = R"({"a":1,"timestamp":"1700000000000"})";
        // The other signature tests compare with the gateway's own helper, so an error shared by
        // both sides would go unseen there. This fixed result ties the calculation to an outside
        // tool.
        QCOMPARE(QNRequestResponseRefactor::signature(body, "tok123", "1700000000000", "salt456"),
                 QStringLiteral("f178c28d36ac43ff9b4e4444eea8b99b"));
    }

    // Two requests are posted without waiting between them, so the signature of one would show up
    // if it were attached to the other.
    void signedRequestsPassTheGateway()
    {
        signIn();
        RequestRoadAnswer first, second;
        post(QStringLiteral("/test/echo"), first, {{"n", 1}});
        post(QStringLiteral("/test/echo"), second, {{"n", 2}});
        QTRY_COMPARE(first.calls + second.calls, 2);
        QVERIFY(first.succeeded && second.succeeded);
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 2);
        // The entries are not matched to first and second, since the order of arrival is not part
        // of the rule. Each one is checked against the timestamp read from its own body.
        for (const auto &r : received) {
            QVERIFY(r.signChecked);
            QVERIFY(r.signValid);
            QCOMPARE(r.headers.value("token"), QStringLiteral("tok-1"));
            const QString ts = QJsonDocument::fromJson(r.body).object().value("timestamp").toString();
            QCOMPARE(r.headers.value("sign"), SandboxGateway::expectedSign(r.body, "tok-1", ts, "salt-1"));
        }
        // Each request carries the sign of its own body.
        QVERIFY(received.at(0).headers.value("sign") != received.at(1).headers.value("sign"));
        // tavelo-sub-env-label never travels as an HTTP header.
        QVERIFY(!received.at(0).headers.contains("tavelo-sub-env-label"));
    }

    void credentialsOnlyToRegisteredDomains()
    {
        signIn();
        RequestRoadAnswer foreign;
        auto model = PZNetworkRequestModel::postModelWithUrl(m_gateway->baseUrl().replace("127.0.0.1", "localhost") +
                                                                 "/test/echo",
                                                             recorder(foreign));
        model->params = QJsonObject{{"x", 1}};
        PZNetworkServiceManager::sendRequestWithModel(model);
        QTRY_COMPARE(foreign.calls, 1);
        // The entry is expected to exist, which proves that the request was sent without
        // credentials and not held back.
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 1);
        QVERIFY(!received.first().headers.contains("token"));
        QVERIFY(!received.first().headers.contains("sign"));
    }

    // Whether an address gets the credentials follows the domain table as it changes, however
    // often the same address was asked for before.
    void credentialsFollowTheDomainTable()
    {
        signIn();
        auto &domains = PZNetworkDomainManager::sharedManager();
        // A copy of the table, used below to put it back. The manager is shared by the whole run,
        // so a host left registered would change what later tests see.
        const auto table = domains.domainsGroup();
        const QString other = m_gateway->baseUrl().replace("127.0.0.1", "localhost");
        // Runs only the header hook on a fresh model and sends nothing. The timestamp is put into
        // the params because the signature is made over it.
        const auto headersFor = [this](const QString &url) {
            auto model = PZNetworkRequestModel::postModelWithUrl(url, {});
            model->params = QJsonObject{{"timestamp", "1"}};
            m_hooks.refactorRequestHeaderWithRequestModel(model);
            return model->requestHeaders;
        };
        QVERIFY(headersFor(m_gateway->baseUrl() + "/test/echo").contains("token"));
        // The foreign address is asked for twice before it is registered, so a remembered "no"
        // would be caught by the checks after the table changes.
        QVERIFY(!headersFor(other + "/test/echo").contains("token"));
        QVERIFY(!headersFor(other + "/test/echo").contains("sign"));

        domains.setNetworkBusiness(QStringLiteral("otherHost"), {PZNetworkDomainModel::modelTitle("dev", other)});
        QVERIFY(headersFor(other + "/test/echo").contains("token"));
        QVERIFY(headersFor(other + "/test/echo").contains("sign"));

        // Restoring the table is part of the test as well: the address that had just been accepted
        // must be refused again, while the gateway's own stays accepted.
        domains.setDomainsGroup(table);
        QVERIFY(!headersFor(other + "/test/echo").contains("token"));
        QVERIFY(headersFor(m_gateway->baseUrl() + "/test/echo").contains("token"));
    }

    // init() has emptied the session and signIn() is not called. The request still has to go out,
    // with neither header, instead of carrying empty ones.
    void noTokenNoHeaders()
    {
        RequestRoadAnswer answer;
        post(QStringLiteral("/test/echo"), answer);
        QTRY_COMPARE(answer.calls, 1);
        QVERIFY(!m_gateway->received().first().headers.contains("token"));
        QVERIFY(!m_gateway->received().first().headers.contains("sign"));
    }

    // --- envelope ----------------------------------------------------------------------------

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<bool>("hasData");
        QTest::newRow("code/msg variant") << QByteArray(R"({"code":0,"msg":"ok"})") << "0" << "ok" << true << false;
        // A code that is present but null counts as a failure and is reported as "-1". This
        // differs from an answer with no code at all, which a later row expects to succeed with an
        // empty code.
        QTest::newRow("errcode null") << QByteArray(R"({"errcode":null,"errmsg":"x"})") << "-1" << "x" << false << false;
        // A null errmsg is treated as missing, so the text is taken from msg.
        QTest::newRow("errmsg null falls to msg")
            << QByteArray(R"({"errcode":"0","errmsg":null,"msg":"m","data":{"a":1}})") << "0" << "m" << true << true;
        QTest::newRow("no code is a success") << QByteArray(R"({"data":[1]})") << "" << "" << true << true;
        // A numeric code is turned into text, so callers compare strings whichever form the server
        // used.
        QTest::newRow("numeric code") << QByteArray(R"({"errcode":1001,"errmsg":"库存不足"})") << "1001" << "库存不足"
                                      << false << false;
        // The code is passed on unchanged, but the server's message "x" gives way to a general
        // text for the user.
        QTest::newRow("code without digits")
            << QByteArray(R"({"errcode":"ERR","errmsg":"x"})") << "ERR" << "服务出错，请稍后重试" << false << false;
        // A data field holding null counts as no data, while the request itself still succeeds.
        QTest::newRow("null data") << QByteArray(R"({"errcode":"0","data":null})") << "0" << "" << true << false;
        // A code of the wrong kind is no success, whatever it holds.
        QTest::newRow("code is an object") << QByteArray(R"({"errcode":{"text":"0"},"errmsg":"ok","data":{}})")
                                           << R"({"text":"0"})" << "服务出错，请稍后重试" << false << true;
        QTest::newRow("code is a list") << QByteArray(R"({"code":[0],"msg":"ok"})") << "[0]" << "服务出错，请稍后重试"
                                        << false << false;
    }
    void envelope()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        QFETCH(bool, succeed);
        QFETCH(bool, hasData);
        SandboxGateway::Behaviour b;
        // The bytes are sent as the complete answer, so a row can hold envelopes the gateway would
        // not build from errcode and errmsg.
        b.rawBody = answer;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), b);
        RequestRoadAnswer result;
        post(QStringLiteral("/test/echo"), result, {}, {}, false);
        QTRY_COMPARE(result.calls, 1);
        QCOMPARE(result.response.errcode, errcode);
        QCOMPARE(result.response.message, message);
        QCOMPARE(result.succeeded, succeed);
        QCOMPARE(result.response.hasData(), hasData);
        QCOMPARE(result.response.globalTicket, QStringLiteral(""));
    }

    // --- outcome handling -----------------------------------------------------------------

    void outcomes_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        QTest::addColumn<bool>("autoShow");
        QTest::addColumn<int>("logouts");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("closedNotice");
        // A session-ending code posts a logout notification and also shows its message, because
        // toasts were asked for.
        QTest::newRow("session ending") << "1010920200005" << "登录已失效" << true << 1 << true << false;
        // Turning the toast off silences the message only. The logout notification must still be
        // posted, otherwise the app would stay signed in with a dead session.
        QTest::newRow("session ending, no toast asked") << "1010920218024" << "失效" << false << 1 << false << false;
        // The closed-store code raises its own notice in addition to the toast, and it does not
        // end the session.
        QTest::newRow("store closed") << "1010920200020" << "店铺已打烊" << true << 0 << true << true;
        QTest::newRow("plain failure") << "5001" << "库存不足" << true << 0 << true << false;
        QTest::newRow("empty message, no toast") << "5001" << "" << true << 0 << false << false;
        // There is a message and toasts are on, so it is the code -999 alone that suppresses the
        // toast.
        QTest::newRow("cancelled code, no toast") << "-999" << "已取消" << true << 0 << false << false;
    }
    void outcomes()
    {
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        QFETCH(bool, autoShow);
        QFETCH(int, logouts);
        QFETCH(bool, toast);
        QFETCH(bool, closedNotice);
        // Gives lastMessage() a text that no row uses. Otherwise a notice left by an earlier row,
        // or an empty initial value in the row with the empty message, could pass for one raised
        // by this request.
        QNTemporailyClosedView::temporarilyClosedViewWithMessage(QStringLiteral("(none)")).show();
        SandboxGateway::Behaviour b;
        b.errcode = errcode;
        b.errmsg = errmsg;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), b);
        RequestRoadAnswer result;
        post(QStringLiteral("/test/echo"), result, {}, {}, autoShow);
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(!result.succeeded);
        QCOMPARE(m_logouts.size(), logouts);
        // The notification carries the server's message as its object and the code in userInfo, so
        // listeners can show the reason for the logout.
        if (logouts) {
            QCOMPARE(m_logouts.first().object.toString(), errmsg);
            QCOMPARE(m_logouts.first().userInfo.value("errcode").toString(), errcode);
        }
        QCOMPARE(PZToastPresenter::recentMessages().contains(errmsg), toast);
        QCOMPARE(QNTemporailyClosedView::lastMessage() == errmsg, closedNotice);
    }

    // Whatever the size of a body, the debug log keeps a prefix of it with the whole length;
    // an answer past the engine's limit is a failure the merchant is told about.
    void bodiesAreLoggedInPart_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("300 KiB answer") << qint64(300 * 1024) << true;
        QTest::newRow("17 MiB answer") << qint64(17) * 1024 * 1024 << false;
    }
    void bodiesAreLoggedInPart()
    {
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, succeeds);
        const QByteArray head = "{\"errcode\":\"0\",\"errmsg\":\"ok\",\"data\":\"";
        const QByteArray tail = "\"}";
        SandboxGateway::Behaviour big;
        // The filler makes up the difference after head and tail, so the whole answer is exactly
        // bodyBytes long and still valid JSON.
        big.rawBody = head + QByteArray(bodyBytes - head.size() - tail.size(), 'y') + tail;
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), big);
        QStringList lines;
        // The sink writes into a local list, so it has to be removed before this function ends. It
        // is also removed before the checks, because a failed check returns at once.
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        RequestRoadAnswer result;
        // Parameters far past the prefix too.
        post(QStringLiteral("/test/echo"), result, {{"note", QString(10000, QLatin1Char('n'))}});
        QTRY_VERIFY_WITH_TIMEOUT(result.calls == 1, QNTestRunner::kPatienceMs);
        QNLogging::setSink({});
        QCOMPARE(result.succeeded, succeeds);
        if (!succeeds)
            QVERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("服务返回的数据过大，请稍后重试")));
        QStringList requestLines;
        for (const QString &line : std::as_const(lines)) {
            // Applies to every captured line, not just those about the request. The parameters
            // alone hold 10000 characters, so a line with a whole body could not stay under this
            // limit.
            QVERIFY2(line.toUtf8().size() < 4096, qPrintable(line.left(300)));
            if (line.contains(QStringLiteral("网络请求 -> ")))
                requestLines << line;
        }
        QCOMPARE(requestLines.size(), 2); // the start and the outcome
        // Matches the mark left where a body was cut, which names the length of the whole body in
        // bytes.
        static const QRegularExpression cut(QStringLiteral("…\\((\\d+) bytes\\)"));
        const QRegularExpressionMatch start = cut.match(requestLines.first());
        QVERIFY2(start.hasMatch(), qPrintable(requestLines.first().left(300)));
        // The note is 10000 characters, and the rest of the body comes on top. A count of the kept
        // prefix instead of the whole body would be far below that.
        QVERIFY(start.captured(1).toLongLong() > 10000);
        // The length of the answer is looked for only when the answer was accepted. The oversized
        // one is dropped as a failure, so its outcome line need not hold a body.
        if (succeeds) {
            const QRegularExpressionMatch outcome = cut.match(requestLines.last());
            QVERIFY2(outcome.hasMatch(), qPrintable(requestLines.last().left(300)));
            // Strictly greater, not equal: the text that was cut holds the answer plus what the
            // log puts around it.
            QVERIFY(outcome.captured(1).toLongLong() > bodyBytes);
        }
    }

    void networkLogMasksSecrets()
    {
        signIn();
        // The gateway picks this fixture by the appApiName that the request below sends. The
        // answer repeats the session's own token, so masking is tested on the way in as well as on
        // the way out.
        m_gateway->setFixture(QStringLiteral("A.b.c"), QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"token", "tok-1"}}}});
        RequestRoadAnswer result;
        post(QStringLiteral("/test/echo"), result, {{"password", "p@ss"}}, {{"appApiName", "A.b.c"}});
        QTRY_COMPARE(result.calls, 1);
        const auto records = QNTestNetworkLog::records();
        QCOMPARE(records.size(), 1);
        const auto &r = records.first();
        QCOMPARE(r.apiName, QStringLiteral("A.b.c"));
        QCOMPARE(r.vcName, QStringLiteral("0xpage"));
        QCOMPARE(r.statusCode, 200);
        QVERIFY(r.reqHeader && !r.reqHeader->contains("token") && !r.reqHeader->contains("sign"));
        // The bodies are whole while small, so what was masked is still there as keys.
        QVERIFY(QJsonDocument::fromJson(r.reqData.toUtf8()).isObject());
        QVERIFY(QJsonDocument::fromJson(r.respData.toUtf8()).isObject());
        // The key must still be readable while its value is gone, so the record shows that a
        // password was sent without showing which.
        QVERIFY(r.reqData.contains(QStringLiteral("password")));
        const QString everything = r.reqData + r.respData;
        QVERIFY(!everything.contains(QStringLiteral("p@ss")));
        QVERIFY(!everything.contains(QStringLiteral("tok-1")));
    }

    // Names, addresses and phone numbers of an order's receiver, wherever the request and the
    // answer carry them (fields at any depth, key-value rows, text), reach neither the network log
    // nor the debug log; the order's number and amounts stay for whoever reads them.
    void logsMaskPersonalDataByValue()
    {
        signIn();
        // Puts the same details into different places: named fields, a nested object, rows where
        // the label is itself a value, and running text. A mask that looked only at field names
        // would miss the last two.
        const QJsonObject data{
            {"orderNo", "2026121800000001"},
            {"payAmount", "59.90"},
            {"receiverInfo", QJsonObject{{"receiverName", "张三丰"}, {"receiverMobile", "13800138000"},
                                         {"receiverAddress", "浙江省杭州市西湖区文三路 88 号"}}},
            {"buyer", QJsonObject{{"nickName", "武当小张"}}},
            {"rows", QJsonArray{QJsonObject{{"key", "收货人"}, {"value", "张三丰"}},
                                QJsonObject{{"key", "收货地址"}, {"value", "浙江省杭州市西湖区文三路 88 号"}}}},
            {"trace", "快件交给张师傅（联系电话：13800138000），提货人：武当小张"}};
        m_gateway->setFixture(QStringLiteral("A.b.c"), QJsonObject{{"errcode", "0"}, {"data", data}});
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        RequestRoadAnswer result;
        // The request has the phone number written with spaces, so a search for eleven digits in a
        // row would not find it.
        post(QStringLiteral("/test/echo"), result,
             {{"receiverName", "张三丰"}, {"remark", "收货人：张三丰，联系电话：138 0013 8000"}}, {{"appApiName", "A.b.c"}});
        QTRY_COMPARE(result.calls, 1);
        QNLogging::setSink({});
        const auto records = QNTestNetworkLog::records();
        QCOMPARE(records.size(), 1);
        const QString network = records.first().reqData + records.first().respData;
        const QString debug = lines.join(QLatin1Char('\n'));
        // The loop below only checks that things are absent, and an empty log would pass it. This
        // makes sure there was something to search.
        QVERIFY(!debug.isEmpty());
        for (const QString &logged : {network, debug}) {
            // The short piece "0013" stands in for the spaced number, whose full unspaced form
            // never appears in the request. It would also be found inside the unspaced one.
            for (const char *personal : {"张三丰", "武当小张", "文三路", "13800138000", "0013"})
                QVERIFY2(!logged.contains(QString::fromUtf8(personal)), personal);
        }
        // The order number is sixteen digits long and must not be mistaken for a phone number. The
        // amount and the row label stay as well, so the record is still of use.
        QVERIFY(network.contains(QStringLiteral("2026121800000001")));
        QVERIFY(network.contains(QStringLiteral("59.90")));
        QVERIFY(network.contains(QStringLiteral("收货地址")));
    }

    // A day of requests: every record is kept, oldest to newest, and each stays small whatever
    // its bodies held (a body over the excerpt is kept as its excerpt).
    void networkLogKeepsEveryRecordSmall_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("bodyChars");
        QTest::newRow("small records") << 400 << 20;
        QTest::newRow("large records") << 400 << 30000;
    }

    // Saves straight into the log without a gateway, so 400 records take little time and nothing
    // but the log is under test.
    void networkLogKeepsEveryRecordSmall()
    {
        QFETCH(int, records);
        QFETCH(int, bodyChars);
        const QString filler(bodyChars, QLatin1Char('y'));
        for (int i = 0; i < records; ++i) {
            PZNetworkLog::pz_saveNetworkDataWithUrl(QStringLiteral("https://127.0.0.1/api/%1").arg(i), QStringLiteral("A.b.c"),
                                                    QStringLiteral("page"), 200, true, QStringLiteral("success"),
                                                    QJsonObject{{"n", i}, {"text", filler}},
                                                    QJsonObject{{"errcode", "0"}, {"data", filler}},
                                                    QMap<QString, QString>{{"Content-Type", "application/json"}},
                                                    QMap<QString, QString>{{"Content-Length", "42"}});
        }
        const auto kept = QNTestNetworkLog::records();
        QCOMPARE(kept.size(), records);
        // A QString takes two bytes per character, so the left side is the memory the two bodies
        // use. The limit of 8400 bytes allows 2100 characters for each body: 2048 of prefix and 52
        // for the length mark.
        for (const auto &r : kept)
            QVERIFY2((r.reqData.size() + r.respData.size()) * 2 <= 2 * 2 * 2100, qPrintable(r.url));
        // Together with the size check above, the first and last address show that the oldest
        // record was not dropped and that the order was kept.
        QCOMPARE(kept.first().url, QStringLiteral("https://127.0.0.1/api/0"));
        QCOMPARE(kept.last().url, QStringLiteral("https://127.0.0.1/api/%1").arg(records - 1));
    }

    // The network log keeps at most a 2 KiB prefix of each request and answer body (never
    // half a character), followed by the body's whole length; small bodies stay whole.
    void networkLogKeepsABodyPrefix_data()
    {
        QTest::addColumn<int>("paramChars");
        QTest::addColumn<int>("answerChars");
        QTest::addColumn<QString>("filler");
        QTest::newRow("small bodies") << 100 << 100 << QStringLiteral("y");
        QTest::newRow("large answer") << 100 << 300 * 1024 << QStringLiteral("y");
        QTest::newRow("large parameters") << 20000 << 100 << QStringLiteral("y");
        // Each of these characters takes three bytes in UTF-8, so the parameters reach 15000 bytes
        // and the answer 300000. The limit counts bytes, so the cut may fall inside a character.
        QTest::newRow("both large, three-byte characters") << 5000 << 100000 << QStringLiteral("货");
    }
    void networkLogKeepsABodyPrefix()
    {
        QFETCH(int, paramChars);
        QFETCH(int, answerChars);
        QFETCH(QString, filler);
        const QString answerText = filler.repeated(answerChars);
        const QJsonObject answer{{"errcode", "0"}, {"errmsg", "ok"}, {"data", answerText}};
        SandboxGateway::Behaviour big;
        big.rawBody = QJsonDocument(answer).toJson(QJsonDocument::Compact);
        m_gateway->setBehaviour(QStringLiteral("/test/echo"), big);
        RequestRoadAnswer result;
        post(QStringLiteral("/test/echo"), result, {{"note", filler.repeated(paramChars)}});
        QTRY_VERIFY_WITH_TIMEOUT(result.calls == 1, 20000);
        QVERIFY(result.succeeded);
        const auto records = QNTestNetworkLog::records();
        QCOMPARE(records.size(), 1);
        const QNTestNetworkLog::Record &r = records.first();
        // Anchored at the end of the text: the length mark has to be the last thing in a cut body.
        // The looser pattern in bodiesAreLoggedInPart() searches within a whole log line.
        static const QRegularExpression cut(QStringLiteral("…\\((\\d+) bytes\\)$"));
        // A failed check inside this lambda is recorded as a test failure, but it returns from the
        // lambda only, so the lines after the call still run.
        const auto check = [](const QString &kept, qsizetype bodyBytes, const char *what) {
            const QRegularExpressionMatch length = cut.match(kept);
            // Up to and including 2048 bytes the body stays whole: it has no length mark and still
            // parses as JSON.
            if (bodyBytes <= 2048) {
                QVERIFY2(!length.hasMatch(), what);
                QVERIFY2(QJsonDocument::fromJson(kept.toUtf8()).isObject(), what);
                return;
            }
            QVERIFY2(length.hasMatch(), what);
            QCOMPARE(length.captured(1).toLongLong(), bodyBytes);
            const QByteArray prefix = kept.left(length.capturedStart()).toUtf8();
            // A character that does not fit is dropped whole, which costs at most two bytes, so
            // the prefix has 2046 to 2048. For the three-byte answer, 9 bytes of JSON come first
            // and 2039 remain. That is 679 characters or 2037 bytes, so the prefix ends at 2046.
            QVERIFY2(prefix.size() <= 2048 && prefix.size() > 2048 - 3, what);
            // These three bytes are the UTF-8 form of U+FFFD, which decoding puts in place of a
            // broken sequence.
            QVERIFY2(!prefix.contains("\xEF\xBF\xBD"), what); // no broken character at the cut
        };
        const QString answerCompact = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        check(r.respData, answerCompact.toUtf8().size(), "answer");
        QVERIFY(r.respData.startsWith(answerCompact.left(20)));
        QVERIFY(r.reqData.contains(QStringLiteral("\"note\"")));
        const qsizetype noteBytes = filler.repeated(paramChars).toUtf8().size();
        // The request's exact length is not worked out here, because the engine adds fields of its
        // own. For a small note, 0 only selects the branch for whole bodies. For a large one, the
        // cut mark and an upper limit are checked, with 64 bytes allowed for the mark.
        if (noteBytes <= 1024)
            check(r.reqData, 0, "parameters");
        else
            QVERIFY(cut.match(r.reqData).hasMatch() && r.reqData.toUtf8().size() < 2048 + 64);
    }

    // --- token refresh -------------------------------------------------------------------

    void refreshDecision_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("due");
        // Of 7200 s, 6600 have passed and exactly 600 are left. That is not less than the margin,
        // so no refresh is due yet. One millisecond later it is.
        QTest::newRow("exactly 600 s left") << qint64(6600000) << 600.0 << false;
        QTest::newRow("599.999 s left") << qint64(6600001) << 600.0 << true;
        // The four rows fit a remaining time cut to whole seconds toward zero and then compared
        // with "less than". Half a second past expiry gives 0, which is not below a margin of 0. A
        // full second past gives -1, which is. At 599.999 s the value is 599, already below 600.
        QTest::newRow("margin 0, half a second past expiry") << qint64(7200500) << 0.0 << false;
        QTest::newRow("margin 0, a second past expiry") << qint64(7201000) << 0.0 << true;
    }
    void refreshDecision()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(double, margin);
        QFETCH(bool, due);
        const qint64 issued = 1700000000000;
        auto &session = QNNetworkGlobal::sharedInstance();
        session.setWid("9", "tok", "salt", "r", 7200, double(issued));
        session.setRefreshTokenBusiness("manageapp", "/manage/token/refreshSecurity", margin);
        QNClock::setFixed(issued + elapsedMs);
        QCOMPARE(session.isExecuteRefreshToken(), due);
        // The clock still stands at the row's time, so in the rows that were due it is the missing
        // token alone that turns the answer to no.
        session.removeNetworkGlobalUserInfo();
        QVERIFY(!session.isExecuteRefreshToken()); // no token: never due
    }

    void refreshRenewsTheSessionAndResends()
    {
        signIn(QNClock::nowMs() - 7100 * 1000); // 100 s left: due
        RequestRoadAnswer a, b;
        // Both are posted while the refresh is due. They have to share one refresh, wait for it
        // and then go out, each answered once.
        post(QStringLiteral("/test/echo"), a, {{"n", 1}});
        post(QStringLiteral("/test/echo"), b, {{"n", 2}});
        QTRY_COMPARE(a.calls + b.calls, 2);
        QVERIFY(a.succeeded && b.succeeded);

        // The gateway changes its own session when it grants a refresh, so this is the copy the
        // app has to match in token, salt, refresh token and key.
        const auto gw = m_gateway->session();
        auto &session = QNNetworkGlobal::sharedInstance();
        QCOMPARE(session.token(), gw.token);
        QCOMPARE(session.signSalt(), gw.signSalt);
        QCOMPARE(session.refreshToken(), gw.refreshToken);
        QVERIFY(session.token() != QStringLiteral("tok-1"));
        QCOMPARE(PZNetworkTool::getAESKey().value_or(QString()), gw.aesKey);
        // The new expiry must have been stored along with the new token. With the old one still in
        // place, the next request would start another refresh.
        QVERIFY(!session.isExecuteRefreshToken());

        const auto received = m_gateway->received();
        // One refresh plus the two waiting requests. Two refreshes would make four, and sending
        // the requests ahead of the refresh would add more.
        QCOMPARE(received.size(), 3);
        QCOMPARE(received.at(0).path, QStringLiteral("/manage/token/refreshSecurity"));
        QVERIFY(received.at(1).signValid && received.at(2).signValid); // resent with the new credentials
        QCOMPARE(received.at(1).headers.value("token"), gw.token);
        QVERIFY(m_logouts.isEmpty());
    }

    void refusedRefreshEndsTheSession()
    {
        signIn(QNClock::nowMs() - 7100 * 1000);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("1010920200006");
        refuse.errmsg = QStringLiteral("登录凭证失效");
        // The refusal is set on the refresh address only, so the two requests fail because of the
        // refresh and not through an answer of their own.
        m_gateway->setBehaviour(QStringLiteral("/manage/token/refreshSecurity"), refuse);
        RequestRoadAnswer a, b;
        post(QStringLiteral("/test/echo"), a);
        post(QStringLiteral("/test/echo"), b);
        QTRY_COMPARE(a.calls + b.calls, 2);
        // Leaves time for a late second callback to arrive. The sum of 2 above could also be one
        // request answered twice, so each count is then checked alone.
        QTest::qWait(30);
        QCOMPARE(a.calls, 1);
        QCOMPARE(b.calls, 1);
        QVERIFY(!a.succeeded && !b.succeeded);
        // One notice from the session-ending code, one from the refresh itself.
        QCOMPARE(m_logouts.size(), 2);
        QCOMPARE(m_logouts.last().object.toString(), QStringLiteral("登录凭证失效，请重新登录!"));
        QVERIFY(QNNetworkGlobal::sharedInstance().token().isEmpty());
        // A flag left set would make later requests wait for a refresh that has already ended.
        QVERIFY(!PZNetworkServiceManager::sharedManager().isRefreshRunning());
    }

    void refreshTransportFailureKeepsTheSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offline");
        QTest::newRow("HTTP 502") << 502 << false;
        // The status of 0 plays no part in this row: the reachability override below makes the app
        // see no network.
        QTest::newRow("no network") << 0 << true;
    }
    void refreshTransportFailureKeepsTheSession()
    {
        QFETCH(int, status);
        QFETCH(bool, offline);
        signIn(QNClock::nowMs() - 7100 * 1000);
        SandboxGateway::Behaviour b;
        b.httpStatus = status;
        m_gateway->setBehaviour(QStringLiteral("/manage/token/refreshSecurity"), b);
        if (offline)
            platform::Reachability::instance().setOverride(0);
        RequestRoadAnswer a;
        post(QStringLiteral("/test/echo"), a);
        QTRY_COMPARE(a.calls, 1);
        // Taken back before the checks that follow, because a failed one returns at once and would
        // leave later tests offline.
        platform::Reachability::instance().clearOverride();
        QVERIFY(!a.succeeded);
        QVERIFY(m_logouts.isEmpty());
        // A transport failure says nothing about whether the credentials are valid. Token and key
        // stay, so a later request can try the refresh again, and the user is told about the
        // failure instead of being signed out.
        QCOMPARE(QNNetworkGlobal::sharedInstance().token(), QStringLiteral("tok-1"));
        QCOMPARE(PZNetworkTool::getAESKey().value_or(QString()), kClientKey);
        QVERIFY(!PZToastPresenter::recentMessages().isEmpty());
        QVERIFY(!PZNetworkServiceManager::sharedManager().isRefreshRunning());
    }

    void undecryptableRefreshWritesNothing()
    {
        signIn(QNClock::nowMs() - 7100 * 1000);
        // Encrypted under a key that neither the app nor the gateway's session uses, so the value
        // looks like a real field but cannot be read with the session's key.
        const QString bogus = SandboxGateway::aesEncrypt("x", "AnotherKey000000");
        SandboxGateway::Behaviour b;
        // The envelope reports success and has a value for each field, so it can only be the
        // failed decryption that stops the refresh.
        b.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"},
                                              {"data", QJsonObject{{"token", bogus}, {"signSalt", bogus},
                                                                   {"refreshToken", bogus}, {"encryptKey", bogus},
                                                                   {"expiresIn", 7200}, {"timestamp", 1}}}})
                        .toJson(QJsonDocument::Compact);
        m_gateway->setBehaviour(QStringLiteral("/manage/token/refreshSecurity"), b);
        RequestRoadAnswer a;
        post(QStringLiteral("/test/echo"), a);
        QTRY_COMPARE(a.calls, 1);
        QVERIFY(!a.succeeded);
        // The old credentials must be untouched. Storing some of the fields would leave a token,
        // salt and key that do not belong together.
        QCOMPARE(QNNetworkGlobal::sharedInstance().token(), QStringLiteral("tok-1"));
        QCOMPARE(PZNetworkTool::getAESKey().value_or(QString()), kClientKey);
        // The waiting request fails without being sent: with no new session to sign it, it never
        // reaches the gateway.
        QCOMPARE(m_gateway->count(QStringLiteral("/test/echo")), 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class.
QN_TEST_GUILESS_MAIN(tst_QNRequestRoad)
#include "tst_QNRequestRoad.moc"
