// Batched, gzip-compressed uploads with retries, against the sandbox gateway on 127.0.0.1.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "StatisticsTestCapture.h"
#include "StatisticsDAO.h"
#include "StatisticsRequestSerializer.h"
#include "StatisticsSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
using StatisticsTest::kUploadRoute;

// Builds event i with a name holding an ampersand, which is the character the upload test later
// expects percent-encoded.
StatisticsObject makeEvent(int i, const QString &id = QString())
{
    StatisticsObject object = StatisticsObject::makeObjectWithParams({{"i", i}, {"name", "a&b"}});
    // The test is for a null id, not an empty one: an id that is passed in is used as given, and a
    // call without one gets an id derived from i, so makeEvent(7) is ID-7 each time. That
    // repeatability lets a test offer the same event twice.
    object.setIdentityID(id.isNull() ? QStringLiteral("ID-%1").arg(i) : id);
    return object;
}
} // namespace

// One gateway serves the whole class, while the folder, configuration and session are made anew
// for each test, so rows and waiting events do not carry over.
class tst_StatisticsSession : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    // The order of these three matters: members are destroyed in reverse, so the session goes
    // before the configuration it was given, and the folder holding the store's file goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<StatisticsConfiguration> m_configuration;
    std::unique_ptr<StatisticsSession> m_session;

    // The cast is unchecked. It holds because the tests here leave the configuration's own cache
    // in place; a test that installs another kind with setCache must not call this.
    StatisticsDAO *store() { return static_cast<StatisticsDAO *>(m_configuration->cache()); }

    // Writes each event to the store before the session gets it, so a test can tell from the rows
    // whether an upload was taken as delivered (row gone) or failed (row kept, fail count raised).
    // Ids follow the index, so ranges must not overlap if each event is to have its own row: 0 to
    // 119, then 120 to 129.
    void addStored(StatisticsSession &session, int from, int count)
    {
        QList<StatisticsObject> objects;
        for (int i = from; i < from + count; ++i) {
            objects << makeEvent(i);
            store()->insertOneStatistics(objects.last());
        }
        // The tasks are started within this call; callers look at taskArray() straight after it
        // without waiting.
        session.addStatistics(objects);
    }

    // Every record that reached the gateway, unzipped.
    QList<QJsonArray> uploadedBatches()
    {
        QList<QJsonArray> batches;
        const auto received = m_gateway.received();
        for (const auto &request : received) {
            if (request.path != kUploadRoute)
                continue;
            // The gateway's HTTP library inflates "Content-Encoding: gzip" bodies itself and
            // refuses ones that are not gzip.
            const QByteArray plain = StatisticsRequestSerializer::gunzip(request.body).value_or(request.body);
            // A body that is not JSON gives an empty array here, so the request still counts as a
            // batch.
            batches << QJsonDocument::fromJson(plain).array();
        }
        return batches;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // These two intervals are static, shared by all sessions in the process, so setting them
        // once is enough. They keep the resends and the waiting timer within the time the polling
        // checks allow.
        StatisticsTask::setRetryIntervalMsForTesting(30);
        StatisticsSession::setWaitingIntervalMsForTesting(30);
    }

    void init()
    {
        m_gateway.clearBehaviours();
        // A send the test before held is released above; its handler lets go on its own thread,
        // and a hold still counted would pass for this test's own.
        QTRY_COMPARE(m_gateway.heldCount(kUploadRoute), 0);
        m_gateway.clearReceived();
        m_dir = std::make_unique<QTemporaryDir>();
        m_configuration = std::make_shared<StatisticsConfiguration>();
        m_configuration->cacheFolder = m_dir->path();
        m_configuration->url = m_gateway.baseUrl() + kUploadRoute;
        m_configuration->requestBodyGZiped = true;
        // The session shares this configuration object with the test. Tests change maxRetryCount
        // or url after this point, and do so before adding events, so that the first send already
        // sees the change.
        m_session = std::make_unique<StatisticsSession>(m_configuration);
    }

    void cleanup()
    {
        m_session.reset();
        m_configuration.reset();
        m_dir.reset();
    }

    void batchesOfFiftyThreeAtATime()
    {
        // Holding the answers keeps the tasks in flight; otherwise they could finish before their
        // number and sizes are compared.
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(kUploadRoute, held);
        addStored(*m_session, 0, 120);
        const auto tasks = m_session->taskArray();
        QCOMPARE(tasks.size(), 3);
        // 120 events are cut as 50 + 50 + 20: a short last batch is sent at once when a slot is
        // free, without waiting to fill up.
        QCOMPARE(tasks.at(0)->taskDatas().size(), 50);
        QCOMPARE(tasks.at(1)->taskDatas().size(), 50);
        QCOMPARE(tasks.at(2)->taskDatas().size(), 20);
        QCOMPARE(m_session->sendingCount(), qint64(3));
        // A fourth batch waits for a free slot.
        addStored(*m_session, 120, 10);
        QCOMPARE(m_session->taskArray().size(), 3);
        QCOMPARE(m_session->waitingTaskDataArray().size(), 10);
        m_gateway.clearBehaviours(); // the three answer now, and the fourth at once

        QTRY_VERIFY_WITH_TIMEOUT(m_session->taskArray().isEmpty(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(store()->queryAllStatistics().isEmpty()); // delivered rows are deleted
        const auto batches = uploadedBatches();
        QCOMPARE(batches.size(), 4);
        QSet<int> seen;
        for (const auto &batch : batches) {
            // Only the upper bound is checked, since uploads that run side by side may arrive in
            // any order.
            QVERIFY(batch.size() <= 50);
            for (const auto &record : batch) {
                QCOMPARE(record.toObject().value("name").toString(), QStringLiteral("a%26b"));
                seen.insert(record.toObject().value("i").toInt());
            }
        }
        // 120 from the first call and 10 from the second; a missing event would leave the set
        // smaller.
        QCOMPARE(seen.size(), 130);
        const auto first = m_gateway.received().first();
        QCOMPARE(first.method, QStringLiteral("POST"));
        QCOMPARE(first.headers.value("content-encoding"), QStringLiteral("gzip"));
        QCOMPARE(first.headers.value("content-type"), QStringLiteral("application/json"));
        QCOMPARE(first.headers.value("accept"), QStringLiteral("application/json"));
    }

    // Only an envelope that says success lets the rows go; a 2xx page of another kind (a proxy's
    // or a portal's HTML, an error code, no body) is a failed send and keeps them.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("200 errcode \"0\"") << 200 << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"ok\"}") << false << true;
        QTest::newRow("200 code 0") << 200 << QByteArray("{\"code\":0,\"msg\":\"ok\"}") << false << true;
        QTest::newRow("200 success true") << 200 << QByteArray("{\"success\":true}") << false << true;
        QTest::newRow("200 HTML page") << 200 << QByteArray("<html><body>Welcome to the hotel Wi-Fi</body></html>")
                                       << false << false;
        QTest::newRow("200 malformed bytes") << 200 << QByteArray() << true << false;
        QTest::newRow("200 error code") << 200 << QByteArray("{\"errcode\":\"1010920200005\",\"errmsg\":\"no\"}") << false
                                        << false;
        // Success needs the fields to agree: a zero code does not outweigh an explicit false.
        QTest::newRow("200 code 0 but success false") << 200 << QByteArray("{\"errcode\":\"0\",\"success\":false}")
                                                      << false << false;
        QTest::newRow("200 JSON list") << 200 << QByteArray("[]") << false << false;
        QTest::newRow("200 object without envelope") << 200 << QByteArray("{\"data\":{}}") << false << false;
        QTest::newRow("204 empty") << 204 << QByteArray() << false << false;
        QTest::newRow("500") << 500 << QByteArray("{}") << false << false;
        QTest::newRow("404") << 404 << QByteArray("{}") << false << false;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, malformed);
        QFETCH(bool, delivered);
        m_configuration->maxRetryCount = 1; // one send, then give up
        SandboxGateway::Behaviour answer;
        answer.httpStatus = status;
        if (malformed)
            answer.malformedBody = true;
        else
            answer.rawBody = body;
        m_gateway.setBehaviour(kUploadRoute, answer);
        addStored(*m_session, 0, 2);
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        // With a limit of one, a refused answer must not lead to a second request.
        QCOMPARE(m_gateway.count(kUploadRoute), 1);
        const auto rows = store()->queryAllStatistics();
        if (delivered) {
            QVERIFY(rows.isEmpty());
        } else {
            QCOMPARE(rows.size(), 2); // kept, with one more failure
            QCOMPARE(rows.at(0).failCount(), qint64(1));
            QCOMPARE(rows.at(1).failCount(), qint64(1));
        }
    }

    // A run of uploads answered by an HTML page keeps every event; once the server answers
    // again, the next history load delivers them all.
    void htmlAnswersKeepTheQueueUntilTheServerAccepts()
    {
        // The limit counts all sends of a batch, the first included, so 2 means one send and one
        // resend.
        m_configuration->maxRetryCount = 2;
        SandboxGateway::Behaviour portal;
        portal.httpStatus = 200;
        portal.rawBody = QByteArray("<!DOCTYPE html><html><head><title>Login</title></head></html>");
        m_gateway.setBehaviour(kUploadRoute, portal);
        addStored(*m_session, 0, 60);
        // An empty task list means only that the batches are finished, delivered or given up; the
        // request count and the rows below tell which.
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        QCOMPARE(m_gateway.count(kUploadRoute), 4); // two batches, two sends each
        QCOMPARE(store()->queryAllStatistics().size(), 60);

        m_gateway.clearBehaviours();
        // After giving up, the session no longer holds these events, so they have to be read back
        // from the store and handed over again, as 50 + 10.
        m_session->addStatistics(store()->queryAllStatistics());
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        QVERIFY(store()->queryAllStatistics().isEmpty());
    }

    void failingServerGetsFiveSendsThenRowsWait()
    {
        SandboxGateway::Behaviour down;
        down.httpStatus = 500;
        m_gateway.setBehaviour(kUploadRoute, down);
        addStored(*m_session, 0, 3);
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        QCOMPARE(m_gateway.count(kUploadRoute), 5);
        const auto rows = store()->queryAllStatistics();
        QCOMPARE(rows.size(), 3);
        // The fail count rises once for each batch given up, not once for each send: five failed
        // sends take it from 0 to 1.
        for (const auto &row : rows)
            QCOMPARE(row.failCount(), qint64(1));
        QVERIFY(m_session->waitingTaskDataArray().isEmpty()); // they left memory
    }

    void stopResendsWithFewerSendsLeft()
    {
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        // Only the first request is held; the resend after the cancel gets the gateway's normal
        // answer.
        heldOnce.times = 1;
        m_gateway.setBehaviour(kUploadRoute, heldOnce);
        addStored(*m_session, 0, 1);
        // A QPointer turns null when the task is deleted, which is how the test sees its end below
        // without touching a dead object.
        QPointer<StatisticsTask> task = m_session->taskArray().value(0);
        QVERIFY(task);
        // The cancel must hit a request that has reached the gateway; cancelled earlier, it might
        // never be counted and the totals of 1 and 2 would not hold.
        QTRY_COMPARE(m_gateway.heldCount(kUploadRoute), 1);
        QCOMPARE(m_gateway.count(kUploadRoute), 1);
        m_session->cancelAllTask(); // the app resigns active
        QVERIFY(task->state() != StatisticsTask::Sending);
        // The cancelled request reports a failure and the task sends again later.
        QTRY_VERIFY(task.isNull());
        // The held send and one resend.
        QCOMPARE(m_gateway.count(kUploadRoute), 2);
        QVERIFY(store()->queryAllStatistics().isEmpty());
    }

    void stopOnLastSendGivesUp()
    {
        // The cancelled send uses up the only one allowed, so unlike in the test above no resend
        // follows and the row stays with one failure.
        m_configuration->maxRetryCount = 1;
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        heldOnce.times = 1;
        m_gateway.setBehaviour(kUploadRoute, heldOnce);
        addStored(*m_session, 0, 1);
        QTRY_COMPARE(m_gateway.heldCount(kUploadRoute), 1);
        QCOMPARE(m_gateway.count(kUploadRoute), 1);
        m_session->cancelAllTask();
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        QCOMPARE(m_gateway.count(kUploadRoute), 1);
        QCOMPARE(store()->queryAllStatistics().value(0).failCount(), qint64(1));
    }

    void plainHttpOnlyToLoopback()
    {
        m_configuration->maxRetryCount = 1;
        // The gateway's loopback address is replaced by another host before the event is added;
        // the send fails, and the event is kept with one failure.
        m_configuration->url = QStringLiteral("http://statistics.example.invalid/pz/post");
        addStored(*m_session, 0, 1);
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        QCOMPARE(store()->queryAllStatistics().value(0).failCount(), qint64(1));
    }

    void singleEntryWaitsForFiftyOrTheTimer()
    {
        // Nothing starts below 50 until the timer fires; the 50th starts a task at once.
        for (int i = 0; i < 49; ++i)
            m_session->addTaskDataToArray(makeEvent(i));
        QVERIFY(m_session->taskArray().isEmpty());
        StatisticsObject anonymous = makeEvent(99, QStringLiteral(""));
        m_session->addTaskDataToArray(anonymous);
        QCOMPARE(m_session->taskArray().size(), 1);
        // The event added last stands at the head of the batch, ahead of 0 to 48.
        QCOMPARE(m_session->taskArray().first()->taskDatas().first().requestParams().value("i").toInt(), 99);
        // An event already travelling in a task is not taken again.
        m_session->addTaskDataToArray(makeEvent(0));
        QVERIFY(m_session->waitingTaskDataArray().isEmpty());
        m_session->addTaskDataToArray(makeEvent(200));
        // The first task may already be done when the timer moves event 200 into its own, so
        // seeing two tasks at once is not required; an empty waiting list will do.
        QTRY_VERIFY(m_session->taskArray().size() == 2 || m_session->waitingTaskDataArray().isEmpty());
        QTRY_VERIFY(m_session->taskArray().isEmpty());
        // One batch of 50 and one with event 200 alone.
        QCOMPARE(uploadedBatches().size(), 2);
    }
};

QN_TEST_GUILESS_MAIN(tst_StatisticsSession)
#include "tst_StatisticsSession.moc"
