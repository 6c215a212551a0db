// The media centre's domains, its answer envelope, its own JSON requests and its downloads,
// against the sandbox gateway on loopback.

#include "QNTestMain.h"
#include "MCNetworkDomainManager.h"
#include "MCNetworkManager.h"
#include "PZMediaCenterConfig.h"
#include "PZMediaCenterDownload.h"
#include "QNLog.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QList<MCNetworkDomainModel> layerDomains(int count)
{
    QList<MCNetworkDomainModel> list;
    for (int i = 0; i < count; ++i)
        list << MCNetworkDomainModel::modelTitle(QStringLiteral("env%1").arg(i),
                                                 QStringLiteral("https://mc%1.example.invalid/").arg(i));
    return list;
}

// What one request handed back. The count starts at 0 so that a test can tell no answer, one
// answer and a repeated answer apart; the response means something once calls is above 0.
struct LayerOutcome
{
    int calls = 0;
    QNMCResponseModel response;
};
} // namespace

// Qt Test runs the private slots as tests, pairing each with the _data slot of the same name. They
// share one gateway and the process-wide domain registry, so init() wipes both between rows, and a
// test that needs the gateway must first register its address with pointAtGateway().
class tst_MCNetworkLayer : public QObject
{
    Q_OBJECT
    std::unique_ptr<SandboxGateway> m_gateway;
    // One temporary folder serves both download tests. Each row and each target works in its own
    // subfolder, so the file counts and names of one do not disturb another. Qt removes the folder
    // when the test object is destroyed.
    QTemporaryDir m_dir;

    // Registers the gateway as the single "dev" entry. A list shorter than the current index gives
    // its last entry, as domainLookup shows, so a list of one is hit whatever the index is.
    void pointAtGateway()
    {
        auto &domains = MCNetworkDomainManager::sharedManager();
        domains.reset();
        // The slash is added here because the request paths are written without one: base plus "/"
        // plus "media/test/echo" arrives as "/media/test/echo".
        domains.setNetworkBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness),
                                   {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"),
                                                                     m_gateway->baseUrl() + QLatin1Char('/'))});
    }

    // Method type 1, the default, is the one that reaches the gateway as a POST;
    // unknownMethodTypesSendNothing passes other values to see them refused.
    LayerOutcome post(const QString &path, const QVariantMap &params, uint methodType = 1)
    {
        LayerOutcome out;
        MCNetworkManager::requestBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness), methodType, path, params,
                                          [&out](const QNMCResponseModel &response) {
                                              ++out.calls;
                                              out.response = response;
                                          });
        return out;
    }

private slots:
    // Runs once before all tests. If the gateway does not start, the failed QVERIFY here makes Qt
    // Test skip the test functions instead of letting each one fail by itself.
    void initTestCase()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
    }

    // Runs before each test function and each data row, so faults, canned answers and the request
    // log from one row cannot reach the next. constLast() and count() on the gateway rely on that
    // empty log.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        // This has to take the index back to 0 as well as empty the lists: the last domainLookup
        // row leaves index 1, yet registryEdges, which comes next, expects the address of entry 0.
        MCNetworkDomainManager::sharedManager().reset();
    }

    // Indices 0 to 4 are kept. Anything outside goes to 3 and not to the nearest end, so -1
    // becomes 3 and 5 becomes 3 rather than 0 and 4.
    void environmentIndexIsClampedAndStored_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::addColumn<qint64>("stored");
        // The casts are needed because Qt Test checks that the type of each streamed cell matches
        // its column; a plain int in a qint64 column stops the run.
        QTest::newRow("below range") << qint64(-1) << qint64(3);
        QTest::newRow("above range") << qint64(5) << qint64(3);
        QTest::newRow("ad hoc") << qint64(4) << qint64(4);
        QTest::newRow("development") << qint64(0) << qint64(0);
    }
    void environmentIndexIsClampedAndStored()
    {
        QFETCH(qint64, given);
        QFETCH(qint64, stored);
        auto &domains = MCNetworkDomainManager::sharedManager();
        domains.setCurrentNetworkEnvironment(given);
        QCOMPARE(domains.currentNetworkEnvironment(), stored);
        // The stored setting must hold the corrected index and not the one given, otherwise a
        // later read of the defaults would bring the bad value back.
        QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("currentNetworkDomainIndex")), stored);
    }

    // Index 4 in a list of five is env4; index 4 in a list of three falls back to the last entry,
    // env2. A key that was never registered still finds a domain when a single list is present.
    void domainLookup_data()
    {
        QTest::addColumn<int>("listSize");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("lookupKey");
        QTest::addColumn<QString>("title");
        QTest::newRow("fifth of five") << 5 << qint64(4) << "MCNetworkDomainManager_MediaCenter" << "env4";
        QTest::newRow("short list gives its last") << 3 << qint64(4) << "MCNetworkDomainManager_MediaCenter" << "env2";
        QTest::newRow("unknown key falls back to the one list") << 5 << qint64(1) << "other" << "env1";
    }
    void domainLookup()
    {
        QFETCH(int, listSize);
        QFETCH(qint64, index);
        QFETCH(QString, lookupKey);
        QFETCH(QString, title);
        auto &domains = MCNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("MCNetworkDomainManager_MediaCenter"), layerDomains(listSize));
        domains.setCurrentNetworkEnvironment(index);
        const auto domain = domains.currentDomainForBusiness(lookupKey);
        // QVERIFY leaves the function on failure, so the dereference below is not reached with an
        // empty result.
        QVERIFY(domain);
        QCOMPARE(domain->networkTitle, title);
    }

    // Walks one registry through its edge cases in order. Each step builds on the state left by
    // the one before, so the steps cannot be reordered freely.
    void registryEdges()
    {
        auto &domains = MCNetworkDomainManager::sharedManager();
        QVERIFY(!domains.getDomainsForBusiness(QStringLiteral("x")));
        QVERIFY(!domains.currentDomainForBusiness(QStringLiteral("x")));
        // An empty business name is filed under "mainBusiness", which is why the next line finds
        // the two domains there.
        domains.setNetworkBusiness(QString(), layerDomains(2));
        QCOMPARE(domains.getDomainsForBusiness(QStringLiteral("mainBusiness"))->size(), 2);
        // Registering an empty list is ignored: the two domains from before stay, so a business
        // cannot be cleared this way.
        domains.setNetworkBusiness(QStringLiteral("mainBusiness"), {});
        QCOMPARE(domains.getDomainsForBusiness(QStringLiteral("mainBusiness"))->size(), 2);
        // A copy: changing it leaves the registry as it was.
        MCNetworkDomainModel copy = *domains.currentDomainForBusiness(QStringLiteral("mainBusiness"));
        copy.networkDomain = QStringLiteral("https://changed.example.invalid/");
        QCOMPARE(domains.currentDomainForBusiness(QStringLiteral("mainBusiness"))->networkDomain,
                 QStringLiteral("https://mc0.example.invalid/"));
        QCOMPARE(domains.switchNetworkDomainTitles(), QStringList({"env0", "env1"}));
        // A negative choice leaves the index at 0 here, whereas setCurrentNetworkEnvironment(-1)
        // would have moved it to 3. The two entry points treat bad input differently.
        domains.chooseNetworkDomain(-1);
        QCOMPARE(domains.currentNetworkEnvironment(), qint64(0));
        domains.chooseNetworkDomain(1);
        QCOMPARE(domains.currentNetworkEnvironment(), qint64(1));
    }

    void configurationPicksTheReleaseAddressForAnIndexOutOfRange()
    {
        // Index 7 is out of range and becomes 3, the fourth of the five titles, "release". The
        // access key lives in the shared configuration, which init() does not reset, so 3003 is
        // still set for the tests that follow.
        PZMediaCenterConfig::sharedInstance().configWithAccessKey(3003, 7);
        auto &domains = MCNetworkDomainManager::sharedManager();
        QCOMPARE(domains.currentNetworkEnvironment(), qint64(3));
        const auto domain = domains.currentDomainForBusiness(QStringLiteral("MCNetworkDomainManager_MediaCenter"));
        QVERIFY(domain);
        QCOMPARE(domain->networkTitle, QStringLiteral("release"));
        QCOMPARE(domains.switchNetworkDomainTitles(), QStringList({"dev", "qa", "pl", "release", "hoc"}));
        // Request paths carry no leading slash, so an address without the closing one would run
        // host and path together.
        QVERIFY(domain->networkDomain.endsWith(QLatin1Char('/')));
        QCOMPARE(PZMediaCenterConfig::sharedInstance().accessKey(), qint64(3003));
    }

    // Success depends on the number read from the start of the code text: "-12abc" gives -12 and
    // fails, while "ok" and a missing code give 0 and succeed. The original text is kept in
    // errcode either way.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("succeed");
        QTest::newRow("number 0 under code, msg, data")
            << QByteArray(R"({"code":0,"msg":"好","data":{"a":1}})") << "0" << "好" << true;
        // With both keys present the code 0 must not hide the refusal: errcode "40001" decides the
        // outcome, and errmsg supplies the text as msg does in the row above.
        QTest::newRow("errcode wins over code")
            << QByteArray(R"({"errcode":"40001","code":0,"errmsg":"拒绝"})") << "40001" << "拒绝" << false;
        QTest::newRow("no code at all counts as succeeded") << QByteArray(R"({"data":1})") << "" << "" << true;
        QTest::newRow("text with a leading number") << QByteArray(R"({"errcode":"-12abc"})") << "-12abc" << "" << false;
        QTest::newRow("text without a number") << QByteArray(R"({"errcode":"ok"})") << "ok" << "" << true;
    }
    void envelope()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        QFETCH(bool, succeed);
        const QNMCResponseModel model = QNMCResponseModel::modelWithDictionary(QJsonDocument::fromJson(json).object());
        QCOMPARE(model.errcode, errcode);
        QCOMPARE(model.message, message);
        QCOMPARE(model.succeed(), succeed);
    }

    // Follows one request both ways: first the fields taken out of the answer, then what the
    // gateway received.
    void postSendsPlainJsonToTheCurrentDomain()
    {
        pointAtGateway();
        // The gateway matches on the path as received, so the fixture key starts with a slash
        // although the path given to post() does not.
        m_gateway->setFixture(QStringLiteral("/media/test/echo"),
                              QJsonObject{{"code", 0}, {"msg", "fine"}, {"globalTicket", "gt-1"},
                                          {"data", QJsonObject{{"url", "u"}}}});
        LayerOutcome out = post(QStringLiteral("media/test/echo"), {});
        QTRY_COMPARE(out.calls, 1);
        QVERIFY(out.response.succeed());
        QCOMPARE(out.response.message, QStringLiteral("fine"));
        QCOMPARE(out.response.globalTicket, QStringLiteral("gt-1"));
        QCOMPARE(out.response.data.toObject().value(QStringLiteral("url")).toString(), QStringLiteral("u"));
        // The last entry is this test's own request, since init() emptied the log and nothing else
        // has been sent.
        const SandboxGateway::Received sent = m_gateway->received().constLast();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.path, QStringLiteral("/media/test/echo"));
        // The gateway's header names are looked up in lower case, and the value is compared as one
        // whole string, so a change in its spacing or parameters fails here.
        QCOMPARE(sent.headers.value(QStringLiteral("content-type")), QStringLiteral("application/json; encoding=utf-8"));
        QCOMPARE(QJsonDocument::fromJson(sent.body).object(), QJsonObject());
        QVERIFY(!sent.headers.contains(QStringLiteral("token")));
    }

    // Values just outside the accepted range on either side. The u suffix gives the cells the uint
    // type of the column.
    void unknownMethodTypesSendNothing_data()
    {
        QTest::addColumn<uint>("methodType");
        QTest::newRow("0") << 0u;
        QTest::newRow("4") << 4u;
    }
    void unknownMethodTypesSendNothing()
    {
        QFETCH(uint, methodType);
        pointAtGateway();
        LayerOutcome out = post(QStringLiteral("media/test/echo"), {}, methodType);
        // A request sent now would be answered long before the next one is.
        LayerOutcome marker = post(QStringLiteral("media/test/marker"), {});
        QTRY_COMPARE(marker.calls, 1);
        // The refusal is silent: the callback does not run, not even with a failure, so a caller
        // passing such a type gets no answer to wait for.
        QCOMPARE(out.calls, 0);
        QCOMPARE(m_gateway->count(QStringLiteral("/media/test/echo")), 0);
    }

    // An answer without a readable envelope is a failure, never a silent success.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("errcode");
        // An empty errcode cell means that the code is not compared for that row; success being
        // false and a message being present are still checked.
        QTest::newRow("not JSON") << 0 << true << QByteArray() << "";
        QTest::newRow("empty body") << 0 << false << QByteArray("") << "";
        QTest::newRow("JSON array") << 0 << false << QByteArray("[1,2]") << "";
        // When the server answers with an error status, that status itself becomes the errcode, so
        // 500 is expected as the text "500".
        QTest::newRow("server error status") << 500 << false << QByteArray() << "500";
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(bool, malformed);
        QFETCH(QByteArray, raw);
        QFETCH(QString, errcode);
        pointAtGateway();
        SandboxGateway::Behaviour fault;
        fault.httpStatus = status;
        fault.malformedBody = malformed;
        // One fault acts per row: the status and malformed rows leave rawBody untouched. The
        // empty-body row does assign it, with an array that is empty but not null.
        if (status == 0 && !malformed)
            fault.rawBody = raw;
        m_gateway->setBehaviour(QStringLiteral("/media/test/fault"), fault);
        LayerOutcome out = post(QStringLiteral("media/test/fault"), {{QStringLiteral("a"), 1}});
        QTRY_COMPARE(out.calls, 1);
        QVERIFY(!out.response.succeed());
        QVERIFY(!out.response.message.isEmpty());
        if (!errcode.isEmpty())
            QCOMPARE(out.response.errcode, errcode);
    }

    // A request that never reaches a server carries the platform's URL-loading code, not the
    // HTTP library's own number.
    void transportFailuresCarryThePlatformsCode_data()
    {
        QTest::addColumn<QString>("fault"); // empty: the sandbox is not asked
        QTest::addColumn<QString>("errcode");
        // Nothing listens on port 1 of loopback.
        QTest::newRow("cannot connect") << "" << "-1004";
        QTest::newRow("connection lost") << "drop" << "-1005";
        // The sandbox holds the request unanswered past the 10-second time-out.
        QTest::newRow("timed out") << "hold" << "-1001";
    }

    // The row's fault picks the route: an empty text registers an address where the connection is
    // refused, the others go to the gateway, which then drops or holds the request.
    void transportFailuresCarryThePlatformsCode()
    {
        QFETCH(QString, fault);
        QFETCH(QString, errcode);
        auto &domains = MCNetworkDomainManager::sharedManager();
        if (fault.isEmpty()) {
            domains.setNetworkBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness),
                                       {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"),
                                                                         QStringLiteral("http://127.0.0.1:1/"))});
        } else {
            pointAtGateway();
            SandboxGateway::Behaviour behaviour;
            // At most one of the two flags is set in a row: "drop" closes the connection and
            // "hold" leaves it open without an answer.
            behaviour.dropConnection = fault == QLatin1String("drop");
            behaviour.httpStatus = 200; // a good status line, then the connection closes
            behaviour.hold = fault == QLatin1String("hold");
            m_gateway->setBehaviour(QStringLiteral("/media/test/fault"), behaviour);
        }
        LayerOutcome out = post(QStringLiteral("media/test/fault"), {{QStringLiteral("a"), 1}});
        // The wait must outlast the manager's own time-out, or the "hold" row would fail before
        // its answer came. With a time-out of 10 seconds this allows 20.
        QTRY_COMPARE_WITH_TIMEOUT(out.calls, 1, MCNetworkManager::kTimeoutMs + 10000);
        // Done before the checks, because a failing check returns from the function at once.
        m_gateway->clearBehaviours();
        QVERIFY(!out.response.succeed());
        QCOMPARE(out.response.errcode, errcode);
        QVERIFY(!out.response.message.isEmpty());
    }

    // At most five requests are on the wire; the others wait and still complete.
    void requestsBeyondFiveWaitTheirTurn()
    {
        pointAtGateway();
        SandboxGateway::Behaviour slow;
        slow.delayMs = 200; // holds the first ones open while the rest are started
        m_gateway->setBehaviour(QStringLiteral("/media/test/slow"), slow);
        QList<std::shared_ptr<LayerOutcome>> outcomes;
        for (int i = 0; i < 7; ++i) {
            // Each callback shares ownership of its outcome, so the outcomes stay valid while the
            // list grows and even if a failed check ends the test with requests still open.
            auto out = std::make_shared<LayerOutcome>();
            outcomes << out;
            MCNetworkManager::requestBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness), 1,
                                              QStringLiteral("media/test/slow"), {{QStringLiteral("n"), i}},
                                              [out](const QNMCResponseModel &response) {
                                                  ++out->calls;
                                                  out->response = response;
                                              });
        }
        // Read straight after the loop, before the event loop has run, so no answer can have been
        // handled yet: of the 7 requests 5 are running and 2 are waiting.
        QCOMPARE(MCNetworkManager::runningRequests(), 5);
        QCOMPARE(MCNetworkManager::waitingRequests(), 2);
        for (const auto &out : outcomes)
            QTRY_COMPARE(out->calls, 1);
        // The running count is polled since it need not have dropped by the time the last callback
        // is seen. The waiting count must be 0 by then, as all seven have been answered.
        QTRY_COMPARE(MCNetworkManager::runningRequests(), 0);
        QCOMPARE(MCNetworkManager::waitingRequests(), 0);
        QCOMPARE(m_gateway->count(QStringLiteral("/media/test/slow")), 7);
    }

    void requestLogMasksCredentialsAndKeys()
    {
        pointAtGateway();
        // These three values come back in the answer, nested two levels deep, while the access key
        // and uid below go out in the request. The log has to mask both directions and nested
        // objects.
        m_gateway->setFixture(QStringLiteral("/media/test/secret"),
                              QJsonObject{{"code", 0},
                                          {"data", QJsonObject{{"cosTempInfo", QJsonObject{{"secretId", "SIDVALUE"},
                                                                                         {"secretKey", "SKEYVALUE"},
                                                                                         {"sessionToken", "TOKVALUE"}}}}}});
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        LayerOutcome out = post(QStringLiteral("media/test/secret"),
                                {{QStringLiteral("accessKey"), 98765}, {QStringLiteral("riskReq"),
                                  QVariantMap{{QStringLiteral("uid"), QStringLiteral("UIDVALUE")}}}});
        QTRY_COMPARE(out.calls, 1);
        // The sink writes into a local list, so it is taken out as soon as the answer is in.
        QNLogging::setSink({});
        const QString all = lines.join(QLatin1Char('\n'));
        // Shows that the request really was logged. Without this an empty log would pass the
        // checks below.
        QVERIFY(all.contains(QStringLiteral("媒体中心")));
        // The second argument of QVERIFY2 makes a failure name the value that showed up in the
        // log.
        for (const char *secret : {"SIDVALUE", "SKEYVALUE", "TOKVALUE", "98765", "UIDVALUE"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }

    // The query makes the gateway offer a different file name. Whatever it offers must end up as a
    // plain, visible name directly inside the chosen folder: "../../evil.txt" becomes "evil.txt"
    // and ".bashrc" becomes "bashrc".
    void downloadKeepsTheServersNameInsideTheFolder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("server's name") << QString() << "report.txt";
        QTest::newRow("hostile path reduced to its base name") << "?filename=../../evil.txt" << "evil.txt";
        QTest::newRow("hidden name loses its dot") << "?filename=.bashrc" << "bashrc";
    }
    void downloadKeepsTheServersNameInsideTheFolder()
    {
        QFETCH(QString, query);
        QFETCH(QString, expectedName);
        // Each row gets its own folder named after its tag, with spaces turned into underscores,
        // because the last check counts the files in it and expects just two.
        const QString folder = m_dir.filePath(QStringLiteral("dl-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        QList<double> fractions;
        QUrl stored;
        QString failure;
        int calls = 0;
        // Both end callbacks raise the same counter, so waiting on calls ends the wait on success
        // and on failure alike; the failure text then tells which it was. The lambda is run twice
        // with the same arguments.
        const auto run = [&] {
            PZMediaCenterDownload::downloadFileWithUrl(
                m_gateway->baseUrl() + QStringLiteral("/download/report.txt") + query, folder, true,
                [&fractions](double f) { fractions << f; },
                [&](const QUrl &url) { ++calls; stored = url; },
                [&](const QString &message) { ++calls; failure = message; });
        };
        run();
        QTRY_COMPARE(calls, 1);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(QFileInfo(stored.toLocalFile()).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QCOMPARE(stored.fileName(), expectedName);
        // The downloaded bytes are compared with the file the gateway serves from its fixtures, so
        // a cut or altered body is noticed.
        QFile original(QString::fromLatin1(SandboxGateway::defaultFixturesDir().toLatin1()) + QStringLiteral("/files/report.txt"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QFile got(stored.toLocalFile());
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), original.readAll());
        QVERIFY(!fractions.isEmpty());
        // Progress must finish at exactly 1.0, which a caller can use to see that the bar is full.
        QCOMPARE(fractions.constLast(), 1.0);
        // A second download of the same name never overwrites the first.
        run();
        QTRY_COMPARE(calls, 2);
        QVERIFY(QFileInfo::exists(stored.toLocalFile()));
        // stored now holds the second address. The number goes before the suffix, so "report.txt"
        // is followed by "report (1).txt".
        QCOMPARE(QFileInfo(stored.toLocalFile()).completeBaseName(), QFileInfo(expectedName).completeBaseName() + QStringLiteral(" (1)"));
        // Hidden files are counted too, so a leftover dot file would push the number above 2.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void downloadToAPathAndFailures()
    {
        // A full path is used as given: the result is "green.png" although the server's file is
        // "album_green.png". The "exact" folder is not created here, so the download has to make
        // it. Progress may be left out with nullptr.
        const QString target = m_dir.filePath(QStringLiteral("exact/green.png"));
        QUrl stored;
        QString failure;
        int calls = 0;
        PZMediaCenterDownload::downloadFileWithUrl(
            m_gateway->baseUrl() + QStringLiteral("/download/album_green.png"), target, nullptr,
            [&](const QUrl &url) { ++calls; stored = url; }, [&](const QString &m) { ++calls; failure = m; });
        QTRY_COMPARE(calls, 1);
        QCOMPARE(stored.toLocalFile(), target);
        // Nothing listens on port 1 of loopback: only the failure callback runs, with a text.
        PZMediaCenterDownload::downloadFileWithUrl(
            QStringLiteral("http://127.0.0.1:1/nothing.bin"), m_dir.filePath(QStringLiteral("none/x.bin")), nullptr,
            [&](const QUrl &) { ++calls; QFAIL("no success expected"); },
            [&](const QString &m) { ++calls; failure = m; });
        // calls goes from 1 to 2 whichever callback runs. An unexpected success raises it before
        // its QFAIL, which returns from the lambda and not from the test, so the wait still ends.
        QTRY_COMPARE(calls, 2);
        QVERIFY(!failure.isEmpty());
        // A failed download must leave no empty or partial file under the target name.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none/x.bin"))));
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include below has to stay: it defines the
// meta-object through which Qt Test finds the slots.
QN_TEST_GUILESS_MAIN(tst_MCNetworkLayer)
#include "tst_MCNetworkLayer.moc"
