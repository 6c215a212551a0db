/*
 * Starts a real SandboxGateway on the loopback interface, sends HTTP requests to it and compares
 * the answers, and what the gateway recorded, with fixed values. Most tests share one gateway and
 * one network manager. init() puts the shared gateway's behaviours, fixtures, records and session
 * back before each test row, so a test may change them freely. A request usually goes through
 * sendSigned(), which signs the body and passes it to send(); that waits for the answer and
 * returns a plain Reply. Tests that stop a gateway, park its requests or need another fixture
 * folder start one of their own. The cipher and marker tests call static functions and need no
 * request.
 */
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxPushQueue.h"
#include "SandboxOpsTask.h"
#include "SandboxChangingRoutes.h"

#include "QNBuildSettings.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// Makes Behaviour known to Qt's meta-type system, so that appliesBehaviour_data() can use it as a
// column type. The macro specialises a template in the global namespace, which is why it stands
// before the anonymous namespace.
Q_DECLARE_METATYPE(SandboxGateway::Behaviour)

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// These values make up the session that init() installs. The refresh tests also use them as the
// old values: a rotated session must differ from them, a refused refresh must leave them as they
// are.
const QString Token = QStringLiteral("tok-7f3a");
const QString Salt = QStringLiteral("salt-91c2");
const QString Refresh = QStringLiteral("rf-0001");
// Sixteen ASCII characters, exactly one AES-128 key, so neither cutting nor filling of the key
// plays a part where it is used.
const QString Key = QStringLiteral("K1234567890ABCDE");
const QString WorkbenchPath = QStringLiteral("/manage/user/getWorkbenchAuthKey");
const QString ProductApi = QStringLiteral("QNMerchantCenter.common.getIdsOfProductByKey");

// Signed with Token and Salt; the sign values were computed with md5sum in a shell.
const QByteArray SignedBody = R"({"timestamp":"1700000000000","param":{"goodsId":"42"}})";
const QString SignedBodySign = QStringLiteral("de484cd5070adba8263a8624f7ba6dfe");
// Here the timestamp is a JSON number and stands after "param". The sign is made with its decimal
// digits as text, so 1700000000123 counts as "1700000000123".
const QByteArray NumericTimestampBody = R"({"param":{},"timestamp":1700000000123})";
const QString NumericTimestampSign = QStringLiteral("0ef676c3a103ed5cc61b61cad55c9eaf");

// Must equal what the default fixtures answer for WorkbenchPath: no test installs it, so a change
// to that fixture has to be repeated here.
const QJsonObject WorkbenchAnswer{{"errcode", "0"},
                                  {"errmsg", "success"},
                                  {"data", QJsonObject{{"keys", "App#work;zoDud#work.recharge"}}}};
// This envelope uses "code" with a number and "msg", not "errcode" and "errmsg". Reply::errcode()
// therefore gives an empty text for it, which behavioursChosenByTheBody() relies on.
const QJsonObject ProductAnswer{{"code", 0},
                                {"msg", "success"},
                                {"data", QJsonObject{{"productId", "1001"}, {"productInstanceId", "2001"}}}};

// Builds a fresh copy on each call, so a session changed or rotated by one test can't leak into
// the next through init().
SandboxGateway::Session startSession()
{
    SandboxGateway::Session session;
    session.wid = QStringLiteral("w-100");
    session.token = Token;
    session.signSalt = Salt;
    session.refreshToken = Refresh;
    session.aesKey = Key;
    return session;
}

// Marks a failed decryption so that it never equals a decrypted (possibly empty) text.
QString orFailed(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("<decryption failed>"));
}

// QJsonObject keeps its keys sorted, so the bytes depend on the content and not on the order
// written here. Signs are computed over these bytes and several tests compare bodies byte by byte,
// for example "code", then "data", then "msg".
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The outcome of one request, copied out of the network object. A status of 0 means that no HTTP
// status line was received. The JSON accessors parse the body again on each call and turn a body
// that is no JSON object into an empty object instead of failing.
struct Reply
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // Gives an empty text when the key is missing or its value is a number, so a comparison with
    // "0" holds just for the text "0".
    QString errcode() const { return json().value("errcode").toString(); }
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. init() runs before each row, initTestCase() and
// cleanupTestCase() once around the whole run. A new test has to be listed among the slots to be
// run.
class tst_SandboxGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refusesPortInUse();

    void answersFixtures_data();
    void answersFixtures();
    void runtimeFixtureOverridesFile();
    void sessionParamNamesTheSignedInUser_data();
    void sessionParamNamesTheSignedInUser();
    void scriptedCreationTaskAnswersInTurn();
    void answersNotFound_data();
    void answersNotFound();
    void refusesPathsLeavingFixtures_data();
    void refusesPathsLeavingFixtures();
    void openRoutesComeFromFixturesDir();

    void substitutesMarkers_data();
    void substitutesMarkers();
    void fixtureDeadlinesCountFromTheMarkerClock();
    void noFixtureDeadlineEndsOnAWholeDay();
    void signMatchesIndependentValue();
    void checksSignature_data();
    void checksSignature();

    void appliesBehaviour_data();
    void appliesBehaviour();
    void appliesTransportFaults();
    void behaviourAppliesTimesThenDrops();
    void behavioursChosenByTheBody();
    void delayHoldsOnlyItsRoute();
    void stopCutsDelayShort();
    void holdWaitsUntilLetGo_data();
    void holdWaitsUntilLetGo();

    void moreHeldConnectionsThanWorkersStillAnswer();
    void everyLoadMadeBad_data();
    void everyLoadMadeBad();
    void everyLoadSparse();

    void refreshRotatesSession();
    void refreshChecksSignatureAgainstOldSession();
    void refusesBadRefresh_data();
    void refusesBadRefresh();
    void refreshFailureInjected();

    void echoReturnsBodyAndHeaders();
    void pushQueueHoldsUntilAcknowledged();

    void sdkAuthorisation_data();
    void sdkAuthorisation();
    void sdkRoutesWantTheIssuedTokenAndSign();
    void fileRoutesStayInTheirFolders_data();
    void fileRoutesStayInTheirFolders();

    void aesMatchesReferenceCipher_data();
    void aesMatchesReferenceCipher();
    void aesRoundTrip_data();
    void aesRoundTrip();
    void aesDecryptRejects_data();
    void aesDecryptRejects();

private:
    // An empty base means the shared gateway; tests with a gateway of their own pass its baseUrl()
    // instead.
    Reply send(const QString &path, const QByteArray &body, const Headers &headers = {},
               const QString &base = {}, const QByteArray &verb = "POST");
    QNetworkReply *sendAsync(const QString &path, const QByteArray &body, const Headers &headers = {});
    // The defaults are the starting session's values. After a refresh the caller has to pass the
    // new token and salt, or the request is refused.
    Reply sendSigned(const QString &path, const QByteArray &body, const QString &token = Token,
                     const QString &salt = Salt);
    static QByteArray refreshBody(const QString &cipher, const QString &timestamp);
    static Reply rawGet(quint16 port, const QByteArray &target);
    Reply authorise(const QString &key, const QString &secret, bool sendSecret = false);

    // Runs from initTestCase() to cleanupTestCase(). init() makes no call for the SDK session, the
    // push queue or the every-load mode, so tests touching those read a starting value first or
    // undo their change themselves.
    SandboxGateway m_gateway;
    QNetworkAccessManager *m_network = nullptr;
};

// Returns while the request is still under way, so that a test can have several in flight and
// watch their order. The caller has to call deleteLater() on the reply.
QNetworkReply *tst_SandboxGateway::sendAsync(const QString &path, const QByteArray &body, const Headers &headers)
{
    QNetworkRequest request(QUrl(m_gateway.baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return m_network->post(request, body);
}

// Turns an asynchronous request into a blocking call: the spy's wait runs the event loop until the
// reply finishes or the patience limit passes. Errors don't fail the test here; they come back in
// the Reply, because many tests expect them.
Reply tst_SandboxGateway::send(const QString &path, const QByteArray &body, const Headers &headers,
                               const QString &base, const QByteArray &verb)
{
    QNetworkRequest request(QUrl((base.isEmpty() ? m_gateway.baseUrl() : base) + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // sendCustomRequest() takes the verb as data, so one path serves both POST and the GET of the
    // poll and echo tests.
    QNetworkReply *reply = m_network->sendCustomRequest(request, verb, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // finished() is emitted once. For a reply that is finished already the wait would see no
    // signal and run to its full limit.
    if (!reply->isFinished())
        finished.wait(QNTestRunner::kPatienceMs);
    Reply result;
    // Without an HTTP answer the attribute is an invalid QVariant, and toInt() makes 0 of it.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    // Read for error statuses too: the body of a 404 or 500 carries the errcode that the tests
    // compare.
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}

// Takes the timestamp out of the body itself, so sign and body can't disagree by accident. The
// sign is computed over the same bytes that send() posts; parsing and writing the body again in
// between would make it invalid.
Reply tst_SandboxGateway::sendSigned(const QString &path, const QByteArray &body, const QString &token,
                                     const QString &salt)
{
    const QJsonValue stamp = QJsonDocument::fromJson(body).object().value("timestamp");
    // A text is used as it is, a number is written out in digits. toString() on a JSON number
    // would give an empty text, and toInteger() keeps all 64 bits, so 1700000000123 stays exact. A
    // body without a timestamp is signed with "0".
    const QString timestamp = stamp.isString() ? stamp.toString() : QString::number(stamp.toInteger());
    const QString sign = SandboxGateway::expectedSign(body, token, timestamp, salt);
    return send(path, body, {{"token", token.toUtf8()}, {"sign", sign.toUtf8()}});
}

// Writes the timestamp both beside "param" and inside it. The cipher text comes ready from the
// caller, so that a test can encrypt with another key, another token or another timestamp than the
// one sent openly.
QByteArray tst_SandboxGateway::refreshBody(const QString &cipher, const QString &timestamp)
{
    return compact({{"timestamp", timestamp},
                    {"param", QJsonObject{{"refreshToken", cipher}, {"timestamp", timestamp}}}});
}

// Sends the request target byte for byte; a client library would normalise dot segments away.
Reply tst_SandboxGateway::rawGet(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // Each wait is limited to five seconds. On failure the caller gets a Reply with status 0,
    // which no expected status equals.
    if (!socket.waitForConnected(5000))
        return {};
    // Signed (empty body, no timestamp) so that routes needing a session reach the fixture lookup.
    const QByteArray sign = SandboxGateway::expectedSign({}, Token, {}, Salt).toLatin1();
    // "Connection: close" asks the server to end the connection after its answer, and the read
    // loop below depends on that end.
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\ntoken: "
                 + Token.toLatin1() + "\r\nsign: " + sign + "\r\n\r\n");
    QByteArray raw;
    // Runs until the server closes or nothing arrives for five seconds. One read is not enough,
    // since headers and body may come in separate packets.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        raw += socket.readAll();
    // Picks up bytes that arrived together with the close, after which the loop condition is
    // false.
    raw += socket.readAll();
    Reply reply;
    // "HTTP/1.1 404 Not Found" splits into "HTTP/1.1", "404", "Not" and "Found", so the status is
    // element 1. An empty answer gives one element and the status stays 0.
    const QList<QByteArray> statusLine = raw.left(raw.indexOf("\r\n")).split(' ');
    if (statusLine.size() > 1)
        reply.status = statusLine.at(1).toInt();
    // The first empty line ends the headers; the 4 added below skips its two CRLF pairs. The body
    // is kept as it came over the wire, with no transfer decoding.
    const qsizetype bodyStart = raw.indexOf("\r\n\r\n");
    if (bodyStart >= 0)
        reply.body = raw.mid(bodyStart + 4);
    return reply;
}

void tst_SandboxGateway::initTestCase()
{
    m_network = new QNetworkAccessManager(this);
    m_network->setProxy(QNetworkProxy::NoProxy);
    // When a check fails in initTestCase(), Qt Test runs none of the test functions, so a gateway
    // that couldn't start gives one clear failure instead of dozens of timeouts.
    QVERIFY(m_gateway.start());
    QVERIFY(m_gateway.port() != 0);
    QCOMPARE(m_gateway.baseUrl(), QStringLiteral("http://127.0.0.1:%1").arg(m_gateway.port()));
}

// Several tests compare received().size() with 1 or count() with a small number, and some leave a
// rotated session, a fixture or a behaviour behind. Without these four calls the outcome of a row
// would depend on the rows before it.
void tst_SandboxGateway::init()
{
    m_gateway.clearBehaviours();
    m_gateway.clearFixtures();
    m_gateway.clearReceived();
    m_gateway.setSession(startSession());
}

// Stops the shared server once every test has run; a port of 0 is how a stopped gateway shows that
// it no longer listens.
void tst_SandboxGateway::cleanupTestCase()
{
    m_gateway.stop();
    QCOMPARE(m_gateway.port(), quint16(0));
}

// A second gateway asks for the port that the shared one holds. It must report failure and keep
// port 0, and the failed attempt must not disturb the first gateway, which the last request
// proves.
void tst_SandboxGateway::refusesPortInUse()
{
    SandboxGateway second;
    QVERIFY(!second.start(m_gateway.port()));
    QCOMPARE(second.port(), quint16(0));
    QCOMPARE(send(SandboxGateway::EchoPath, "{}").status, 200);
}

// "routeKey" is the name under which the gateway counts and records a request: the path, or the
// "appApiName" of the body when there is one.
void tst_SandboxGateway::answersFixtures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("routeKey");
    QTest::addColumn<QJsonObject>("answer");

    QTest::newRow("by path") << WorkbenchPath << SignedBody << WorkbenchPath << WorkbenchAnswer;
    // The same fixture answers with and without the slash, but the request is recorded under the
    // path as sent, slash included.
    QTest::newRow("path with trailing slash") << WorkbenchPath + "/" << SignedBody << WorkbenchPath + "/"
                                              << WorkbenchAnswer;
    const QByteArray apiBody = compact({{"appApiName", ProductApi}, {"timestamp", "1700000000000"}});
    QTest::newRow("by appApiName") << QStringLiteral("/gateway") << apiBody << ProductApi << ProductAnswer;
    // The path alone would give WorkbenchAnswer. The name in the body decides, so both the answer
    // and the recorded key are those of ProductApi.
    QTest::newRow("appApiName wins over path") << WorkbenchPath << apiBody << ProductApi << ProductAnswer;
}

void tst_SandboxGateway::answersFixtures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, routeKey);
    QFETCH(QJsonObject, answer);

    const Reply reply = sendSigned(path, body);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json(), answer);
    // Counted by route key, not by path: for the "/gateway" row the key is the API's name.
    QCOMPARE(m_gateway.count(routeKey), 1);
    const QList<SandboxGateway::Received> received = m_gateway.received();
    // Exactly one record for one request. This relies on init() having emptied the list.
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().routeKey, routeKey);
    QCOMPARE(received.first().path, path);
    QCOMPARE(received.first().method, QStringLiteral("POST"));
    QCOMPARE(received.first().body, body);
}

void tst_SandboxGateway::runtimeFixtureOverridesFile()
{
    const QJsonObject replaced{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonArray{"Other#code"}}};
    m_gateway.setFixture(WorkbenchPath, replaced);
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).json(), replaced);

    // Removes just what setFixture() put in, so the same request is answered from the fixture file
    // again, not with a 404.
    m_gateway.clearFixtures();
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).json(), WorkbenchAnswer);
}

// A guide's figures go only to that guide's session: a request naming another user, or none,
// is refused.
void tst_SandboxGateway::sessionParamNamesTheSignedInUser_data()
{
    QTest::addColumn<QJsonValue>("guiderWid");
    QTest::addColumn<QString>("errcode");
    QTest::newRow("own id as number") << QJsonValue(20001) << "0";
    QTest::newRow("own id as text") << QJsonValue("20001") << "0";
    QTest::newRow("another guide") << QJsonValue(20002) << "403";
    // Undefined marks the row in which the parameter isn't sent at all; the test checks for it
    // before filling "param".
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "403";
}

void tst_SandboxGateway::sessionParamNamesTheSignedInUser()
{
    QFETCH(QJsonValue, guiderWid);
    QFETCH(QString, errcode);
    SandboxGateway::Session session = m_gateway.session();
    // The session's id is a text, yet both the number 20001 and the text "20001" have to match it.
    // init() brings the usual id back for the next row.
    session.wid = QStringLiteral("20001");
    m_gateway.setSession(session);
    QJsonObject param;
    if (!guiderWid.isUndefined())
        param.insert("guiderWid", guiderWid);
    const QByteArray body = compact({{"appApiName", "VAVIrezorir.workbench.queryHotSaleGoodsList"},
                                     {"timestamp", "1700000000000"}, {"param", param}});
    const QJsonObject answer = sendSigned(QStringLiteral("/gateway"), body).json();
    QCOMPARE(answer.value("errcode").toString(), errcode);
    // Checks the content as well as the code: a refused request must not carry the list beside its
    // error.
    QCOMPARE(answer.value("data").toObject().value("goodsList").isArray(), errcode == QLatin1String("0"));
}

// Each status question takes the next scripted status over the fixture's store record; with
// the script used up the fixture answers as it is, and clearFixtures() forgets the script.
void tst_SandboxGateway::scriptedCreationTaskAnswersInTurn()
{
    const QString path = QString::fromLatin1(SandboxGateway::OpsStatusPath);
    const QByteArray body = R"({"timestamp":"1700000000000","param":{"taskId":"T-1"}})";
    // Each call sends a real request and so uses up one scripted status. That is why the first
    // check takes status and pid from a single call.
    auto status = [&] {
        const QJsonObject data = sendSigned(path, body).json().value("data").toObject();
        return qMakePair(data.value("status").toString(), data.value("pid").toString());
    };
    // Three entries: two calls give "2" and leave one, the third gives "3", and the fourth finds
    // the script empty. The pid 30002 comes from the fixture, which shows that a scripted answer
    // replaces the status alone.
    m_gateway.service<SandboxOpsTask>().script({"2", "2", "3"});
    QCOMPARE(status(), qMakePair(QStringLiteral("2"), QStringLiteral("30002")));
    QCOMPARE(status().first, QStringLiteral("2"));
    QCOMPARE(m_gateway.service<SandboxOpsTask>().statusesLeft(), 1);
    QCOMPARE(status().first, QStringLiteral("3"));
    QCOMPARE(status().first, QStringLiteral("1")); // the fixture's own status
    // Scripts one more status but never asks for it, so the zero below can come from
    // clearFixtures() alone. init() calls that too, hence no script survives into another test.
    m_gateway.service<SandboxOpsTask>().script({"2"});
    m_gateway.clearFixtures();
    QCOMPARE(m_gateway.service<SandboxOpsTask>().statusesLeft(), 0);
    QCOMPARE(status().first, QStringLiteral("1"));
}

void tst_SandboxGateway::answersNotFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("unknown path") << QStringLiteral("/no/such/route") << SignedBody;
    QTest::newRow("unknown api") << QStringLiteral("/gateway")
                                 << compact({{"appApiName", "QN.no.such.api"}, {"timestamp", "1"}});
    // "/manage/user" is the folder in which the workbench fixture lies. A folder is not an answer,
    // so it has to be refused like an unknown name.
    QTest::newRow("fixture folder itself") << QStringLiteral("/manage/user") << SignedBody;
}

// The requests are signed, since an unsigned one on a session route would be told to sign in and
// never reach the fixture lookup.
void tst_SandboxGateway::answersNotFound()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);

    const Reply reply = sendSigned(path, body);
    QCOMPARE(reply.status, 404);
    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE(reply.json(), (QJsonObject{{"errcode", "404"}, {"errmsg", "no fixture"}}));
}

// "secret" is a text from the file that the target points at; finding it in the answer would mean
// that the path had left the fixture folder.
void tst_SandboxGateway::refusesPathsLeavingFixtures_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("secret");

    // Each target would reach an existing JSON object file if taken literally.
    const QByteArray product = "\"productId\"";
    QTest::newRow("dot-dot") << QByteArray("/../api/") + ProductApi.toUtf8() << product;
    // %2E is an encoded dot. The row shows that the check also holds for segments that become ".."
    // after decoding.
    QTest::newRow("encoded dot-dot") << QByteArray("/%2E%2E/api/") + ProductApi.toUtf8() << product;
    QTest::newRow("dot-dot inside") << QByteArray("/manage/../../api/") + ProductApi.toUtf8() << product;
    // Just a placeholder: the temporary folder's name is known at run time, so the test itself
    // builds the target for this row.
    QTest::newRow("absolute") << QByteArray("/") << QByteArray("outside-secret");
}

void tst_SandboxGateway::refusesPathsLeavingFixtures()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, secret);

    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    if (target == "/") {
        QFile file(outside.filePath("secret.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"errcode":"0","data":"outside-secret"})");
        file.close();
        // The path is absolute already, so the target starts with two slashes, as in
        // "//tmp/x/secret". The suffix ".json" is left off, as in the other targets, because the
        // lookup works with names without it.
        target = "/" + outside.path().toUtf8() + "/secret";
    }

    const Reply reply = rawGet(m_gateway.port(), target);
    // The target arrived as sent, so the refusal is the gateway's own.
    QCOMPARE(m_gateway.received().last().path, QUrl::fromPercentEncoding(target));
    // A valid sign rules out that the request was turned away for its session; the 404 below is
    // then about the path.
    QVERIFY(m_gateway.received().last().signValid);
    QCOMPARE(reply.status, 404);
    QVERIFY(!reply.body.contains(secret));
    QCOMPARE(reply.json().value("errcode").toString(), QStringLiteral("404"));
}

// Builds a small fixture folder with two like answers, one of them named in _open_routes.json. A
// request without token and sign gets the listed one and is told to sign in for the other.
void tst_SandboxGateway::openRoutesComeFromFixturesDir()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("api"));
    // The file is flushed and closed when the lambda returns, so its content is on disk before the
    // gateway below is created. A check failing in here ends the lambda and marks the test failed.
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write("_open_routes.json", R"(["Open.api.ping"])");
    write("api/Open.api.ping.json", R"({"errcode":"0","errmsg":"pong"})");
    // Same content as the open answer, so the different outcome can come from the list alone.
    write("api/Closed.api.ping.json", R"({"errcode":"0","errmsg":"pong"})");

    SandboxGateway other(dir.path());
    QCOMPARE(other.fixturesDir(), dir.path());
    QVERIFY(other.start());

    const Reply open = send("/gateway", compact({{"appApiName", "Open.api.ping"}}), {}, other.baseUrl());
    QCOMPARE(open.json().value("errmsg").toString(), QStringLiteral("pong"));
    const Reply closed = send("/gateway", compact({{"appApiName", "Closed.api.ping"}}), {}, other.baseUrl());
    QCOMPARE(closed.errcode(), QStringLiteral("1010920200005"));
    QCOMPARE(closed.json().value("errmsg").toString(), QStringLiteral("请先登录"));
}

// Each row gives a text with markers and the text expected after substitution at one fixed
// instant. An offset has a sign, a number and a unit (d, h, m or s); a part after "|" chooses the
// output form, and without one the result is in milliseconds.
void tst_SandboxGateway::substitutesMarkers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // 2026-12-18 09:30:00 UTC is 1797586200 seconds after the epoch.
    QTest::newRow("now") << QByteArray(R"({"t": {{NOW}}})") << QByteArray(R"({"t": 1797586200000})");
    // Three days are 259,200 seconds: 1797586200 + 259200 = 1797845400, written with three more
    // zeros as milliseconds.
    QTest::newRow("days ahead") << QByteArray("{{NOW+3d}}") << QByteArray("1797845400000");
    QTest::newRow("hours back") << QByteArray("{{NOW-2h}}") << QByteArray("1797579000000");
    QTest::newRow("minutes, seconds") << QByteArray("{{NOW+5m}} {{NOW+7s}}")
                                      << QByteArray("1797586500000 1797586207000");
    // The form "s" gives whole seconds: 1797586200 + 86400 = 1797672600.
    QTest::newRow("epoch seconds") << QByteArray("{{NOW+1d|s}}") << QByteArray("1797672600");
    QTest::newRow("text") << QByteArray(R"("{{NOW-1d|yyyy-MM-dd HH:mm:ss}}")")
                          << QByteArray(R"("2026-12-17 09:30:00")");
    QTest::newRow("address and date") << QByteArray(R"({"p": "{{GATEWAY}}/download/a.png", "t": "{{NOW}}"})")
                                      << QByteArray(R"({"p": "http://127.0.0.1:18080/download/a.png", "t": "1797586200000"})");
    // An unknown unit and a longer word starting with NOW must pass through unchanged, as must
    // text that isn't ASCII.
    QTest::newRow("not a token") << QByteArray("{{NOW+3x}} {{NOWHERE}} 剩") << QByteArray("{{NOW+3x}} {{NOWHERE}} 剩");
}

void tst_SandboxGateway::substitutesMarkers()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // Given in UTC, so that the row with a written date doesn't depend on the machine's time zone.
    const QDateTime now(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);
    // A static call with a port of its own choosing: no server has to listen on 18080 for the
    // address marker to be filled in.
    QCOMPARE(SandboxGateway::substituteMarkers(text, 18080, now), expected);
}

// A fixture file's deadlines lie where a test whose app clock is fixed expects them, and near
// the real time otherwise: the guide's task ending in 50 hours, the one ended an hour ago.
void tst_SandboxGateway::fixtureDeadlinesCountFromTheMarkerClock()
{
    const QByteArray body = compact({{"appApiName", "OSGuide.task.getWorkbenchCyclicQuestList"}, {"timestamp", "1"}});
    // Asks over HTTP each time, since the markers get their values when the fixture is answered.
    // The two calls below can therefore give different times for the same file.
    const auto deadlines = [&] {
        const QJsonArray tasks = sendSigned(QStringLiteral("/gateway"), body).json().value("data").toObject()
                                     .value("cyclicQuestList").toArray();
        QList<qint64> ends;
        for (const QJsonValue &task : tasks)
            ends << task.toObject().value("endTime").toInteger();
        return ends;
    };
    const qint64 fixed = 1798000000000;
    m_gateway.markerClock().setNow(fixed);
    const QList<qint64> atFixed = deadlines();
    // Reset before any comparison: a failing QCOMPARE leaves the function at once, and the fixed
    // clock would then stay set for later tests.
    m_gateway.markerClock().reset();
    // 50 hours are 180,000,000 ms, so the first task ends at 1798180000000. value() gives 0 for a
    // missing entry, which fails the comparison instead of reading past the list.
    QCOMPARE(atFixed.value(0), fixed + 50 * 3600 * 1000LL);
    QCOMPARE(atFixed.value(2), fixed - 3600 * 1000LL);
    QCOMPARE(atFixed.value(3), fixed / 1000 + 86399); // written in seconds
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QList<qint64> real = deadlines();
    // The gateway reads its clock somewhere between the two readings taken here, so the deadline
    // is checked against a range and not one exact value.
    QVERIFY(real.value(0) >= before + 50 * 3600 * 1000LL);
    QVERIFY(real.value(0) <= QDateTime::currentMSecsSinceEpoch() + 50 * 3600 * 1000LL);
}

// A deadline a whole number of days ahead reads one day less or not, by which side of the
// answer's instant the app's clock lies: "剩2天" on one picture, "剩3天" on the next. The fixtures'
// days to go are never whole, so every count reads the same.
void tst_SandboxGateway::noFixtureDeadlineEndsOnAWholeDay()
{
    // Matches a deadline key whose marker counts in days, such as "endTime": "{{NOW+3d}}", with or
    // without quotes around the marker; "{{NOW+50h}}" passes. The raw string needs its own
    // delimiter because the pattern contains a parenthesis followed by a quote, which would end a
    // plain one.
    static const QRegularExpression wholeDays(QStringLiteral(R"re("(?:endTime|deadline|expireTime)"\s*:\s*"?\{\{NOW\+\d+d)re"));
    // Reads the files as they lie on disk, in every subfolder, before any marker is replaced. A
    // new fixture is thus covered without being listed here.
    QDirIterator files(SandboxGateway::defaultFixturesDir(), {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        ++read;
        QVERIFY2(!wholeDays.match(text).hasMatch(), qPrintable(file.fileName()));
    }
    // Without this a wrong or empty folder would pass the test with nothing looked at.
    QVERIFY(read > 0);
}

// sendSigned() gets its signs from expectedSign() as well, so a wrong rule there could agree with
// itself. The two values worked out elsewhere pin down the rule for a text timestamp and for a
// numeric one.
void tst_SandboxGateway::signMatchesIndependentValue()
{
    QCOMPARE(SandboxGateway::expectedSign(SignedBody, Token, "1700000000000", Salt), SignedBodySign);
    QCOMPARE(SandboxGateway::expectedSign(NumericTimestampBody, Token, "1700000000123", Salt),
             NumericTimestampSign);
}

// The rows also fix the order of the checks: the token is judged before the sign, and both before
// the fixture lookup. A 404 in this table therefore means that the request passed the session
// check.
void tst_SandboxGateway::checksSignature_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("token"); // empty: no token header
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<QString>("errmsg");
    QTest::addColumn<bool>("signValid");

    const QString refused = QStringLiteral("1010920100001");
    // One code with two messages: a token that is sent but isn't the current one reads as an
    // expired login, a missing token as not signed in.
    const QString ended = QStringLiteral("1010920200005");
    const QString stale = QStringLiteral("登录已失效，请重新登录");
    const QString signIn = QStringLiteral("请先登录");
    const QString notFound = QStringLiteral("no fixture");

    QTest::newRow("valid sign") << WorkbenchPath << SignedBody << Token << SignedBodySign << "0"
                                << "success" << true;
    QTest::newRow("numeric timestamp") << WorkbenchPath << NumericTimestampBody << Token
                                       << NumericTimestampSign << "0" << "success" << true;
    // The same JSON with one more space. The sign covers the bytes received, not the parsed
    // content, so it no longer fits.
    QTest::newRow("body differs by a space")
        << WorkbenchPath << QByteArray(R"({"timestamp":"1700000000000", "param":{"goodsId":"42"}})") << Token
        << SignedBodySign << refused << "签名校验失败" << false;
    QTest::newRow("wrong sign") << WorkbenchPath << SignedBody << Token << QString(32, '0') << refused
                                << "签名校验失败" << false;
    // The comparison is case-sensitive; the lower-case form is the valid one.
    QTest::newRow("upper-case sign") << WorkbenchPath << SignedBody << Token << SignedBodySign.toUpper()
                                     << refused << "签名校验失败" << false;
    // The sign doesn't fit this token either, yet the answer is the expired-login code and not the
    // sign failure.
    QTest::newRow("wrong token") << WorkbenchPath << SignedBody << "tok-other" << SignedBodySign << ended
                                 << stale << false;
    // The echo route asks for no session, but a token that is sent gets checked there too.
    QTest::newRow("wrong token on open path") << "/test/echo" << SignedBody << "tok-other"
                                              << SignedBodySign << ended << stale << false;
    QTest::newRow("unsigned session path") << WorkbenchPath << SignedBody << "" << "" << ended << signIn
                                           << false;
    QTest::newRow("unsigned api call")
        << "/gateway" << compact({{"appApiName", ProductApi}, {"timestamp", "1"}}) << "" << "" << ended
        << signIn << false;
    // Login routes, like the two rows after this one, need no session. They have no fixture here,
    // so "no fixture" shows that they got past the check.
    QTest::newRow("unsigned login path") << "/manage/login/byPassword" << SignedBody << "" << "" << "404"
                                         << notFound << false;
    QTest::newRow("unsigned exceedAuthority path") << "/manage/exceedAuthority/check" << SignedBody << ""
                                                   << "" << "404" << notFound << false;
    QTest::newRow("unsigned path outside manage") << "/other/thing" << SignedBody << "" << "" << "404"
                                                  << notFound << false;
}

void tst_SandboxGateway::checksSignature()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, token);
    QFETCH(QString, sign);
    QFETCH(QString, errcode);
    QFETCH(QString, errmsg);
    QFETCH(bool, signValid);

    Headers headers;
    // Without a token neither header is sent, so the sign column plays no part in the unsigned
    // rows.
    if (!token.isEmpty())
        headers = {{"token", token.toUtf8()}, {"sign", sign.toUtf8()}};
    const Reply reply = send(path, body, headers);
    QCOMPARE(reply.errcode(), errcode);
    QCOMPARE(reply.json().value("errmsg").toString(), errmsg);

    const QList<SandboxGateway::Received> received = m_gateway.received();
    QCOMPARE(received.size(), 1);
    // signChecked says that a token came with the request, signValid that token and sign both
    // held. The wrong-token rows are therefore checked but not valid.
    QCOMPARE(received.first().signChecked, !token.isEmpty());
    QCOMPARE(received.first().signValid, signValid);
    QCOMPARE(received.first().headers.value("token"), token);
}

// Each row sets the fields of one behaviour and gives the exact status and bytes expected. "b" is
// reused, and assigning {} to it resets the earlier fields; where that is missing, the row builds
// on the one before.
void tst_SandboxGateway::appliesBehaviour_data()
{
    QTest::addColumn<SandboxGateway::Behaviour>("behaviour");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // empty: any bytes that are not JSON

    SandboxGateway::Behaviour b;
    // A delay changes when the answer comes, not what it holds.
    b.delayMs = 30;
    QTest::newRow("delay only") << b << 200 << compact(ProductAnswer);

    b = {};
    // With a status alone the gateway makes up the body, repeating the status as the errcode.
    b.httpStatus = 500;
    QTest::newRow("http 500") << b << 500 << QByteArray(R"({"errcode":"500","errmsg":"injected failure"})");

    b = {};
    b.malformedBody = true;
    QTest::newRow("malformed body") << b << 200 << QByteArray();

    b = {};
    b.errcode = "1010920200005";
    b.errmsg = "expired";
    QTest::newRow("errcode") << b << 200 << QByteArray(R"({"errcode":"1010920200005","errmsg":"expired"})");

    // errcode and errmsg from the row above still hold here, so the body stays the same and just
    // the HTTP status changes.
    b.httpStatus = 503;
    QTest::newRow("status and errcode") << b << 503
                                        << QByteArray(R"({"errcode":"1010920200005","errmsg":"expired"})");

    b = {};
    b.rawBody = QByteArray(R"({"code":7,"msg":"raw"})");
    QTest::newRow("raw body") << b << 200 << *b.rawBody;

    b = {};
    b.truncateBody = true;
    const QByteArray whole = compact(ProductAnswer);
    // The whole answer is 81 bytes long, so the first 40 are expected and the cut falls inside the
    // key "productInstanceId".
    QTest::newRow("truncated") << b << 200 << whole.left(whole.size() / 2);

    b = {};
    b.wrongTypes = true;
    // Each value is swapped for one of another kind: a number goes into a list, a text into an
    // object under "text". Objects themselves are walked into, and here the envelope's own "code"
    // and "msg" are hit as well.
    QTest::newRow("wrong types") << b << 200
                                 << compact({{"code", QJsonArray{0}},
                                             {"msg", QJsonObject{{"text", "success"}}},
                                             {"data", QJsonObject{{"productId", QJsonObject{{"text", "1001"}}},
                                                                  {"productInstanceId", QJsonObject{{"text", "2001"}}}}}});

    b = {};
    // Sends the body slowly in pieces; put together it has to be the same bytes.
    b.trickleMs = 5;
    QTest::newRow("trickle") << b << 200 << whole;

    // The faults of "data" leave the envelope as it is.
    b = {};
    b.dataFault = SandboxGateway::DataFault::FirstKeyOnly;
    // Keys are in sorted order, so "productId" is the one that stays and "productInstanceId" goes.
    QTest::newRow("first key only") << b << 200
                                    << compact({{"code", 0}, {"msg", "success"}, {"data", QJsonObject{{"productId", "1001"}}}});
    b.dataFault = SandboxGateway::DataFault::HtmlTexts;
    QTest::newRow("markup around texts")
        << b << 200
        << compact({{"code", 0}, {"msg", "success"},
                    {"data", QJsonObject{{"productId", "<b>1001</b>"}, {"productInstanceId", "<b>2001</b>"}}}});
    b.dataFault = SandboxGateway::DataFault::WrongTypes;
    // Unlike wrongTypes above, this fault leaves "code" and "msg" as they were.
    QTest::newRow("wrong kinds in data")
        << b << 200
        << compact({{"code", 0}, {"msg", "success"},
                    {"data", QJsonObject{{"productId", QJsonObject{{"text", "1001"}}},
                                         {"productInstanceId", QJsonObject{{"text", "2001"}}}}}});
    b.dataFault = SandboxGateway::DataFault::NoData;
    QTest::newRow("no data") << b << 200 << compact({{"code", 0}, {"msg", "success"}});
    b.dataFault = SandboxGateway::DataFault::InvalidUtf8;
    // One byte 0xFF is added at the end of each text inside "data". The expected value is joined
    // from pieces because escapes such as \xff have no effect in a raw string.
    QTest::newRow("invalid UTF-8") << b << 200
                                   << QByteArray(R"({"code":0,"data":{"productId":"1001)") + '\xff'
                                          + QByteArray(R"(","productInstanceId":"2001)") + '\xff'
                                          + QByteArray(R"("},"msg":"success"})");
    b.dataFault = SandboxGateway::DataFault::DeepNesting;
    // 3000 lists, one inside the other, with the untouched "data" object in the innermost. The
    // bytes are compared directly, since QJsonDocument gives up on nesting this deep.
    QTest::newRow("deep") << b << 200
                          << QByteArray(R"({"code":0,"data":)") + QByteArray(3000, '[')
                                 + QByteArray(R"({"productId":"1001","productInstanceId":"2001"})") + QByteArray(3000, ']')
                                 + QByteArray(R"(,"msg":"success"})");

    b = {};
    // A raw body takes the place of the route's fixture, and the faults set beside it act on that
    // raw text.
    b.rawBody = QByteArray(R"({"ok":false})");
    b.wrongTypes = true;
    b.truncateBody = true;
    // {"ok":"否"} is 12 bytes; its first half ends before the text.
    QTest::newRow("raw body, wrong types, truncated") << b << 200 << QByteArray(R"({"ok":)");
}

// A body of the size asked for, one JSON text; and a connection closed after the headers.
void tst_SandboxGateway::appliesTransportFaults()
{
    SandboxGateway::Behaviour big;
    big.oversizeBytes = 5 * 1024 * 1024;
    m_gateway.setBehaviour(ProductApi, big);
    const Reply large = sendSigned("/gateway", compact({{"appApiName", ProductApi}, {"timestamp", "5"}}));
    QCOMPARE(large.status, 200);
    // The size asked for covers the whole body, the two quote characters included.
    QCOMPARE(large.body.size(), 5 * 1024 * 1024);
    QVERIFY(large.body.startsWith("\"xxx") && large.body.endsWith("xx\""));

    // Huge: every list not inside another list holds 100,000 rows, those inside keep their size.
    const QString rowsApi = QStringLiteral("test.rows.huge");
    // One row with a list inside it, so the test can tell the outer list, which grows, from the
    // inner one, which must not.
    m_gateway.setFixture(rowsApi, {{"errcode", "0"}, {"data", QJsonObject{{"rows", QJsonArray{QJsonObject{{"id", 1}, {"tags", QJsonArray{"a"}}}}}}}});
    SandboxGateway::Behaviour huge;
    huge.dataFault = SandboxGateway::DataFault::HugeRows;
    m_gateway.setBehaviour(rowsApi, huge);
    const Reply rows = sendSigned("/gateway", compact({{"appApiName", rowsApi}, {"timestamp", "5"}}));
    const QJsonArray held = rows.json().value("data").toObject().value("rows").toArray();
    QCOMPARE(held.size(), 100000);
    // Looks at the last row, since the first alone would not show that the added rows are full
    // copies.
    QCOMPARE(held.last().toObject(), (QJsonObject{{"id", 1}, {"tags", QJsonArray{"a"}}}));
    m_gateway.clearFixtures();

    SandboxGateway::Behaviour drop;
    drop.dropConnection = true;
    m_gateway.setBehaviour(ProductApi, drop);
    const Reply dropped = sendSigned("/gateway", compact({{"appApiName", ProductApi}, {"timestamp", "5"}}));
    // A closed connection shows as a network error and no body; the exact error code is left open.
    QVERIFY(dropped.error != QNetworkReply::NoError);
    QVERIFY(dropped.body.isEmpty());
    // The last request shows that the server still answers after it has cut a connection.
    m_gateway.clearBehaviours();
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).json(), WorkbenchAnswer);
}

void tst_SandboxGateway::appliesBehaviour()
{
    QFETCH(SandboxGateway::Behaviour, behaviour);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    m_gateway.setBehaviour(ProductApi, behaviour);
    const Reply reply = sendSigned("/gateway", compact({{"appApiName", ProductApi}, {"timestamp", "5"}}));
    QCOMPARE(reply.status, status);
    // An empty expected body stands for the malformed row: there must be some bytes, and they must
    // not parse as JSON.
    if (body.isEmpty()) {
        QJsonParseError error;
        QJsonDocument::fromJson(reply.body, &error);
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(error.error != QJsonParseError::NoError);
    } else {
        QCOMPARE(reply.body, body);
    }

    // Other routes keep answering normally.
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).json(), WorkbenchAnswer);
}

// A behaviour with times set to 1 answers one request and is then gone; one without times lasts
// until clearBehaviours().
void tst_SandboxGateway::behaviourAppliesTimesThenDrops()
{
    SandboxGateway::Behaviour once;
    once.errcode = "E1";
    once.errmsg = "busy";
    once.times = 1;
    m_gateway.setBehaviour(WorkbenchPath, once);

    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).errcode(), QStringLiteral("E1"));
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).json(), WorkbenchAnswer);
    // The request that got the injected answer counts as well as the normal one.
    QCOMPARE(m_gateway.count(WorkbenchPath), 2);

    SandboxGateway::Behaviour always;
    always.errcode = "E2";
    m_gateway.setBehaviour(WorkbenchPath, always);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sendSigned(WorkbenchPath, SignedBody).errcode(), QStringLiteral("E2"));
    m_gateway.clearBehaviours();
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody).errcode(), QStringLiteral("0"));
}

// Behaviours of one route told apart by a text of the body: each request takes the first that
// matches, one without a text takes any request, and a request no behaviour matches answers as
// the route does (without using up a behaviour's times).
void tst_SandboxGateway::behavioursChosenByTheBody()
{
    SandboxGateway::Behaviour first;
    first.errcode = "E1";
    // Looked for as plain text, quotes and colon included. It fits because compact() writes no
    // spaces; an indented body would not match.
    first.bodyContains = "\"timestamp\":\"1\"";
    first.times = 1;
    // A copy, so times = 1 comes along and the second behaviour also answers just once.
    SandboxGateway::Behaviour second = first;
    second.errcode = "E2";
    second.bodyContains = "\"timestamp\":\"2\"";
    m_gateway.setBehaviour(ProductApi, first);
    m_gateway.addBehaviour(ProductApi, second);
    // ProductAnswer has no "errcode", so this is an empty text. The check below makes sure that a
    // normal answer can't be taken for an injected one.
    const QString plain = ProductAnswer.value("errcode").toString();
    QVERIFY(!plain.startsWith('E'));
    const auto send = [this](const char *timestamp) {
        return sendSigned("/gateway", compact({{"appApiName", ProductApi}, {"timestamp", timestamp}})).errcode();
    };
    QCOMPARE(send("3"), plain);
    // The first behaviour doesn't match this body and is passed over without losing its one use,
    // which the later request with "1" then gets.
    QCOMPARE(send("2"), QStringLiteral("E2"));
    QCOMPARE(send("2"), plain);
    QCOMPARE(send("1"), QStringLiteral("E1"));
    QCOMPARE(send("1"), plain);

    // setBehaviour replaces every behaviour of the route.
    SandboxGateway::Behaviour any;
    any.errcode = "E3";
    // "second" was used up above and is put back so that there is something to replace. If
    // setBehaviour() merely added, the request with "2" would still get E2 before E3.
    m_gateway.addBehaviour(ProductApi, second);
    m_gateway.setBehaviour(ProductApi, any);
    QCOMPARE(send("2"), QStringLiteral("E3"));
    m_gateway.clearBehaviours();
    QCOMPARE(send("2"), plain);
}

// Two requests are in flight together, the slow one first. The quick one must finish first, which
// shows that a delay on one route doesn't block the others.
void tst_SandboxGateway::delayHoldsOnlyItsRoute()
{
    SandboxGateway::Behaviour slow;
    slow.delayMs = 400;
    m_gateway.setBehaviour(SandboxGateway::EchoPath, slow);

    QStringList finishedOrder;
    QNetworkReply *delayed = sendAsync(SandboxGateway::EchoPath, "{}");
    connect(delayed, &QNetworkReply::finished, this, [&] { finishedOrder << "delayed"; });
    // Waits until the gateway has taken in the slow request. Sent earlier, the quick one might
    // simply arrive first and the order would prove nothing.
    QTRY_COMPARE(m_gateway.count(SandboxGateway::EchoPath), 1);
    QNetworkReply *prompt = sendAsync("/other/thing", "{}");
    connect(prompt, &QNetworkReply::finished, this, [&] { finishedOrder << "prompt"; });

    QTRY_COMPARE(finishedOrder.size(), 2);
    QCOMPARE(finishedOrder, (QStringList{"prompt", "delayed"}));
    QCOMPARE(delayed->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delayed->deleteLater();
    prompt->deleteLater();
}

void tst_SandboxGateway::stopCutsDelayShort()
{
    SandboxGateway other;
    QVERIFY(other.start());
    SandboxGateway::Behaviour stuck;
    // Far longer than the waits below, so the reply can't finish by the delay running out.
    stuck.delayMs = 60000;
    other.setBehaviour(SandboxGateway::EchoPath, stuck);

    QNetworkRequest request(QUrl(other.baseUrl() + SandboxGateway::EchoPath));
    QNetworkReply *reply = m_network->get(request);
    // The request has to be inside its delay before stop() is called, or the test would not
    // exercise the cut.
    QTRY_COMPARE(other.count(SandboxGateway::EchoPath), 1);
    other.stop();
    QVERIFY(!other.isRunning());

    // The held request ends at once instead of getting its normal answer a minute later.
    QTRY_VERIFY(reply->isFinished());
    QVERIFY(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200);
    reply->deleteLater();

    // The same gateway can serve again.
    QVERIFY(other.start());
    // Takes the one-minute delay off the echo route before it is asked again. The address is read
    // anew as well, since the port may differ after a restart.
    other.clearBehaviours();
    QCOMPARE(send(SandboxGateway::EchoPath, "{}", {}, other.baseUrl()).status, 200);
}

void tst_SandboxGateway::holdWaitsUntilLetGo_data()
{
    QTest::addColumn<QString>("letGo");
    QTest::addColumn<int>("status");
    QTest::newRow("release") << QStringLiteral("release") << 200;
    QTest::newRow("clearBehaviours") << QStringLiteral("clearBehaviours") << 200;
    QTest::newRow("stop") << QStringLiteral("stop") << -1; // no normal answer
}

// A held request stays unanswered while others are served, for as long as the test wants, and
// answers once let go (a stopped gateway gives it no normal answer).
void tst_SandboxGateway::holdWaitsUntilLetGo()
{
    QFETCH(QString, letGo);
    QFETCH(int, status);
    SandboxGateway other;
    QVERIFY(other.start());
    SandboxGateway::Behaviour held;
    held.hold = true;
    other.setBehaviour(SandboxGateway::EchoPath, held);

    QNetworkReply *parked = m_network->get(QNetworkRequest(QUrl(other.baseUrl() + SandboxGateway::EchoPath)));
    // Reaching 1 means that the request is really parked, so everything sent below is answered
    // during the hold.
    QTRY_COMPARE(other.heldCount(SandboxGateway::EchoPath), 1);
    // A request is counted when it comes in, not when it is answered.
    QCOMPARE(other.count(SandboxGateway::EchoPath), 1);
    // Any HTTP status will do here; the point is that an answer arrives at all.
    QVERIFY(send("/other/thing", "{}", {}, other.baseUrl()).status != 0); // answered meanwhile
    other.release(QStringLiteral("/other/thing")); // another route's release lets nothing go
    QVERIFY(send("/other/thing", "{}", {}, other.baseUrl()).status != 0); // answered meanwhile
    QVERIFY(!parked->isFinished());
    QCOMPARE(other.heldCount(SandboxGateway::EchoPath), 1);

    if (letGo == QLatin1String("release"))
        other.release(SandboxGateway::EchoPath);
    else if (letGo == QLatin1String("clearBehaviours"))
        other.clearBehaviours();
    else
        other.stop();
    QTRY_VERIFY(parked->isFinished());
    if (status < 0)
        QVERIFY(parked->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200);
    else
        QCOMPARE(parked->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    // Each of the three ways of letting go has to bring the held count back to zero.
    QCOMPARE(other.heldCount(SandboxGateway::EchoPath), 0);
    parked->deleteLater();
}

// Each held answer, each pending delay and each idle keep-alive connection keeps a worker of
// the server: forty connections held at once still leave the next request answered, and each
// held one answers once let go.
void tst_SandboxGateway::moreHeldConnectionsThanWorkersStillAnswer()
{
    // Raw sockets are used for these because QNetworkAccessManager opens just a few connections to
    // one host at a time and queues the rest, so the forty would never be held together.
    constexpr int kHeld = 40;
    SandboxGateway other;
    QVERIFY(other.start());
    SandboxGateway::Behaviour held;
    held.hold = true;
    other.setBehaviour(SandboxGateway::EchoPath, held);
    // A QTcpSocket can be neither copied nor moved, so the vector owns them through pointers.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < kHeld; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QStringLiteral("127.0.0.1"), other.port());
        QVERIFY(socket->waitForConnected(QNTestRunner::kPatienceMs));
        // No "Connection: close" here: in HTTP/1.1 the connection then stays open after its answer
        // and goes on as an idle one.
        socket->write("GET " + QByteArray(SandboxGateway::EchoPath) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(socket->waitForBytesWritten(QNTestRunner::kPatienceMs));
        sockets.push_back(std::move(socket));
    }
    QTRY_COMPARE_WITH_TIMEOUT(other.heldCount(SandboxGateway::EchoPath), kHeld, QNTestRunner::kPatienceMs);
    // 404 is this route's ordinary answer. It has to arrive while all forty are still held.
    QCOMPARE(send("/other/thing", "{}", {}, other.baseUrl()).status, 404);
    other.release(SandboxGateway::EchoPath);
    for (const auto &socket : sockets) {
        // Looks at the buffered bytes first: waitForReadyRead() reports new data alone, and bytes
        // taken in while another socket was being waited for would otherwise be missed.
        QTRY_VERIFY_WITH_TIMEOUT(socket->bytesAvailable() > 0 || socket->waitForReadyRead(100), QNTestRunner::kPatienceMs);
        QVERIFY(socket->readAll().startsWith("HTTP/1.1 200"));
    }
    sockets.clear();
    other.stop();
}

// The walk's modes: every load's "data" made bad one way, while a change and the session's own
// routes keep their answers.
void tst_SandboxGateway::everyLoadMadeBad_data()
{
    QTest::addColumn<QString>("kind");
    // Compared with the answer in the "html-texts" row; in the others it just describes what to
    // expect.
    QTest::addColumn<QString>("shows"); // what the answer of a load holds
    QTest::newRow("huge-rows") << "huge-rows" << "100000 rows";
    QTest::newRow("deep-nesting") << "deep-nesting" << "3000 lists";
    QTest::newRow("invalid-utf8") << "invalid-utf8" << "byte ff";
    QTest::newRow("html-texts") << "html-texts" << "<b>货架</b>";
    QTest::newRow("first-key-only") << "first-key-only" << "rows only, id only";
    QTest::newRow("wrong-types") << "wrong-types" << "title an object";
    QTest::newRow("no-data") << "no-data" << "no data";
}

void tst_SandboxGateway::everyLoadMadeBad()
{
    QFETCH(QString, kind);
    QFETCH(QString, shows);
    const std::optional<SandboxGateway::DataFault> fault = SandboxGateway::dataFaultNamed(kind);
    QVERIFY(fault);
    // A part of a valid name is not accepted, so a mistyped mode gives no value instead of a wrong
    // fault.
    QVERIFY(!SandboxGateway::dataFaultNamed(QStringLiteral("huge")));

    const QString load = QStringLiteral("test.load.shelf");
    const QJsonObject loaded{{"errcode", "0"},
                             {"errmsg", "success"},
                             {"data", QJsonObject{{"rows", QJsonArray{QJsonObject{{"id", 1}, {"name", "甲"}}}}, {"title", "货架"}}}};
    m_gateway.setFixture(load, loaded);
    // A change its fixture answers (no service claims it), found among the marked changes.
    const QJsonObject changed{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"result", true}, {"title", "已改"}}}};
    const auto post = [this](const QString &api) {
        return sendSigned("/gateway", compact({{"appApiName", api}, {"timestamp", "5"}, {"param", QJsonObject{{"storeId", "0"}}}}));
    };
    // Tries the marked changes one after another until one is answered by the fixture just set. A
    // route claimed by a service gives some other answer and is passed over. The fixtures set on
    // the way stay until the next init().
    QString change;
    for (const QString &route : SandboxChangingRoutes::all()) {
        // Keeps API names, which hold a dot and no slash, since post() sends the name in the body
        // and not as a path.
        if (route.contains(QLatin1Char('/')) || !route.contains(QLatin1Char('.')))
            continue;
        m_gateway.setFixture(route, changed);
        if (post(route).json() == changed) {
            change = route;
            break;
        }
    }
    QVERIFY2(!change.isEmpty(), "no marked change answered by its fixture");
    // The last comparison below relies on this route counting as the session's own, so that is
    // checked first.
    QVERIFY(SandboxGateway::isSessionRoute(WorkbenchPath));

    SandboxGateway::EveryLoad mode;
    mode.fault = *fault;
    m_gateway.setEveryLoad(mode);
    const Reply reply = post(load);
    // Turned off again before anything is checked, because init() doesn't do it and a failed check
    // leaves the function at once. The second use further down follows the same order.
    m_gateway.setEveryLoad({});
    QCOMPARE(reply.status, 200);
    // For "deep-nesting" and "invalid-utf8" Qt's parser refuses the body and this object is empty,
    // so those two kinds are checked on the raw bytes.
    const QJsonObject envelope = reply.json();
    const QJsonObject data = envelope.value("data").toObject();
    if (kind == QLatin1String("huge-rows")) {
        QCOMPARE(data.value("rows").toArray().size(), 100000);
    } else if (kind == QLatin1String("deep-nesting")) {
        QVERIFY(reply.body.contains("\"data\":" + QByteArray(3000, '[') + "{"));
    } else if (kind == QLatin1String("invalid-utf8")) {
        // 0xFF never occurs in UTF-8.
        QVERIFY(reply.body.contains('\xff'));
    } else if (kind == QLatin1String("html-texts")) {
        QCOMPARE(data.value("title").toString(), shows);
        QCOMPARE(data.value("rows").toArray().first().toObject().value("name").toString(), QStringLiteral("<b>甲</b>"));
    } else if (kind == QLatin1String("first-key-only")) {
        // At each depth the first key in sorted order stays: "rows" before "title", and inside the
        // row "id" before "name".
        QCOMPARE(data.keys(), QStringList{"rows"});
        QCOMPARE(data.value("rows").toArray().first().toObject(), (QJsonObject{{"id", 1}}));
    } else if (kind == QLatin1String("wrong-types")) {
        QVERIFY(data.value("title").isObject());
    } else {
        QVERIFY(!envelope.contains("data"));
    }
    // The envelope stays readable, and the change and the session are answered whole.
    if (kind != QLatin1String("invalid-utf8") && kind != QLatin1String("deep-nesting"))
        QCOMPARE(envelope.value("errcode").toString(), QStringLiteral("0"));
    // The same fault is active again for these two requests; both answers must still equal the
    // untouched objects.
    m_gateway.setEveryLoad(mode);
    const Reply changeReply = post(change);
    const Reply sessionReply = sendSigned(WorkbenchPath, SignedBody);
    m_gateway.setEveryLoad({});
    QCOMPARE(changeReply.json(), changed);
    QCOMPARE(sessionReply.json(), WorkbenchAnswer);
}

// Sparse: every key whose value is null, an empty list or an empty text is left out of "data",
// at every depth; a list keeps its elements, the envelope stays as it was.
void tst_SandboxGateway::everyLoadSparse()
{
    const QString load = QStringLiteral("test.load.sparse");
    // Holds each kind of value once. "a", "b", "c", "f.g" and the row's "i" are to go; 0, false
    // and the empty object "k" are values and stay. The null and the empty text inside "rows" stay
    // too, since dropping list elements would shift the others. "errmsg" is empty but belongs to
    // the envelope.
    m_gateway.setFixture(load, {{"errcode", "0"},
                                {"errmsg", ""},
                                {"data", QJsonObject{{"a", QJsonValue::Null},
                                                     {"b", QJsonArray{}},
                                                     {"c", ""},
                                                     {"d", 0},
                                                     {"e", false},
                                                     {"f", QJsonObject{{"g", QJsonValue::Null}, {"h", "x"}}},
                                                     {"rows", QJsonArray{QJsonValue::Null, "", QJsonObject{{"i", QJsonArray{}}, {"j", 2}}}},
                                                     {"k", QJsonObject{}}}}});
    SandboxGateway::EveryLoad mode;
    mode.sparse = true;
    m_gateway.setEveryLoad(mode);
    const Reply reply = sendSigned("/gateway", compact({{"appApiName", load}, {"timestamp", "5"}}));
    // Sent while the mode is still on, to show that the session's own routes are left alone.
    const Reply sessionReply = sendSigned(WorkbenchPath, SignedBody);
    m_gateway.setEveryLoad({});
    const QJsonObject expected{{"errcode", "0"},
                               {"errmsg", ""},
                               {"data", QJsonObject{{"d", 0},
                                                    {"e", false},
                                                    {"f", QJsonObject{{"h", "x"}}},
                                                    {"rows", QJsonArray{QJsonValue::Null, "", QJsonObject{{"j", 2}}}},
                                                    {"k", QJsonObject{}}}}};
    QCOMPARE(reply.json(), expected);
    QCOMPARE(sessionReply.json(), WorkbenchAnswer);
}

// Trades the refresh token for a new session and checks three things: the answer carries what the
// gateway now holds, the old values stop working, and the new ones can be used for the next
// refresh.
void tst_SandboxGateway::refreshRotatesSession()
{
    const QString timestamp = QStringLiteral("1700000000999");
    // The proof is the refresh token with the timestamp put directly after it, here "rf-0001"
    // followed by "1700000000999", encrypted with the session's key. The request itself carries no
    // token or sign.
    const Reply reply = send(SandboxGateway::RefreshPath,
                             refreshBody(SandboxGateway::aesEncrypt(Refresh + timestamp, Key), timestamp));
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    QCOMPARE(reply.json().value("errmsg").toString(), QStringLiteral("success"));
    const QJsonObject data = reply.json().value("data").toObject();

    const SandboxGateway::Session now = m_gateway.session();
    // The new values come encrypted under the old key, the one a client still holds at this
    // moment. The new key is handed over the same way.
    const auto decrypt = [&](const char *field) {
        return orFailed(SandboxGateway::aesDecrypt(data.value(field).toString(), Key));
    };
    QCOMPARE(decrypt("token"), now.token);
    QCOMPARE(decrypt("signSalt"), now.signSalt);
    QCOMPARE(decrypt("refreshToken"), now.refreshToken);
    QCOMPARE(decrypt("encryptKey"), now.aesKey);
    QVERIFY(!now.token.isEmpty() && now.token != Token);
    QVERIFY(!now.signSalt.isEmpty() && now.signSalt != Salt);
    QVERIFY(!now.refreshToken.isEmpty() && now.refreshToken != Refresh);
    // Sixteen characters from digits and capitals, so the new key again fills an AES-128 key
    // exactly.
    QVERIFY(QRegularExpression("^[0-9A-Z]{16}$").match(now.aesKey).hasMatch());
    QCOMPARE(now.wid, QStringLiteral("w-100"));
    QCOMPARE(data.value("expiresIn").toInteger(), qint64(7200));
    QVERIFY(data.value("timestamp").isDouble());
    // The gateway's own time in milliseconds; a value in seconds would be about a thousand times
    // too small to pass.
    QVERIFY(data.value("timestamp").toInteger() > 1700000000000);

    QCOMPARE(sendSigned(WorkbenchPath, SignedBody, now.token, now.signSalt).json(), WorkbenchAnswer);
    // The two mixed forms fail differently: an old token reads as an ended login, the new token
    // with the old salt as a wrong sign.
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody, Token, Salt).errcode(), QStringLiteral("1010920200005"));
    QCOMPARE(sendSigned(WorkbenchPath, SignedBody, now.token, Salt).errcode(), QStringLiteral("1010920100001"));

    // The used refresh token is spent; the new one, under the new key, works.
    QCOMPARE(send(SandboxGateway::RefreshPath,
                  refreshBody(SandboxGateway::aesEncrypt(Refresh + timestamp, Key), timestamp))
                 .errcode(),
             QStringLiteral("1010920200006"));
    QCOMPARE(send(SandboxGateway::RefreshPath,
                  refreshBody(SandboxGateway::aesEncrypt(now.refreshToken + timestamp, now.aesKey), timestamp))
                 .errcode(),
             QStringLiteral("0"));
    QVERIFY(m_gateway.session().token != now.token);
}

// A refresh needs no sign, but one that is sent must be right. A forged one is refused although
// the body is valid, and the session must not have rotated.
void tst_SandboxGateway::refreshChecksSignatureAgainstOldSession()
{
    const QString timestamp = QStringLiteral("1700000000500");
    const QByteArray body = refreshBody(SandboxGateway::aesEncrypt(Refresh + timestamp, Key), timestamp);

    const Reply forged = send(SandboxGateway::RefreshPath, body, {{"token", Token.toUtf8()}, {"sign", "bad"}});
    QCOMPARE(forged.errcode(), QStringLiteral("1010920100001"));
    QCOMPARE(m_gateway.session().token, Token);

    QCOMPARE(sendSigned(SandboxGateway::RefreshPath, body).errcode(), QStringLiteral("0"));
    // The sign belongs to the session from before the refresh and must be recorded as valid even
    // though that session has been replaced by the time of this check.
    QVERIFY(m_gateway.received().last().signValid);
    QVERIFY(m_gateway.session().token != Token);
}

// Each row spoils one part of the proof or of the body. All must give the same answer, so a client
// can't tell from it which part was wrong.
void tst_SandboxGateway::refusesBadRefresh_data()
{
    QTest::addColumn<QByteArray>("body");

    const QString ts = QStringLiteral("1700000000000");
    QTest::newRow("other refresh token") << refreshBody(SandboxGateway::aesEncrypt("rf-9999" + ts, Key), ts);
    // Encrypts "rf-" and the timestamp: the beginning of the right token is not enough, the whole
    // text has to match.
    QTest::newRow("prefix of refresh token")
        << refreshBody(SandboxGateway::aesEncrypt(Refresh.left(3) + ts, Key), ts);
    QTest::newRow("other key") << refreshBody(SandboxGateway::aesEncrypt(Refresh + ts, "WRONGKEY00000000"), ts);
    // The timestamp inside the cipher text is one millisecond later than the open one; the two
    // have to be equal.
    QTest::newRow("other timestamp")
        << refreshBody(SandboxGateway::aesEncrypt(Refresh + "1700000000001", Key), ts);
    // With an empty timestamp the decrypted text would be exactly the refresh token, and thus
    // equal to token plus timestamp. The missing timestamp itself has to be the reason to refuse.
    QTest::newRow("no timestamp") << refreshBody(SandboxGateway::aesEncrypt(Refresh, Key), QString());
    QTest::newRow("plain text") << refreshBody(Refresh + ts, ts);
    QTest::newRow("missing param") << compact({{"timestamp", ts}});
    QTest::newRow("not json") << QByteArray("refreshToken=rf-0001");
}

void tst_SandboxGateway::refusesBadRefresh()
{
    QFETCH(QByteArray, body);

    const Reply reply = send(SandboxGateway::RefreshPath, body);
    // The refusal is an ordinary HTTP answer with status 200; just the errcode tells it from a
    // success.
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json(), (QJsonObject{{"errcode", "1010920200006"}, {"errmsg", "登录凭证失效"}}));
    // A failed refresh must leave all four values alone, or the signed-in client would be locked
    // out by someone's bad request.
    const SandboxGateway::Session kept = m_gateway.session();
    QCOMPARE(kept.token, Token);
    QCOMPARE(kept.signSalt, Salt);
    QCOMPARE(kept.refreshToken, Refresh);
    QCOMPARE(kept.aesKey, Key);
}

// An injected failure on the refresh route must not rotate the session. The client then still
// holds the valid token and gets through by sending the same body again.
void tst_SandboxGateway::refreshFailureInjected()
{
    SandboxGateway::Behaviour down;
    down.httpStatus = 502;
    down.times = 1;
    m_gateway.setBehaviour(SandboxGateway::RefreshPath, down);

    const QString ts = QStringLiteral("1700000000000");
    const QByteArray body = refreshBody(SandboxGateway::aesEncrypt(Refresh + ts, Key), ts);
    QCOMPARE(send(SandboxGateway::RefreshPath, body).status, 502);
    QCOMPARE(m_gateway.session().token, Token);
    QCOMPARE(send(SandboxGateway::RefreshPath, body).errcode(), QStringLiteral("0"));
    QCOMPARE(m_gateway.count(SandboxGateway::RefreshPath), 2);
}

// The push queue: only the signed-in session sends and polls; a message stays until a later poll
// acknowledges its "seq", so a poll that never arrived loses nothing.
void tst_SandboxGateway::pushQueueHoldsUntilAcknowledged()
{
    // The push routes know their user by this one header; no token and sign pair is sent with
    // these requests.
    const Headers session{{"x-session-token", Token.toUtf8()}};
    const QByteArray notice = compact({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E1"}});
    QCOMPARE(send("/push/send", notice, {{"x-session-token", "other"}}).errcode(), QStringLiteral("401"));
    QCOMPARE(send("/push/send", notice).errcode(), QStringLiteral("401"));
    QCOMPARE(send("/push/send", QByteArray("{}"), session).errcode(), QStringLiteral("400"));
    // None of the three refused messages may have been put in the queue.
    QCOMPARE(m_gateway.service<SandboxPushQueue>().pending(), 0);
    QCOMPARE(send("/push/send", notice, session).errcode(), QStringLiteral("0"));
    // Through the manage host's prefix too.
    QCOMPARE(send("/manageapp/push/send", compact({{"kind", "instruction"}, {"type", 4}, {"message", "{}"}}), session)
                 .errcode(),
             QStringLiteral("0"));
    QCOMPARE(m_gateway.service<SandboxPushQueue>().pending(), 2);

    QCOMPARE(send("/push/poll?wait=0&ack=0", {}, {{"x-session-token", "other"}}, {}, "GET").errcode(),
             QStringLiteral("401"));
    // An ack of 0 acknowledges nothing, so both messages come back and stay queued.
    const Reply first = send("/push/poll?wait=0&ack=0", {}, session, {}, "GET");
    const QJsonArray messages = first.json().value("data").toObject().value("messages").toArray();
    QCOMPARE(messages.size(), 2);
    const QJsonObject one = messages.at(0).toObject();
    QCOMPARE(one.value("orderNum").toString(), QStringLiteral("E1"));
    // Read from the answer instead of assumed, as the test depends just on the numbers being
    // positive and rising by one.
    const qint64 seq = one.value("seq").toInteger();
    QVERIFY(seq > 0);
    QCOMPARE(messages.at(1).toObject().value("seq").toInteger(), seq + 1);
    // Not acknowledged yet: handed out again.
    QCOMPARE(send("/push/poll?wait=0&ack=0", {}, session, {}, "GET").json().value("data").toObject()
                 .value("messages").toArray().size(),
             2);
    // Acknowledging the first number drops that message and leaves the second, so one is handed
    // out.
    const Reply acked = send(QStringLiteral("/push/poll?wait=0&ack=%1").arg(seq), {}, session, {}, "GET");
    QCOMPARE(acked.json().value("data").toObject().value("messages").toArray().size(), 1);
    // With both acknowledged there is nothing to hand out. After its wait the poll ends as a
    // success with an empty list, and the queue is empty for later tests.
    const Reply empty = send(QStringLiteral("/push/poll?wait=50&ack=%1").arg(seq + 1), {}, session, {}, "GET");
    QCOMPARE(empty.errcode(), QStringLiteral("0"));
    QVERIFY(empty.json().value("data").toObject().value("messages").toArray().isEmpty());
    QCOMPARE(m_gateway.service<SandboxPushQueue>().pending(), 0);
}

void tst_SandboxGateway::echoReturnsBodyAndHeaders()
{
    const QJsonObject sent{{"a", 1}, {"s", "中文"}, {"n", QJsonObject{{"x", QJsonArray{1, 2}}}}};
    // Sent as "X-Trace" and looked for as "x-trace" below: HTTP header names don't depend on case,
    // and the gateway gives them in lower case.
    const Reply reply = send(SandboxGateway::EchoPath, compact(sent), {{"X-Trace", "abc"}});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    const QJsonObject data = reply.json().value("data").toObject();
    QCOMPARE(data.value("body").toObject(), sent);
    const QJsonObject headers = data.value("headers").toObject();
    QCOMPARE(headers.value("x-trace").toString(), QStringLiteral("abc"));
    QCOMPARE(headers.value("content-type").toString(), QStringLiteral("application/json"));
    for (const QString &name : headers.keys())
        QVERIFY2(name == name.toLower() && !name.contains("remote"), qPrintable(name));

    const SandboxGateway::Received received = m_gateway.received().last();
    QCOMPARE(received.routeKey, QString(SandboxGateway::EchoPath));
    QCOMPARE(received.body, compact(sent));
    QCOMPARE(received.headers.value("x-trace"), QStringLiteral("abc"));
    // No token header was sent, so there was no sign to check.
    QVERIFY(!received.signChecked);

    const Reply empty = send(SandboxGateway::EchoPath, {}, {}, {}, "GET");
    QCOMPARE(empty.json().value("data").toObject().value("body").toString(), QString());
    QCOMPARE(m_gateway.received().last().method, QStringLiteral("GET"));
}

void tst_SandboxGateway::aesMatchesReferenceCipher_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cipher");

    // Reference values from `openssl enc -aes-128-ecb -K <hex key> | base64`, made URL-safe.
    QTest::newRow("ascii") << "hello" << "1234567890ABCDEF" << "xuepsas8t1iKx6Ec6ND9dA";
    // Has the same cipher text as the row above, since just the first 16 bytes of the key count.
    QTest::newRow("long key truncated") << "hello" << "1234567890ABCDEFXYZ" << "xuepsas8t1iKx6Ec6ND9dA";
    // Three bytes of key, filled up with thirteen zero bytes.
    QTest::newRow("short key zero-filled") << "商家后台" << "abc" << "8jkEZ_P1QlRtgHJw2IOThQ";
    // Six characters of three UTF-8 bytes each make 18 bytes. The cut after 16 keeps one byte of
    // the last character, so the key must be cut as bytes and not as characters.
    QTest::newRow("key cut inside a character") << "hello" << "密钥密钥密钥" << "UqcBD1HN58QW3c1c1UYOhw";
    // An empty text still gives one block, made up of padding alone, which is 22 characters in
    // Base64 without "=".
    QTest::newRow("empty text") << "" << "1234567890ABCDEF" << "ZOUc5BHlTVGd1Z_jc4HU9Q";
    // The result holds both "_" and "-", which stand in for "/" and "+" of ordinary Base64.
    QTest::newRow("both url-safe characters") << "ab" << "1234567890ABCDEF" << "baI7_f83Px1yv4-penIgTw";
}

void tst_SandboxGateway::aesMatchesReferenceCipher()
{
    QFETCH(QString, plain);
    QFETCH(QString, key);
    QFETCH(QString, cipher);

    QCOMPARE(SandboxGateway::aesEncrypt(plain, key), cipher);
    QCOMPARE(orFailed(SandboxGateway::aesDecrypt(cipher, key)), plain);
    // Decrypting must also accept the text with its Base64 padding: 22 characters and "==" make
    // 24, a multiple of four.
    QCOMPARE(orFailed(SandboxGateway::aesDecrypt(cipher + "==", key)), plain);
}

void tst_SandboxGateway::aesRoundTrip_data()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("empty") << QString();
    QTest::newRow("chinese") << QStringLiteral("商家后台：订单 ✓ 2024");
    // Sixteen bytes fill a block, so the padding takes a second one.
    QTest::newRow("one full block") << QStringLiteral("0123456789abcdef");
    QTest::newRow("several blocks") << QString("refresh-").repeated(20);
}

void tst_SandboxGateway::aesRoundTrip()
{
    QFETCH(QString, plain);

    const QString cipher = SandboxGateway::aesEncrypt(plain, Key);
    QVERIFY(!cipher.contains('+') && !cipher.contains('/') && !cipher.contains('='));
    // Padding adds between 1 and 16 bytes, so there is always one block more than the full ones: 0
    // bytes give 1 block, 16 give 2, and the 160 bytes of the last row give 11.
    const int blocks = int(plain.toUtf8().size()) / 16 + 1;
    // Rounds bytes * 4 / 3 up: one block gives (64 + 2) / 3 = 22 characters, two give (128 + 2) /
    // 3 = 43.
    QCOMPARE(cipher.size(), (blocks * 16 * 4 + 2) / 3); // unpadded Base64 length
    QCOMPARE(orFailed(SandboxGateway::aesDecrypt(cipher, Key)), plain);
}

void tst_SandboxGateway::aesDecryptRejects_data()
{
    QTest::addColumn<QString>("cipher");

    // No bytes at all are a failure, not an empty text, since even an empty text encrypts to a
    // whole block.
    QTest::newRow("empty") << QString();
    QTest::newRow("not base64") << QStringLiteral("***");
    // Four Base64 characters hold three bytes, which is no multiple of the 16-byte block.
    QTest::newRow("not whole blocks") << QStringLiteral("YWJj");
    // Text and both keys are fixed, so the outcome is the same on every run.
    QTest::newRow("other key") << SandboxGateway::aesEncrypt("hello", "another-key-0000");
    QTest::newRow("non-latin") << QStringLiteral("密文");
}

void tst_SandboxGateway::aesDecryptRejects()
{
    QFETCH(QString, cipher);
    // Failure has to be the missing value itself; an empty text would look like a successful
    // decryption.
    QVERIFY(!SandboxGateway::aesDecrypt(cipher, "1234567890ABCDEF").has_value());
}


// Asks for an SDK token the way a client does, with a signature over key, timestamp, both versions
// and secret. The versions and the timestamp appear in the signature and in the body and have to
// stay the same in both places.
Reply tst_SandboxGateway::authorise(const QString &key, const QString &secret, bool sendSecret)
{
    const QString timestamp = QStringLiteral("1700000000456");
    QJsonObject param{{"sdkVersion", "0.1.48"}, {"wid", "9"}, {"sdkKey", key}, {"packageName", "app"},
                      {"signature", SandboxGateway::sdkSignature(key, timestamp, "0.1.48", "3.0.0", secret)}};
    // The secret belongs in the signature and not in the request; this adds it openly to check
    // that such a request is refused.
    if (sendSecret)
        param.insert("sdkSecret", secret);
    const QJsonObject body{{"timestamp", 1700000000456LL}, {"appVersion", "3.0.0"}, {"param", param}};
    return send(SandboxGateway::SdkAuthPath, compact(body));
}

void tst_SandboxGateway::sdkAuthorisation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("sendSecret");
    QTest::addColumn<bool>("accepted");
    const QString keyA = QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA);
    const QString secretA = QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA);
    QTest::newRow("development pair") << keyA << secretA << false << true;
    QTest::newRow("release pair") << QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyB)
                                  << QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretB) << false << true;
    // Both values exist but belong to different pairs, so the secret has to be looked up by the
    // key.
    QTest::newRow("wrong secret") << keyA << QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretB) << false
                                  << false;
    QTest::newRow("unknown key") << QStringLiteral("00000000000000000000000000000000") << secretA << false << false;
    // Key, secret and signature are all right here; the open secret alone is the reason to refuse.
    QTest::newRow("secret sent along") << keyA << secretA << true << false;
}

void tst_SandboxGateway::sdkAuthorisation()
{
    QFETCH(QString, key);
    QFETCH(QString, secret);
    QFETCH(bool, sendSecret);
    QFETCH(bool, accepted);
    // init() doesn't reset this counter and earlier rows raise it, so the test compares with the
    // value from before its own request.
    const int before = m_gateway.sdkSession().authorisations;
    const Reply reply = authorise(key, secret, sendSecret);
    QCOMPARE(reply.status, 200);
    const QJsonObject data = reply.json().value("data").toObject();
    if (!accepted) {
        QCOMPARE(reply.errcode(), QString::fromLatin1(SandboxGateway::SdkSignatureRefusedCode));
        QVERIFY(data.isEmpty());
        // A refused attempt must not count as an authorisation.
        QCOMPARE(m_gateway.sdkSession().authorisations, before);
        return;
    }
    QCOMPARE(reply.errcode(), QStringLiteral("0"));
    QCOMPARE(data.value("accessToken").toString(), m_gateway.sdkSession().accessToken);
    QCOMPARE(data.value("signSalt").toString(), m_gateway.sdkSession().signSalt);
    QCOMPARE(m_gateway.sdkSession().authorisations, before + 1);
}

// Follows the SDK session through its stages: no token, an issued token with a wrong and then a
// right sign, and the same token after it has expired. A token problem and a sign problem have
// separate codes.
void tst_SandboxGateway::sdkRoutesWantTheIssuedTokenAndSign()
{
    m_gateway.setFixture("/sdk/x", QJsonObject{{"errcode", "0"}, {"message", "ok"}});
    const QByteArray body = R"({"param":{},"timestamp":1700000000123})";
    const QString invalid = QString::fromLatin1(SandboxGateway::SdkTokenInvalidCode);
    QCOMPARE(send("/sdk/x", body).errcode(), invalid);

    QCOMPARE(authorise(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA))
                 .errcode(),
             QStringLiteral("0"));
    // A copy, so the values stay at hand for the last request, after the gateway has let the token
    // expire.
    const auto sdk = m_gateway.sdkSession();
    // The platform session's token means nothing here.
    QCOMPARE(sendSigned("/sdk/x", body).errcode(), invalid);
    QCOMPARE(sendSigned("/sdk/x", body, sdk.accessToken, QStringLiteral("other-salt")).errcode(),
             QString::fromLatin1(SandboxGateway::SdkSignRefusedCode));
    QCOMPARE(sendSigned("/sdk/x", body, sdk.accessToken, sdk.signSalt).errcode(), QStringLiteral("0"));
    QVERIFY(m_gateway.received().last().signValid);

    // Token and sign are the same as in the accepted request, so the refusal below is due to the
    // expiry.
    m_gateway.expireSdkToken();
    QCOMPARE(sendSigned("/sdk/x", body, sdk.accessToken, sdk.signSalt).errcode(), invalid);
}

// The first three targets aim at _open_routes.json in the folder above the served one, with dots
// or slashes encoded so that they become a path after decoding. The last names no file at all.
void tst_SandboxGateway::fileRoutesStayInTheirFolders_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("download dot-dot") << QByteArray("/download/%2E%2E/_open_routes.json");
    QTest::newRow("download encoded slash") << QByteArray("/download/..%2F_open_routes.json");
    QTest::newRow("web dot-dot") << QByteArray("/web/%2E%2E%2F_open_routes.json");
    QTest::newRow("download nothing") << QByteArray("/download/");
}

void tst_SandboxGateway::fileRoutesStayInTheirFolders()
{
    QFETCH(QByteArray, target);
    const Reply reply = rawGet(m_gateway.port(), target);
    QCOMPARE(reply.status, 404);
    // _open_routes.json holds a JSON list, so a body starting with "[" would mean that the file
    // had been handed out.
    QVERIFY(!reply.body.startsWith('['));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// .moc has to be included here, after the class.
QN_TEST_GUILESS_MAIN(tst_SandboxGateway)
#include "tst_SandboxGateway.moc"
