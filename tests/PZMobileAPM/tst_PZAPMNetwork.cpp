// The network transaction record on its own, and the network recorder over the app's network
// managers against the sandbox: the server sees the same bytes with the recorder on and off,
// one "app.http" per request with a body, the trace ticket, failures, the page taken when the
// request was made, and the framework's own servers left out.

#include "QNTestMain.h"
#include "NetworkAccess.h"
#include "PZAPMTestStage.h"
#include "PZNetworkRecorder.h"
#include "PZNetworkTransaction.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>

using namespace PZAPMTestStage;

namespace {
// A copy of the values of an ended transaction, so a test can check them after the callback has
// returned, without reaching into a record owned elsewhere. The page is a QPointer and reads as
// null if the page object is destroyed first.
struct NetworkSeen
{
    QString id;
    int state = 0;
    QString traceID;
    qint64 received = 0;
    QPointer<QObject> page;
    std::optional<QString> error;
};

// Notes what the recorder tells its observers and its page step.
class NetworkWatch : public PZNetworkRecorderDelegate
{
public:
    // Notes only the two end states; the steps on the way are passed over. An entry in the list
    // therefore means one exchange that has ended, and a list size of 1 means exactly one did. The
    // call can come on a thread other than the test's, as aBusyMainThreadHoldsUpNoRecording()
    // shows, hence the lock.
    void recorderWantCacheTransactionAsUpdate(PZNetworkTransaction &t, int state) override
    {
        if (state != PZNetworkTransaction::Finished && state != PZNetworkTransaction::Failed)
            return;
        QMutexLocker guard(&lock);
        ended << NetworkSeen{t.requestID, state, t.traceID, t.receivedDataLength, t.viewController, t.error};
    }
    // Hands out a copy made under the lock, so that callers can look at it while the recorder goes
    // on appending.
    QList<NetworkSeen> endedCopy()
    {
        QMutexLocker guard(&lock);
        return ended;
    }
    // Guards the list below. Code that reaches for the list directly, as init() does, has to take
    // it as well.
    QMutex lock;
    QList<NetworkSeen> ended;
};

// Sends one request and blocks until its reply has finished, failed replies included, then returns
// the body. The body argument is ignored for GET. A verb other than GET and POST goes out as a
// custom request. The manager must belong to the calling thread.
QByteArray networkSend(QNetworkAccessManager &manager, const QString &url, const QByteArray &verb, const QByteArray &body,
                       int *status = nullptr)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("token", "secret-token");
    QNetworkReply *reply = verb == "GET" ? manager.get(request)
                         : verb == "POST" ? manager.post(request, body)
                                          : manager.sendCustomRequest(request, verb, body);
    // A loop of its own lets this run on a thread without a running event loop, such as the sender
    // threads further down. A reply that has already finished would never emit the signal again,
    // so the loop is entered only while the reply is still open; otherwise it would not return.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Without an HTTP answer the attribute is an invalid variant, which reads as 0.
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

// Drains the recorder before the store is read; read the other way round, a record still on its
// way would be missed and an empty list would prove nothing. Stored items of other names are
// skipped.
QList<QJsonObject> networkRecords()
{
    PZNetworkRecorder::defaultRecorder().drainForTesting();
    QList<QJsonObject> found;
    for (const QJsonObject &item : storedItems()) {
        if (item.value("name").toString() == QLatin1String("app.http"))
            found << item;
    }
    return found;
}
} // namespace

// The tests share one gateway, one manager and one watcher, while the recorder and the monitor are
// singletons. Whatever a test sets on those outlives it, so init() and cleanup() have to bring
// them back to a known state.
class tst_PZAPMNetwork : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;
    NetworkWatch m_watch;
    std::unique_ptr<QNetworkAccessManager> m_manager;

    QString echoUrl() const { return m_gateway.baseUrl() + QString::fromLatin1(SandboxGateway::EchoPath); }

private Q_SLOTS:
    void initTestCase()
    {
        // The gateway has to be running before a test asks echoUrl(), which builds on the address
        // it reports.
        QVERIFY(m_gateway.start(0));
        m_manager.reset(platform::NetworkAccess::make(nullptr));
        // Requests go straight to the gateway, whatever proxy the machine has configured.
        m_manager->setProxy(QNetworkProxy::NoProxy);
        // The recorder is given the address of a member, so cleanupTestCase() must take it back
        // before this test object goes away.
        PZNetworkRecorder::defaultRecorder().addDelegate(&m_watch);
    }
    void cleanupTestCase() { PZNetworkRecorder::defaultRecorder().removeDelegate(&m_watch); }
    void init()
    {
        freshFramework(m_gateway, m_folder);
        allow(1000);
        // Finders and page steps capture local variables of the test that set them by reference.
        // Clearing them here keeps a later request from calling into variables that no longer
        // exist.
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder({});
        PZNetworkRecorder::defaultRecorder().setPageStep({});
        // Entries of an earlier test would spoil the waits for a list of exactly one.
        QMutexLocker guard(&m_watch.lock);
        m_watch.ended.clear();
    }
    // Stopping after each test lets the next one begin unrecorded; the first pass of the
    // on-and-off comparison counts on that.
    void cleanup() { PZNetworkMonitor::sharedMonitor().stop(); }

    // --- the transaction record

    void contentTypes_data()
    {
        QTest::addColumn<QByteArray>("contentType"); // empty: no response
        QTest::addColumn<int>("expected");
        // The rows fix the numeric codes: 0 JSON, 1 XML, 3 any other type, 4 text, 5 no type. A
        // charset after the semicolon does not change the result, as the first and third rows
        // show.
        QTest::newRow("json") << QByteArray("application/json;charset=utf-8") << 0;
        QTest::newRow("xml") << QByteArray("application/xml") << 1;
        QTest::newRow("html is text") << QByteArray("text/html; charset=utf-8") << 4;
        QTest::newRow("other") << QByteArray("image/png") << 3;
        QTest::newRow("no type") << QByteArray() << 5;
    }
    void contentTypes()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(int, expected);
        PZNetworkTransaction t;
        PZHTTPResponse response;
        if (!contentType.isEmpty())
            response.headers = {{"Content-Type", contentType}};
        // The response is set in the row without a type as well; it merely carries no Content-Type
        // header, which is what yields 5.
        t.response = response;
        QCOMPARE(t.responseContentType(), expected);
        if (contentType.isEmpty()) {
            // Asked again once the type is known.
            t.response->headers = {{"Content-Type", "application/json"}};
            // A 5 must not be remembered as the final answer: the same record, given its header
            // afterwards, has to answer 0.
            QCOMPARE(t.responseContentType(), 0);
        }
    }

    void responseLength_data()
    {
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<qint64>("expected");
        // "HTTP/1.1 200 OK\r\n" 17 + "A: 1\r\n" 6 + "Bb: 22\r\n" 8 + "\r\n" 2 + body 5
        QTest::newRow("full status line") << QByteArray("OK") << qint64(17 + 6 + 8 + 2 + 5);
        // "HTTP/1.1 200" gets a blank and "\r\n": 15
        QTest::newRow("two parts") << QByteArray() << qint64(15 + 6 + 8 + 2 + 5);
    }
    void responseLength()
    {
        QFETCH(QByteArray, reason);
        QFETCH(qint64, expected);
        PZNetworkTransaction t;
        // The protocol version is left unset here, so the "HTTP/1.1" counted in the rows is the
        // default of the response. The sums come to 38 with a reason phrase and 36 without one.
        PZHTTPResponse response;
        response.statusCode = 200;
        response.reasonPhrase = reason;
        response.headers = {{"A", "1"}, {"Bb", "22"}};
        t.response = response;
        t.responseBody = "hello";
        QCOMPARE(t.responseLength(), expected);
    }

    void requestLengthCountsLineHeadersAndBody()
    {
        PZNetworkTransaction t;
        // The query is not counted: only "/a/b" enters the request line, not "?x=1". Header lines
        // are counted differently from those of a response, with no blank after the colon and a
        // single newline, so "K:vv\n" is 5.
        t.request = QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1/a/b?x=1")));
        t.request.setRawHeader("K", "vv");
        t.requestMethod = "POST";
        t.requestBody = "12345";
        // "POST /a/b HTTP/1.1\r\n" 20 + "K:vv\n" 5 + 5
        QCOMPARE(t.requestLength(), qint64(30));
    }

    // The recorder's own times, 100, 9 and 8, are set first and must all give way once metrics are
    // there. Latency is the response start less the interval start: 51.25 - 50 = 1.25.
    void metricsWinOverTheRecordersOwnTimes()
    {
        PZNetworkTransaction t;
        t.startTimeValue = 100;
        t.durationValue = 9;
        t.latencyValue = 8;
        PZURLSessionTaskMetrics metrics;
        metrics.taskIntervalStart = 50;
        metrics.taskIntervalDuration = 2.5;
        PZURLSessionTaskTransactionMetrics fetch;
        fetch.responseStartDate = 51.25;
        metrics.transactionMetrics = {fetch};
        t.setTaskMetrics(metrics);
        QVERIFY(t.useURLSessionTaskMetrics());
        QCOMPARE(t.startTime(), 50.0);
        QCOMPARE(t.duration(), 2.5);
        QCOMPARE(t.latency(), 1.25);
    }

    void statesAndTheFlatForm()
    {
        QCOMPARE(PZNetworkTransaction::readableStringFromTransactionState(2), std::optional<QString>(QStringLiteral("Receiving Data")));
        // A state number outside the known ones gives no text at all, not an empty one.
        QCOMPARE(PZNetworkTransaction::readableStringFromTransactionState(7), std::optional<QString>());
        PZNetworkTransaction t;
        t.requestID = QStringLiteral("9");
        t.requestIndex = 4;
        t.request = QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1/x")));
        t.requestMethod = "POST";
        t.requestBody = R"({"a":1})";
        t.transactionState = PZNetworkTransaction::Finished;
        // The fields are filled by position: URL, status code, reason phrase, protocol version,
        // headers. Reordering them in the struct would change what this line means.
        t.response = PZHTTPResponse{QStringLiteral("http://127.0.0.1/x"), 201, "Created", "HTTP/1.1", {{"X", "y"}}};
        t.responseBody = "ok";
        const QJsonObject flat = t.dictionaryFromAllProperty();
        // In the flat form a missing error reads as empty text, and on the way back it must become
        // "no error" again; an empty error that has a value would turn a success into a failure.
        QCOMPARE(flat.value("error").toString(), QString());
        QCOMPARE(flat.value("request").toObject().value("body").toString(), QStringLiteral(R"({"a":1})"));
        const auto back = PZNetworkTransaction::transactionFromPropertyDictionary(flat);
        QVERIFY(back);
        QVERIFY(!back->error.has_value());
        QCOMPARE(back->requestIndex, qint64(4));
        QCOMPARE(back->response->statusCode, 201);
        QCOMPARE(back->requestMethod, QByteArray("POST"));
        QCOMPARE(back->responseBody, QByteArray("ok"));
        // A dictionary with nothing but an id is refused as a whole and gives no half-filled
        // record.
        QVERIFY(!PZNetworkTransaction::transactionFromPropertyDictionary(QJsonObject{{"id", "1"}}));
    }

    // --- the recorder

    void theServerSeesTheSameBytesWithTheRecorderOnAndOff()
    {
        // The keyword is not ASCII, so a recorder that decoded the body and encoded it anew would
        // have a chance to show up in the byte comparison.
        const QByteArray body = R"({"param":{"wid":"10001","keyword":"连衣裙"}})";
        QList<SandboxGateway::Received> seen;
        QList<QByteArray> answers;
        // The pass without the recorder comes first and serves as the reference for the second.
        // The gateway's list is emptied before each, so last() belongs to the pass at hand.
        for (bool on : {false, true}) {
            if (on)
                PZNetworkMonitor::sharedMonitor().start();
            m_gateway.clearReceived();
            answers << networkSend(*m_manager, echoUrl(), "POST", body);
            seen << m_gateway.received().last();
        }
        QCOMPARE(seen.at(1).body, seen.at(0).body);
        QCOMPARE(seen.at(1).body, body);
        // The headers are compared whole: a recorder that marked its requests with a header of its
        // own would fail here.
        QCOMPARE(seen.at(1).headers, seen.at(0).headers);
        QCOMPARE(answers.at(1), answers.at(0));
        // Two requests were sent, but only the second went out while the monitor ran.
        QCOMPARE(networkRecords().size(), 1);
    }

    void oneRecordPerRequestWithABody_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("records");
        QTest::newRow("POST") << QByteArray("POST") << QByteArray(R"({"a":1})") << 1;
        QTest::newRow("PUT with a body") << QByteArray("PUT") << QByteArray(R"({"a":1})") << 1;
        // A GET without a body is followed to its end like the others but leaves nothing in the
        // store.
        QTest::newRow("GET") << QByteArray("GET") << QByteArray() << 0;
    }
    void oneRecordPerRequestWithABody()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, body);
        QFETCH(int, records);
        PZNetworkMonitor::sharedMonitor().start();
        PZAPMManager::registerUserData(QVariantMap{{"wid", 10001}});
        const QByteArray answer = networkSend(*m_manager, echoUrl(), verb, body);
        // The client can have its answer before the observers are told of the end, so this waits
        // instead of checking once.
        QTRY_COMPARE(m_watch.endedCopy().size(), 1);
        const QList<QJsonObject> found = networkRecords();
        QCOMPARE(found.size(), records);
        QCOMPARE(m_watch.endedCopy().first().received, qint64(answer.size()));
        // An ended transaction must leave the recorder's live set, or the set would grow with each
        // request.
        QCOMPARE(PZNetworkRecorder::defaultRecorder().liveCountForTesting(), 0);
        if (!records)
            return;
        const QJsonObject record = found.first();
        // The resource starts with "POST" for a PUT too; the verb that was really sent stands
        // under "method" below.
        QCOMPARE(record.value("resource").toString(), QStringLiteral("POST ") + echoUrl());
        QCOMPARE(record.value("type").toString(), QStringLiteral("request"));
        QCOMPARE(record.value("error").toInt(), 0);
        const QJsonObject http = record.value("meta").toObject().value("http").toObject();
        QCOMPARE(http.value("status_code").toInt(), 200);
        QCOMPARE(http.value("method").toString(), QString::fromLatin1(verb));
        QCOMPARE(http.value("url").toString(), echoUrl());
        // The user data registered before the request is carried inside the record.
        QCOMPARE(http.value("user").toObject().value("wid").toInt(), 10001);
        QVERIFY(record.value("start").isDouble());
        QVERIFY(record.value("duration").toInteger() >= 0);
        // Network records are stored in rows of type 2; the pages test finds the package's event
        // records under type 3.
        QCOMPARE(PZAPMDBManager::rowsForTesting().first().value("type").toInt(), 2);
    }

    void theTraceTicketComesFromAnObjectAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("traceID");
        QTest::newRow("object") << QByteArray(R"({"errcode":"0","globalTicket":"gt-0001"})") << "gt-0001";
        QTest::newRow("array") << QByteArray(R"([{"globalTicket":"gt-0001"}])") << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << "";
        QTest::newRow("key written with escapes") << QByteArray("{\"\\u0067lobal\\u0054icket\":\"gt-0002\"}") << "gt-0002";
        QTest::newRow("escapes elsewhere, no ticket") << QByteArray("{\"m\":\"a\\\"b\",\"errcode\":\"0\"}") << "";
        QTest::newRow("no ticket") << QByteArray(R"({"errcode":"0","data":{"n":1}})") << "";
        QTest::newRow("the name only inside a text") << QByteArray(R"({"m":"globalTicket"})") << "";
        // A ticket that is a number is taken over as its text, not dropped.
        QTest::newRow("a ticket given as a number") << QByteArray(R"({"globalTicket":42})") << "42";
        QTest::newRow("the name alone, not JSON") << QByteArray("globalTicket") << "";
    }
    void theTraceTicketComesFromAnObjectAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, traceID);
        SandboxGateway::Behaviour behaviour;
        behaviour.rawBody = answer;
        m_gateway.setBehaviour(QString::fromLatin1(SandboxGateway::EchoPath), behaviour);
        PZNetworkMonitor::sharedMonitor().start();
        networkSend(*m_manager, echoUrl(), "POST", "{}");
        QTRY_COMPARE(m_watch.endedCopy().size(), 1);
        QCOMPARE(m_watch.endedCopy().first().traceID, traceID);
    }

    void aFailureKeepsNoRecordButReachesThePage()
    {
        QObject page;
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder([&page] { return &page; });
        QList<int> stepped;
        QMutex lock;
        PZNetworkRecorder::defaultRecorder().setPageStep([&](PZNetworkTransaction &t) {
            QMutexLocker guard(&lock);
            stepped << t.transactionState;
        });
        PZNetworkMonitor::sharedMonitor().start();
        // A second gateway is started only to obtain an address and stopped again, so the request
        // goes to a server that no longer answers.
        SandboxGateway closed;
        QVERIFY(closed.start(0));
        const QString url = closed.baseUrl() + "/test/echo";
        closed.stop();
        networkSend(*m_manager, url, "POST", "{}");
        QTRY_COMPARE(m_watch.endedCopy().size(), 1);
        QCOMPARE(m_watch.endedCopy().first().state, 4);
        QVERIFY(m_watch.endedCopy().first().error.has_value());
        QCOMPARE(m_watch.endedCopy().first().page.data(), &page);
        QVERIFY(networkRecords().isEmpty());
        // The lock is taken only after the waits are over. The page step takes the same lock and
        // QMutex is not recursive, so holding it while events are processed could block for good.
        QMutexLocker guard(&lock);
        // The page step is called twice, at the start with state 1 and at the end with state 4,
        // the failed state.
        QCOMPARE(stepped, QList<int>({1, 4}));
    }

    // The picture loader sends from a thread of its own: its requests still count for the page on
    // screen, looked up on the main thread, while the sending thread goes on.
    void aRequestOfAnotherThreadReachesThePageOnScreen()
    {
        QObject page;
        bool foundOnMain = false;
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder([&page, &foundOnMain]() -> QObject * {
            // Remembers whether the lookup ran on the application's main thread, since the request
            // itself is made on another one.
            foundOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            return &page;
        });
        QList<int> stepped;
        QMutex lock;
        PZNetworkRecorder::defaultRecorder().setPageStep([&](PZNetworkTransaction &t) {
            QMutexLocker guard(&lock);
            stepped << t.transactionState;
        });
        PZNetworkMonitor::sharedMonitor().start();
        const QString url = echoUrl();
        std::unique_ptr<QThread> sender(QThread::create([url] {
            // A network manager may be used only from the thread it lives in, so the sender makes
            // its own and leaves the shared one alone.
            std::unique_ptr<QNetworkAccessManager> manager(platform::NetworkAccess::make(nullptr));
            manager->setProxy(QNetworkProxy::NoProxy);
            networkSend(*manager, url, "POST", "{}");
        }));
        sender->start();
        // Waiting with QTRY keeps the main thread's events running, so the page lookup can be
        // carried out there. A plain wait() would hold it up, which is the case the next test sets
        // up.
        QTRY_VERIFY(sender->isFinished());
        QTRY_COMPARE(m_watch.endedCopy().size(), 1);
        QCOMPARE(m_watch.endedCopy().first().state, 3);
        QVERIFY(foundOnMain);
        QMutexLocker guard(&lock);
        QCOMPARE(stepped, QList<int>({1, 3}));
    }

    // While the main thread is busy, another thread's request is recorded to its end without
    // waiting for it; its page steps follow, in order, once the main thread has found the page.
    void aBusyMainThreadHoldsUpNoRecording()
    {
        QObject page;
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder([&page]() -> QObject * { return &page; });
        QList<int> stepped;
        QList<QObject *> steppedPages;
        QMutex lock;
        PZNetworkRecorder::defaultRecorder().setPageStep([&](PZNetworkTransaction &t) {
            QMutexLocker guard(&lock);
            stepped << t.transactionState;
            steppedPages << t.viewController.data();
        });
        PZNetworkMonitor::sharedMonitor().start();
        const QString url = echoUrl();
        std::unique_ptr<QThread> sender(QThread::create([url] {
            std::unique_ptr<QNetworkAccessManager> manager(platform::NetworkAccess::make(nullptr));
            manager->setProxy(QNetworkProxy::NoProxy);
            networkSend(*manager, url, "POST", "{}");
        }));
        sender->start();
        // The main thread takes no event until the exchange has been recorded to its end.
        QVERIFY(sender->wait(30000));
        QDeadlineTimer patience(30000);
        // Yielding handles no events, so the main thread stays busy as far as the recorder can
        // tell. The deadline ends the loop if the recording never completes.
        while (m_watch.endedCopy().isEmpty() && !patience.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(m_watch.endedCopy().size(), 1);
        QCOMPARE(m_watch.endedCopy().first().state, 3);
        {
            // With no event taken, the page cannot have been looked up, so no step may have run.
            // The inner scope frees the lock before the wait below needs it.
            QMutexLocker guard(&lock);
            QVERIFY(stepped.isEmpty());
        }
        // The temporary locker lives to the end of the full expression, so the list is compared
        // under the lock, and the lock is free again while QTRY processes events between two
        // tries.
        QTRY_COMPARE((QMutexLocker(&lock), stepped), QList<int>({1, 3}));
        QMutexLocker guard(&lock);
        // The step for the start was held back too, and still has to carry the page by the time it
        // runs.
        QCOMPARE(steppedPages, (QList<QObject *>{&page, &page}));
    }

    void theFrameworksOwnServersAreNotRecorded()
    {
        PZNetworkMonitor::sharedMonitor().start();
        // This request goes first and is awaited, so if it were recorded it would stand ahead of
        // the echo request and the checks on count and URL would fail.
        networkSend(*m_manager, PZAPMConfig::getStrategyUrl(QStringLiteral("configManage/info")), "POST",
                    R"({"param":{"appKey":"x"}})");
        networkSend(*m_manager, echoUrl(), "POST", "{}");
        QTRY_COMPARE(m_watch.endedCopy().size(), 1);
        QCOMPARE(networkRecords().size(), 1);
        QCOMPARE(networkRecords().first().value("meta").toObject().value("http").toObject().value("url").toString(), echoUrl());
    }

    void aStoppedMonitorRecordsNothing()
    {
        PZNetworkMonitor::sharedMonitor().start();
        PZNetworkMonitor::sharedMonitor().stop();
        QVERIFY(!PZNetworkMonitor::sharedMonitor().isRunning());
        networkSend(*m_manager, echoUrl(), "POST", "{}");
        // The store is asked first because that drains the recorder; the watcher is looked at only
        // after that.
        QVERIFY(networkRecords().isEmpty());
        QVERIFY(m_watch.endedCopy().isEmpty());
    }
};

QN_TEST_MAIN(tst_PZAPMNetwork)
#include "tst_PZAPMNetwork.moc"
