// The app log: a record per exchange from its moments, the phases of its network loads, one file
// per host and day written newest first with secrets masked, and the viewer's reading rules.

#include "QNTestMain.h"
#include "PZAppLogLoadManager.h"
#include "PZAppLogManager.h"
#include "PZAppLogMetricsModel.h"
#include "PZAppLogRecordManager.h"
#include "NetworkAccess.h"
#include "QNClock.h"
#include "QNTestStorage.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {
PZAppLogRequest requestTo(const QString &url, const QByteArray &body = "{\"appApiName\":\"A.b.c\",\"n\":1}")
{
    return PZAppLogRequest{QUrl(url), "POST", {{"Content-Type", "application/json"}}, body};
}

PZAppLogResponse answerFrom(const QString &url, int status = 200)
{
    return PZAppLogResponse{QUrl(url), status, {{"Content-Length", "10"}}};
}

// One exchange through all its moments; the finished record as the observer saw it.
std::optional<PZAppLogModel> exchange(quint64 id, const PZAppLogRequest &request, const QByteArray &body,
                                      const std::optional<PZAppLogResponse> &response,
                                      const std::optional<QString> &error = std::nullopt)
{
    std::optional<PZAppLogModel> seen;
    PZAppLogManager::registerAppLogRecordFinishedBlock([&seen](const PZAppLogModel &r) { seen = r; });
    const QString sign = PZAppLogManager::getSignWithTask(id);
    PZAppLogManager::setLogMapWithSign(sign, request);
    PZAppLogManager::setLogMapWithSign(sign, body, response);
    PZAppLogManager::setLogMapWithSign(sign, error);
    PZAppLogManager::waitForQueue();
    PZAppLogManager::registerAppLogRecordFinishedBlock({});
    return seen;
}

QString dayFile(const QString &host, const QString &day)
{
    return QStringLiteral("%1/%2/%3.plist").arg(host, day, day);
}
} // namespace

class tst_PZAppLog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        PZAppLogManager::startAppLogModules();
        PZAppLogManager::setAutoRecord(false);
        PZAppLogManager::setBlacklist({});
        QNClock::reset();
        PZAppLogRecordManager::waitForAppends();
        QDir(PZAppLogRecordManager::appLogFolder()).removeRecursively();
    }

    void cleanup() { QNClock::reset(); }

    // The app's own network managers feed the log: a request through one lands in its host's
    // file for the day, with its path, status and answer; the caller gets its answer untouched.
    void theAppsRequestsAreRecorded()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        PZAppLogManager::setAutoRecord(true);
        std::unique_ptr<QNetworkAccessManager> network(platform::NetworkAccess::make(nullptr));
        QNetworkRequest request(QUrl(gateway.baseUrl() + QStringLiteral("/test/echo?x=1")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network->post(request, QByteArray(R"({"appApiName":"A.log.echo"})"));
        QTRY_VERIFY(reply->isFinished());
        const QByteArray answer = reply->readAll();
        // Unsigned, the gateway asks for a sign-in: an exchange like any other.
        QVERIFY2(answer.contains("1010920200005"), answer.constData());
        reply->deleteLater();
        PZAppLogManager::waitForQueue();
        PZAppLogRecordManager::waitForAppends();
        const QString day = QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
        const auto records = PZAppLogLoadManager::loadList(dayFile(QStringLiteral("127.0.0.1"), day));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().path, QStringLiteral("/test/echo"));
        QCOMPARE(records.first().statusCode, QStringLiteral("200"));
        QCOMPARE(records.first().apiName, QStringLiteral("A.log.echo"));
        // Status 200 but a platform error code: a failure.
        QVERIFY(!records.first().isSuccess);
        QVERIFY(records.first().respParamsString.contains(QStringLiteral("请先登录")));
        gateway.stop();
    }

    void phases_data()
    {
        QTest::addColumn<int>("fetchType");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<double>("responsePhase"); // seconds
        QTest::addColumn<bool>("model");
        QTest::addColumn<qint64>("dns");
        QTest::addColumn<qint64>("tcp");
        QTest::addColumn<qint64>("req");
        QTest::addColumn<qint64>("res");
        QTest::addColumn<qint64>("total");
        QTest::newRow("fresh connection") << 1 << false << 0.0502 << true << qint64(3) << qint64(7) << qint64(10) << qint64(51) << qint64(101);
        QTest::newRow("reused connection: no lookup or connect") << 1 << true << 0.0502 << true << qint64(0) << qint64(0) << qint64(10) << qint64(51) << qint64(101);
        QTest::newRow("a 0.2 ms phase is 1 ms") << 1 << false << 0.0002 << true << qint64(3) << qint64(7) << qint64(10) << qint64(1) << qint64(51);
        QTest::newRow("no time at all is 0") << 1 << false << 0.0 << true << qint64(3) << qint64(7) << qint64(10) << qint64(0) << qint64(50);
        QTest::newRow("answered from the cache") << 3 << false << 0.01 << false << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("server push") << 2 << false << 0.01 << false << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    }

    void phases()
    {
        QFETCH(int, fetchType);
        QFETCH(bool, reused);
        QFETCH(double, responsePhase);
        PZAppLogTransactionMetrics m;
        m.resourceFetchType = fetchType;
        m.url = QUrl(QStringLiteral("http://127.0.0.1:18080/shop/api;v=2?x=1"));
        m.method = QStringLiteral("POST");
        m.fetchStart = 100.0;
        if (!reused) {
            m.domainLookupStart = 100.0;
            m.domainLookupEnd = 100.0025;
            m.connectStart = 100.003;
            m.connectEnd = 100.01;
        }
        m.requestStart = 100.02;
        m.requestEnd = 100.03;
        m.responseStart = 100.05;
        m.responseEnd = 100.05 + responsePhase;
        m.statusCode = 200;
        const auto model = PZAppLogMetricsModel::networkMetricsModelWithMetrics(m);
        QTEST(model.has_value(), "model");
        if (!model)
            return;
        QTEST(model->dns_time, "dns");
        QTEST(model->tcp_time, "tcp");
        QTEST(model->req_time, "req");
        QTEST(model->res_time, "res");
        QTEST(model->req_total_time, "total");
        QCOMPARE(model->ssl_time, qint64(0)); // plain http: no secure connection
        QCOMPARE(model->req_params, std::optional<QString>(QStringLiteral("v=2")));
        QCOMPARE(model->status_code, qint64(200));
        QCOMPARE(model->http_method, QStringLiteral("POST"));
    }

    void recordsOnlyWhatItShould_data()
    {
        QTest::addColumn<QStringList>("blacklist");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("no black list") << QStringList{} << "https://gw.example.com/shop/a" << true;
        QTest::newRow("black-listed host over https") << QStringList{"https://gw.example.com"} << "https://gw.example.com/shop/a" << false;
        QTest::newRow("same host over http") << QStringList{"https://gw.example.com"} << "http://gw.example.com/shop/a" << true;
        QTest::newRow("an entry with a port matches nothing") << QStringList{"https://gw.example.com:443"} << "https://gw.example.com/a" << true;
        QTest::newRow("an entry with a path matches nothing") << QStringList{"http://127.0.0.1:18080/statistics/"}
                                                              << "http://127.0.0.1:18080/statistics/upload" << true;
        QTest::newRow("an entry with a port and a path matches nothing") << QStringList{"http://127.0.0.1:18080"}
                                                                         << "http://127.0.0.1:18080/shop/order" << true;
        QTest::newRow("the host without a port") << QStringList{"http://127.0.0.1"} << "http://127.0.0.1:18080/shop/order" << false;
        QTest::newRow("letter case counts") << QStringList{"https://GW.example.com"} << "https://gw.example.com/a" << true;
        QTest::newRow("no host") << QStringList{} << "file:///etc/passwd" << false;
    }

    void recordsOnlyWhatItShould()
    {
        QFETCH(QStringList, blacklist);
        QFETCH(QString, url);
        PZAppLogManager::setBlacklist(blacklist);
        const auto record = exchange(1, requestTo(url), "{\"errcode\":\"0\"}", answerFrom(url));
        QTEST(record.has_value(), "recorded");
    }

    void nothingBeforeTheStart()
    {
        PZAppLogManager::stopAppLogModules();
        const QString sign = PZAppLogManager::getSignWithTask(7);
        std::optional<PZAppLogModel> seen;
        PZAppLogManager::registerAppLogRecordFinishedBlock([&seen](const PZAppLogModel &r) { seen = r; });
        PZAppLogManager::setLogMapWithSign(sign, requestTo(QStringLiteral("https://gw.example.com/a")));
        // Started while the exchange runs: it still has no record.
        PZAppLogManager::startAppLogModules();
        PZAppLogManager::setLogMapWithSign(sign, QByteArray("{}"), answerFrom(QStringLiteral("https://gw.example.com/a")));
        PZAppLogManager::setLogMapWithSign(sign, std::optional<QString>());
        PZAppLogManager::waitForQueue();
        PZAppLogManager::registerAppLogRecordFinishedBlock({});
        QVERIFY(!seen);
    }

    void aRecordFollowsItsExchange()
    {
        QNClock::setFixed(QDateTime(QDate(2026, 12, 29), QTime(9, 5, 7, 42)).toMSecsSinceEpoch());
        // Redirected: the record names the final address, never the query.
        const auto r = exchange(2, requestTo(QStringLiteral("https://a.example.com/old?x=1")), "{\"errcode\":\"0\"}",
                                answerFrom(QStringLiteral("https://b.example.com/new/place?y=2")));
        QVERIFY(r);
        QCOMPARE(r->host, QStringLiteral("b.example.com"));
        QCOMPARE(r->domain, QStringLiteral("https://b.example.com"));
        QCOMPARE(r->path, QStringLiteral("/new/place"));
        QCOMPARE(r->statusCode, std::optional<QString>(QStringLiteral("200")));
        QCOMPARE(r->accurateTime, QStringLiteral("2026-12-29 09:05:07 042"));
        QCOMPARE(r->date, QStringLiteral("2026-12-29"));
        QVERIFY(r->reqParamDic && r->reqParamDic->value(QStringLiteral("n")).toInt() == 1);
        QVERIFY(r->isFinished);
        // No answer at all: no status, no response text; cancelled with its error.
        const auto lost = exchange(3, requestTo(QStringLiteral("https://a.example.com/x"), QByteArray()), QByteArray(),
                                   std::nullopt, QStringLiteral("Operation canceled"));
        QVERIFY(lost);
        QVERIFY(!lost->statusCode);
        QVERIFY(!lost->respParamsString);
        QCOMPARE(lost->reqParamsString, std::optional<QString>(QString()));
        QVERIFY(!lost->reqParamDic);
        QCOMPARE(lost->error, std::optional<QString>(QStringLiteral("Operation canceled")));
        // An answer without a body: no response, status or headers, still completed and handed on.
        const auto empty = exchange(5, requestTo(QStringLiteral("https://a.example.com/x")), QByteArray(),
                                    answerFrom(QStringLiteral("https://a.example.com/x")));
        QVERIFY(empty && empty->isFinished);
        QVERIFY(!empty->response);
        QVERIFY(!empty->statusCode);
        QVERIFY(!empty->respHeadersString);
        QVERIFY(empty->respHeadersDic.isEmpty());
        QVERIFY(!empty->respParamsString);
        QCOMPARE(empty->domain, QStringLiteral("https://a.example.com"));
        // Bytes that are not UTF-8 leave the text absent.
        const auto binary = exchange(4, requestTo(QStringLiteral("https://a.example.com/x")), QByteArray("\xff\xfe\x00", 3),
                                     answerFrom(QStringLiteral("https://a.example.com/x")));
        QVERIFY(binary && !binary->respParamsString);
    }

    void viewerNamesFollowAutomaticRecording()
    {
        QCOMPARE(PZAppLogManager::getPZAppLogListEntrance(), QStringLiteral("UIViewController"));
        QVERIFY(PZAppLogManager::getPZAppLogListWhiteListName().isEmpty());
        PZAppLogManager::setAutoRecord(true);
        QCOMPARE(PZAppLogManager::getPZAppLogListEntrance(), QStringLiteral("PZAppLogDomainController"));
        QCOMPARE(PZAppLogManager::getPZAppLogListWhiteListName(),
                 (QStringList{"PZAppLogDomainController", "PZAppLogDateController", "PZAppLogListController", "PZAppLogDetailController"}));
    }

    // Records land in their host's and day's file, newest first; a day is the day the exchange
    // began, however late it ends.
    void filesPerHostAndDay()
    {
        PZAppLogManager::setAutoRecord(true);
        QNClock::setFixed(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59, 999)).toMSecsSinceEpoch());
        const QString sign = PZAppLogManager::getSignWithTask(10);
        PZAppLogManager::setLogMapWithSign(sign, requestTo(QStringLiteral("https://gw.example.com/late")));
        QNClock::setFixed(QDateTime(QDate(2026, 12, 29), QTime(0, 0, 3)).toMSecsSinceEpoch());
        PZAppLogManager::setLogMapWithSign(sign, QByteArray("{\"errcode\":\"0\"}"), answerFrom(QStringLiteral("https://gw.example.com/late")));
        PZAppLogManager::setLogMapWithSign(sign, std::optional<QString>());
        for (int i = 0; i < 3; ++i)
            exchange(20 + i, requestTo(QStringLiteral("https://gw.example.com/n%1").arg(i)), "{\"errcode\":\"0\"}",
                     answerFrom(QStringLiteral("https://gw.example.com/n%1").arg(i)));
        PZAppLogManager::waitForQueue();
        PZAppLogRecordManager::waitForAppends();
        QCOMPARE(PZAppLogLoadManager::loadSubPathForBasePath(), std::optional<QStringList>(QStringList{"gw.example.com"}));
        QCOMPARE(PZAppLogLoadManager::loadSubPath(QStringLiteral("gw.example.com")),
                 std::optional<QStringList>(QStringList{"2026-12-28", "2026-12-29"}));
        QCOMPARE(PZAppLogLoadManager::loadSubPath(QStringLiteral("gw.example.com/2026-12-29")),
                 std::optional<QStringList>(QStringList{"2026-12-29.plist"}));
        QCOMPARE(PZAppLogLoadManager::loadList(dayFile(QStringLiteral("gw.example.com"), QStringLiteral("2026-12-28"))).size(), 1);
        const auto day = PZAppLogLoadManager::loadList(dayFile(QStringLiteral("gw.example.com"), QStringLiteral("2026-12-29")));
        QCOMPARE(day.size(), 3);
        QCOMPARE(day.at(0).path, QStringLiteral("/n2"));
        QCOMPARE(day.at(2).path, QStringLiteral("/n0"));
        QCOMPARE(day.at(0).apiName, QStringLiteral("A.b.c"));
        QCOMPARE(day.at(0).domain, QStringLiteral("https://gw.example.com"));
        // Cleared: an empty file; the next record is its only one.
        const QString file = dayFile(QStringLiteral("gw.example.com"), QStringLiteral("2026-12-29"));
        PZAppLogLoadManager::resetPlistWithPath(file);
        QVERIFY(PZAppLogLoadManager::loadList(file).isEmpty());
        exchange(30, requestTo(QStringLiteral("https://gw.example.com/again")), "{}", answerFrom(QStringLiteral("https://gw.example.com/again")));
        PZAppLogRecordManager::waitForAppends();
        QCOMPARE(PZAppLogLoadManager::loadList(file).size(), 1);
        // Deleting a day leaves its host.
        QVERIFY(PZAppLogLoadManager::deleteFilesWithPath(QStringLiteral("gw.example.com/2026-12-29")));
        QCOMPARE(PZAppLogLoadManager::loadSubPath(QStringLiteral("gw.example.com")),
                 std::optional<QStringList>(QStringList{"2026-12-28"}));
        const QFileDevice::Permissions perms =
            QFileInfo(PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + dayFile(QStringLiteral("gw.example.com"), QStringLiteral("2026-12-28")))
                .permissions();
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }

    // Each element of a day file is the compact JSON text of the record object: every value a
    // text, a member absent when its value is, and the object written as a JSON writer writes it
    // whatever its texts hold (quotes, backslashes, control characters, characters beyond the
    // basic plane, an answer that is no JSON at all).
    void recordTextsAreCompactJson_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("answered");
        QTest::addRow("plain") << QByteArray(R"({"errcode":"0","data":{"n":1}})") << true;
        QTest::addRow("quotes and backslashes") << QByteArray("{\"msg\":\"say \\\"hi\\\" in c:\\\\dir\"}") << true;
        QTest::addRow("control characters") << QByteArray("{\"msg\":\"a\\tb\\nc\\u0001d\\u007f\"}") << true;
        QTest::addRow("beyond the basic plane") << QByteArray("{\"msg\":\"连衣裙 \xf0\x9f\x98\x80\"}") << true;
        QTest::addRow("not JSON") << QByteArray("plain <text> & \"quoted\" \\ end") << true;
        QTest::addRow("no answer") << QByteArray() << false;
    }

    void recordTextsAreCompactJson()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, answered);
        PZAppLogManager::setAutoRecord(true);
        QNClock::setFixed(QDateTime(QDate(2026, 12, 30), QTime(8, 1, 2, 3)).toMSecsSinceEpoch());
        const QString url = QStringLiteral("https://gw.example.com/shape");
        if (answered)
            exchange(60, requestTo(url), answer, answerFrom(url));
        else
            exchange(60, requestTo(url), QByteArray(), std::nullopt, QStringLiteral("Operation canceled"));
        PZAppLogRecordManager::waitForAppends();
        QFile file(PZAppLogRecordManager::appLogFolder() + QLatin1Char('/')
                   + dayFile(QStringLiteral("gw.example.com"), QStringLiteral("2026-12-30")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<QStringList> texts = PZAppLogRecordManager::textsOfPlist(file.readAll());
        QVERIFY(texts && texts->size() == 1);
        QJsonParseError error{};
        const QJsonObject record = QJsonDocument::fromJson(texts->first().toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)), texts->first());
        QStringList keys{"accurateTime", "domain", "path", "reqHeadersString", "reqParamsString"};
        if (answered)
            keys << "respHeadersString" << "respParamsString" << "statusCode";
        QCOMPARE(record.keys(), keys);
        for (const QString &key : keys)
            QVERIFY2(record.value(key).isString(), qPrintable(key));
        QCOMPARE(record.value("accurateTime").toString(), QStringLiteral("2026-12-30 08:01:02 003"));
        QCOMPARE(record.value("domain").toString(), QStringLiteral("https://gw.example.com"));
        QCOMPARE(record.value("path").toString(), QStringLiteral("/shape"));
        QCOMPARE(QJsonDocument::fromJson(record.value("reqHeadersString").toString().toUtf8()).object(),
                 QJsonObject({{"Content-Type", "application/json"}}));
        QCOMPARE(QJsonDocument::fromJson(record.value("reqParamsString").toString().toUtf8()).object(),
                 QJsonObject({{"appApiName", "A.b.c"}, {"n", 1}}));
        if (!answered)
            return;
        QCOMPARE(record.value("statusCode").toString(), QStringLiteral("200"));
        QCOMPARE(QJsonDocument::fromJson(record.value("respHeadersString").toString().toUtf8()).object(),
                 QJsonObject({{"Content-Length", "10"}}));
        const QJsonDocument sent = QJsonDocument::fromJson(answer);
        if (sent.isObject())
            QCOMPARE(QJsonDocument::fromJson(record.value("respParamsString").toString().toUtf8()).object(), sent.object());
        else
            QCOMPARE(record.value("respParamsString").toString(), QString::fromUtf8(answer));
    }

    // Records come in faster than a day file is rewritten: they are written together, newest
    // first, none lost; the last of a burst reaches its file without anyone waiting for it.
    void aBurstOfRecordsIsWrittenWhole()
    {
        PZAppLogManager::setAutoRecord(true);
        const QString day = QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
        const QString file = dayFile(QStringLiteral("burst.example.com"), day);
        for (int i = 0; i < 300; ++i) {
            const QString sign = PZAppLogManager::getSignWithTask(1000 + i);
            const QString url = QStringLiteral("https://burst.example.com/r%1").arg(i);
            PZAppLogManager::setLogMapWithSign(sign, requestTo(url));
            PZAppLogManager::setLogMapWithSign(sign, QByteArray("{\"errcode\":\"0\"}"), answerFrom(url));
            PZAppLogManager::setLogMapWithSign(sign, std::optional<QString>());
        }
        PZAppLogManager::waitForQueue();
        PZAppLogRecordManager::waitForAppends();
        auto records = PZAppLogLoadManager::loadList(file);
        QCOMPARE(records.size(), 300);
        QCOMPARE(records.first().path, QStringLiteral("/r299"));
        QCOMPARE(records.at(150).path, QStringLiteral("/r149"));
        QCOMPARE(records.last().path, QStringLiteral("/r0"));

        // Two more right after a write wait for the next one, which comes by itself.
        for (int i = 300; i < 302; ++i) {
            const QString url = QStringLiteral("https://burst.example.com/r%1").arg(i);
            exchange(1000 + i, requestTo(url), "{\"errcode\":\"0\"}", answerFrom(url));
        }
        QTRY_COMPARE(PZAppLogLoadManager::loadList(file).size(), 302);
        QCOMPARE(PZAppLogLoadManager::loadList(file).first().path, QStringLiteral("/r301"));
    }

    // A disk with no room for the day's next rewrite: the day file stays as it was, whole, and
    // the failure is told as the log's; with room again the next records are written.
    void aFullDiskKeepsTheDay()
    {
        PZAppLogManager::setAutoRecord(true);
        const QString day = QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
        const QString file = dayFile(QStringLiteral("full.example.com"), day);
        const auto record = [](int from, int to) {
            for (int i = from; i < to; ++i) {
                const QString url = QStringLiteral("https://full.example.com/r%1").arg(i);
                exchange(3000 + i, requestTo(url), "{\"errcode\":\"0\"}", answerFrom(url));
            }
            PZAppLogRecordManager::waitForAppends();
        };
        record(0, 10);
        const QString path = PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + file;
        QFile stored(path);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray before = stored.readAll();
        stored.close();
        QCOMPARE(PZAppLogLoadManager::loadList(file).size(), 10);
        QNTestStorage::NoticeSpy spy;
        {
            const QNTestStorage::FileSizeLimit limit(before.size() + 100);
            QVERIFY(limit.isSet());
            record(10, 20);
        }
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("log"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), before);
        stored.close();
        QCOMPARE(PZAppLogLoadManager::loadList(file).size(), 10);
        record(20, 21);
        QCOMPARE(PZAppLogLoadManager::loadList(file).size(), 11);
        QCOMPARE(PZAppLogLoadManager::loadList(file).first().path, QStringLiteral("/r20"));
    }

    // A day written in several bursts is one well-formed list, newest first, whatever its texts
    // hold (markup, quotes, line breaks, non-ASCII); a file the viewer emptied in between starts
    // over with the records written after that.
    void aDayWrittenInBurstsStaysOneList()
    {
        PZAppLogManager::setAutoRecord(true);
        const QString day = QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
        const QString file = dayFile(QStringLiteral("bursts.example.com"), day);
        const QByteArray answers[] = {"{\"errcode\":\"0\",\"msg\":\"<b>a & b</b>\"}",
                                      "{\"errcode\":\"0\",\"msg\":\"line\\nbreak \\\"q\\\"\"}",
                                      "{\"errcode\":\"0\",\"msg\":\"连衣裙 ]]> <string>\"}", "not json <x>&amp;"};
        int id = 5000;
        QStringList pathsNewestFirst;
        for (int burst = 0; burst < 3; ++burst) {
            for (const QByteArray &answer : answers) {
                const QString path = QStringLiteral("/b%1").arg(id);
                const QString url = QStringLiteral("https://bursts.example.com") + path;
                exchange(quint64(id++), requestTo(url), answer, answerFrom(url));
                pathsNewestFirst.prepend(path);
            }
            PZAppLogRecordManager::waitForAppends();
        }
        QFile stored(PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const std::optional<QStringList> texts = PZAppLogRecordManager::textsOfPlist(stored.readAll());
        stored.close();
        QVERIFY(texts);
        QCOMPARE(texts->size(), 12);
        const auto records = PZAppLogLoadManager::loadList(file);
        QStringList paths;
        for (const auto &record : records)
            paths << record.path;
        QCOMPARE(paths, pathsNewestFirst);
        // Each record keeps its answer's text exactly.
        for (qsizetype i = 0; i < texts->size(); ++i) {
            const QJsonObject record = QJsonDocument::fromJson(texts->at(i).toUtf8()).object();
            QCOMPARE(record.value(QStringLiteral("respParamsString")).toString(), QString::fromUtf8(answers[3 - i % 4]));
        }

        PZAppLogLoadManager::resetPlistWithPath(file);
        exchange(quint64(id), requestTo(QStringLiteral("https://bursts.example.com/after")), "{}",
                 answerFrom(QStringLiteral("https://bursts.example.com/after")));
        PZAppLogRecordManager::waitForAppends();
        const auto after = PZAppLogLoadManager::loadList(file);
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().path, QStringLiteral("/after"));
    }

    void secretsNeverReachTheFiles()
    {
        PZAppLogManager::setAutoRecord(true);
        PZAppLogRequest request = requestTo(QStringLiteral("https://gw.example.com/login"),
                                            R"({"password":"p@ss","mobile":"13812345678","inner":{"refreshToken":"rt-1"},"pwd":"pwd-1","passwd":"passwd-1","unionId":"union-1","cardNo":"378282246310005","ticket":"ticket-1","wechat":"wx-1","leaderName":"团长一","contact":"+852 5123 4567"})");
        request.headers.insert(QStringLiteral("token"), QStringLiteral("tok-header"));
        request.headers.insert(QStringLiteral("Cookie"), QStringLiteral("SESSIONID=cookie-1"));
        exchange(40, request, R"({"errcode":"0","data":{"token":"tok-1","signSalt":"salt-1","\u0073ign":"sg-2"},"log":"passwd: hunter2 -----BEGIN PRIVATE KEY-----\nMIIEkey-1\n-----END PRIVATE KEY----- openid oOpen-1abcdef 送货地址 文二路 12 号"})",
                 answerFrom(QStringLiteral("https://gw.example.com/login")));
        PZAppLogRecordManager::waitForAppends();
        QFile file(PZAppLogRecordManager::appLogFolder() + QLatin1Char('/')
                   + dayFile(QStringLiteral("gw.example.com"), QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("refreshToken"));
        for (const char *secret : {"p@ss", "13812345678", "rt-1", "tok-header", "tok-1", "salt-1", "sg-2", "pwd-1", "passwd-1",
                                   "union-1", "378282246310005", "ticket-1", "wx-1", "团长一", "5123 4567", "cookie-1",
                                   "hunter2", "MIIEkey-1", "oOpen-1abcdef", "文二路"})
            QVERIFY2(!bytes.contains(secret), secret);
    }

    // A day's records are added as elements into the file's list: each element is exactly what
    // the XML writer writes of that text inside the whole list, escapes and indent included, so a
    // file grown element by element reads back as one written whole.
    void dayFileElementsAreTheWholeListsOwn_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("records") << QStringList{"{\"path\":\"/a\",\"n\":1}", "{\"path\":\"/b\"}"};
        QTest::addRow("markup characters") << QStringList{"a<b>&c\"d'e ]]> &amp;", "<string>x</string>"};
        QTest::addRow("beyond ASCII") << QStringList{QString::fromUtf8("连衣裙 \xf0\x9f\x98\x80 é")};
        QTest::addRow("empty text") << QStringList{QString(), "x"};
        QTest::addRow("tab and line breaks") << QStringList{"a\tb\r\nc\n"};
        QTest::addRow("characters XML cannot hold")
            << QStringList{QStringLiteral("a") + QChar(0x1) + QStringLiteral("b"), QStringLiteral("c") + QChar(0xFFFE), "after"};
    }

    void dayFileElementsAreTheWholeListsOwn()
    {
        QFETCH(QStringList, texts);
        const QByteArray whole = PZAppLogRecordManager::plistOfTexts(texts);
        const qsizetype inside = whole.indexOf("<array>") + int(qstrlen("<array>"));
        const qsizetype after = whole.lastIndexOf("\n    </array>");
        QVERIFY(inside > 0 && after > inside);
        const QList<QByteArray> items = PZAppLogRecordManager::plistItemsOfTexts(texts);
        QCOMPARE(items.size(), texts.size());
        QByteArray joined;
        for (const QByteArray &item : items)
            joined += item;
        QCOMPARE(joined, whole.mid(inside, after - inside));
        QCOMPARE(PZAppLogRecordManager::textsOfPlist(whole.left(inside) + joined + whole.mid(after)),
                 PZAppLogRecordManager::textsOfPlist(whole));
    }

    // A day file that is no longer a list of records (a write cut short, bytes of something else)
    // is kept beside under a name that says so, untouched, and the day's records go on in a new
    // file; a second broken file never replaces the first one set aside.
    void anUnreadableDayFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("broken");
        const QByteArray whole = PZAppLogRecordManager::plistOfTexts({R"({"path":"/kept"})", R"({"path":"/older"})"});
        QTest::newRow("truncated") << whole.left(whole.indexOf("/older"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\x00\x01garbage", 15);
        QTest::newRow("JSON instead of a property list") << QByteArray("[\"{\\\"path\\\":\\\"/x\\\"}\"]");
        QTest::newRow("a dictionary, not a list")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
        QTest::newRow("a list of numbers, not of texts")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>");
    }

    void anUnreadableDayFileIsMovedAside()
    {
        QFETCH(QByteArray, broken);
        PZAppLogManager::setAutoRecord(true);
        const QString day = QNClock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
        const QString relative = dayFile(QStringLiteral("broken.example.com"), day);
        const QString path = PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + relative;
        const auto writeBroken = [&] {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(broken), broken.size());
        };
        const auto bytesOf = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt;
        };

        writeBroken();
        exchange(50, requestTo(QStringLiteral("https://broken.example.com/first")), "{}",
                 answerFrom(QStringLiteral("https://broken.example.com/first")));
        PZAppLogRecordManager::waitForAppends();
        auto records = PZAppLogLoadManager::loadList(relative);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().path, QStringLiteral("/first"));
        QCOMPARE(bytesOf(path + QStringLiteral(".unreadable")), std::optional<QByteArray>(broken));

        // Broken again: set aside under a new name, the first one kept as it was.
        writeBroken();
        exchange(51, requestTo(QStringLiteral("https://broken.example.com/second")), "{}",
                 answerFrom(QStringLiteral("https://broken.example.com/second")));
        PZAppLogRecordManager::waitForAppends();
        records = PZAppLogLoadManager::loadList(relative);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().path, QStringLiteral("/second"));
        QCOMPARE(bytesOf(path + QStringLiteral(".unreadable")), std::optional<QByteArray>(broken));
        QCOMPARE(bytesOf(path + QStringLiteral(".unreadable-2")), std::optional<QByteArray>(broken));
    }

    void success_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("ticket");
        const auto rec = [](const char *status, const char *resp) {
            QJsonObject o{{"domain", "https://gw"}, {"path", "/a"}};
            if (status)
                o.insert(QStringLiteral("statusCode"), QString::fromLatin1(status));
            if (resp)
                o.insert(QStringLiteral("respParamsString"), QString::fromUtf8(resp));
            return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
        };
        QTest::newRow("200, errcode 0 as a number") << rec("200", R"({"errcode":0,"globalTicket":"T-1"})") << true << "T-1";
        QTest::newRow("200, errcode not 0") << rec("200", R"({"errcode":"1010"})") << false << "";
        QTest::newRow("500 with errcode 0") << rec("500", R"({"errcode":"0"})") << true << "";
        QTest::newRow("200 without errcode") << rec("200", R"({"data":1})") << true << "";
        QTest::newRow("no answer") << rec(nullptr, nullptr) << false << "";
        QTest::newRow("an array answer") << rec("404", R"([{"errcode":"0"}])") << false << "";
        QTest::newRow("a ticket that is no text") << rec("200", R"({"globalTicket":5})") << true << "";
        QTest::newRow("not JSON at all") << "garbage" << false << "";
    }

    void success()
    {
        QFETCH(QString, record);
        const PZAppLogLoadModel m = PZAppLogLoadModel::initWithJSON(record);
        QTEST(m.isSuccess, "success");
        QTEST(m.globalTicket, "ticket");
        if (record == QLatin1String("garbage")) {
            QCOMPARE(m.reqParamsString, QStringLiteral("(null)"));
            QCOMPARE(m.apiName, QString());
        }
    }

    // A loaded record's texts as the detail page shows them: nested values take no indentation
    // of their own, texts no quotes, and only the last comma of the whole text goes.
    void readableRendering_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nested list") << QByteArray(R"({"a":1,"b":["x",2]})") << QStringLiteral("{\n\ta = 1,\n\tb = [\nx,\n2\n]\n}");
        QTest::newRow("nested dictionary")
            << QByteArray(R"({"data":{"id":7,"ok":true},"msg":"a,b"})")
            << QStringLiteral("{\n\tdata = {\n\tid = 7,\n\tok = 1\n},\n\tmsg = a,b\n}");
        QTest::newRow("a list on top") << QByteArray(R"(["x",null])") << QStringLiteral("[\nx,\n<null>\n]");
        QTest::newRow("empty dictionary") << QByteArray("{}") << QStringLiteral("{\n}");
        QTest::newRow("empty list") << QByteArray("[]") << QStringLiteral("[\n]");
        QTest::newRow("not JSON") << QByteArray("plain") << QStringLiteral("(null)");
    }
    void readableRendering()
    {
        QFETCH(QByteArray, stored);
        const QJsonObject record{{"statusCode", "200"}, {"respParamsString", QString::fromUtf8(stored)}};
        const PZAppLogLoadModel m = PZAppLogLoadModel::initWithJSON(QString::fromUtf8(QJsonDocument(record).toJson()));
        QTEST(m.respParamsString, "shown");
    }

    // The viewer's paths stay inside the app-log folder.
    void pathsStayInside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "../x";
        QTest::newRow("parent inside") << "gw/../../x";
        QTest::newRow("absolute") << "/etc";
        QTest::newRow("backslash") << "gw\\..\\x";
    }

    void pathsStayInside()
    {
        QFETCH(QString, path);
        const QString outside = QDir(PZAppLogRecordManager::appLogFolder() + QStringLiteral("/..")).absolutePath() + QStringLiteral("/x");
        QDir().mkpath(outside);
        QVERIFY(!PZAppLogLoadManager::deleteFilesWithPath(path));
        QVERIFY(!PZAppLogLoadManager::loadSubPath(path));
        QVERIFY(QFileInfo::exists(outside));
        // Only hidden names: nothing to list.
        QDir().mkpath(PZAppLogRecordManager::appLogFolder() + QStringLiteral("/h/.hidden"));
        QVERIFY(!PZAppLogLoadManager::loadSubPath(QStringLiteral("h")));
    }
};

QN_TEST_MAIN(tst_PZAppLog)
#include "tst_PZAppLog.moc"
