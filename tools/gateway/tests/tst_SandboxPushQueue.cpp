// The push service's queue on its own: only the signed-in device's token reads or sends, a poll
// hands out every message not yet acknowledged (numbered in order), an acknowledged one leaves,
// a poll with nothing queued waits no longer than asked, and a stop cuts the wait short.

#include "QNTestMain.h"
#include "SandboxPushQueue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Drives SandboxPushQueue without a server or a real wait. Tests put messages in with enqueue() or
// the send route, and spqAsk passes a poll or send to answer() and unpacks the returned status and
// JSON into an SpqReply. The queue keeps its messages between calls, so the order of polls and
// acknowledgements within a test matters, while each test or row starts with a queue of its own.
const QString kSpqPoll = QStringLiteral("/push/poll");
const QString kSpqSend = QStringLiteral("/push/send");
const QString kSpqToken = QStringLiteral("device-token");

// Holds two separate results: status is the HTTP status and errcode the code inside the JSON. A
// refused token gives 200 with "401", so checking the status alone would miss it.
struct SpqReply
{
    int status = 0;
    QString errcode;
    QList<qint64> seqs;
    QJsonArray messages;
};

// `pause` answers whether the gateway is stopping; it never sleeps here: a test must not wait.
SpqReply spqAsk(SandboxPushQueue &queue, const QString &route, const QString &token, const QJsonObject &body = {},
                const QString &wait = QStringLiteral("0"), const QString &ack = QString(), bool stopping = false)
{
    // The session's token is fixed to kSpqToken, and the token argument is what the caller
    // presents. The callback returns at once with the chosen answer, so a poll goes on or stops
    // without the test sleeping.
    int pauses = 0;
    const auto [status, bytes] = queue.answer(route, token, kSpqToken, body, wait, ack, [&pauses, stopping](int) {
        ++pauses;
        return stopping;
    });
    SpqReply reply;
    reply.status = status;
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    reply.errcode = json.value("errcode").toString();
    reply.messages = json.value("data").toObject().value("messages").toArray();
    // std::as_const keeps the loop from detaching the shared array, as iterating over a non-const
    // Qt container can do.
    for (const QJsonValue &message : std::as_const(reply.messages))
        reply.seqs.append(message.toObject().value("seq").toInteger());
    return reply;
}
} // namespace

class tst_SandboxPushQueue : public QObject
{
    Q_OBJECT

private slots:
    // One message is queued before each row, so "pending" is 1 unless the request adds one. The
    // accepted poll leaves it at 1 too, since handing a message out does not remove it; the
    // accepted send makes it 2.
    void onlyTheSignedInDevice_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("pending");
        const QJsonObject notice{{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", "E1"}};
        QTest::newRow("poll with the session token") << kSpqPoll << kSpqToken << QJsonObject() << "0" << 1;
        QTest::newRow("poll with another token") << kSpqPoll << "stolen" << QJsonObject() << "401" << 1;
        QTest::newRow("poll without a token") << kSpqPoll << "" << QJsonObject() << "401" << 1;
        QTest::newRow("send a message") << kSpqSend << kSpqToken << notice << "0" << 2;
        // An empty body is refused even with the right token, and nothing is queued.
        QTest::newRow("send nothing") << kSpqSend << kSpqToken << QJsonObject() << "400" << 1;
        QTest::newRow("send with another token") << kSpqSend << "stolen" << notice << "401" << 1;
    }
    void onlyTheSignedInDevice()
    {
        QFETCH(QString, route);
        QFETCH(QString, token);
        QFETCH(QJsonObject, body);
        QFETCH(QString, errcode);
        QFETCH(int, pending);
        SandboxPushQueue queue;
        queue.enqueue({{"kind", "instruction"}, {"type", 3}, {"message", "{}"}});
        const SpqReply reply = spqAsk(queue, route, token, body);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.errcode, errcode);
        QCOMPARE(queue.pending(), pending);
        // A refused request must not leak the message that is waiting.
        if (errcode != QLatin1String("0"))
            QVERIFY(reply.messages.isEmpty());
    }

    // An acknowledgement covers its number and those before it: "3" clears 1, 2 and 3 in one go,
    // and "1" leaves 2 and 3. A number past the last clears the queue, and text that is no number
    // clears nothing.
    void acknowledgedMessagesLeave_data()
    {
        QTest::addColumn<QString>("ack");
        QTest::addColumn<QList<qint64>>("seqs");
        QTest::newRow("nothing acknowledged") << "" << QList<qint64>{1, 2, 3};
        QTest::newRow("the first") << "1" << QList<qint64>{2, 3};
        QTest::newRow("all") << "3" << QList<qint64>{};
        QTest::newRow("beyond the last") << "99" << QList<qint64>{};
        QTest::newRow("not a number") << "x" << QList<qint64>{1, 2, 3};
    }
    void acknowledgedMessagesLeave()
    {
        QFETCH(QString, ack);
        QFETCH(QList<qint64>, seqs);
        SandboxPushQueue queue;
        // A new queue numbers its messages from 1, so these become 1, 2 and 3.
        for (const char *order : {"E1", "E2", "E3"})
            queue.enqueue({{"kind", "notice"}, {"orderType", "ec_delivery_order"}, {"orderNum", order}});
        const SpqReply reply = spqAsk(queue, kSpqPoll, kSpqToken, {}, QStringLiteral("0"), ack);
        QCOMPARE(reply.errcode, QStringLiteral("0"));
        QCOMPARE(reply.seqs, seqs);
        // The acknowledged messages must be gone from the queue itself, not just left out of this
        // answer.
        QCOMPARE(queue.pending(), int(seqs.size()));
    }

    // Delivery counts only once it is acknowledged. E1 is number 1 and comes back on each poll
    // until "1" is sent; E2 then gets number 2, so numbers go on rising and are not used again.
    void aMessageOutlivesAPollThatWasCutOff()
    {
        SandboxPushQueue queue;
        queue.enqueue({{"kind", "notice"}, {"orderNum", "E1"}});
        QCOMPARE(spqAsk(queue, kSpqPoll, kSpqToken).seqs, QList<qint64>{1});
        // The device never saw that answer: it polls again without acknowledging.
        QCOMPARE(spqAsk(queue, kSpqPoll, kSpqToken).seqs, QList<qint64>{1});
        queue.enqueue({{"kind", "notice"}, {"orderNum", "E2"}});
        QCOMPARE(spqAsk(queue, kSpqPoll, kSpqToken, {}, QStringLiteral("0"), QStringLiteral("1")).seqs, QList<qint64>{2});
        // This poll acknowledges nothing, so E2 is still there to be read.
        const QJsonObject message = spqAsk(queue, kSpqPoll, kSpqToken).messages.first().toObject();
        QCOMPARE(message.value("orderNum").toString(), QStringLiteral("E2"));
    }

    void anEmptyPollEndsWithItsWaitOrTheStop()
    {
        SandboxPushQueue queue;
        // Running out of time is a normal end: code "0" with no messages.
        const SpqReply empty = spqAsk(queue, kSpqPoll, kSpqToken, {}, QStringLiteral("40"));
        QCOMPARE(empty.errcode, QStringLiteral("0"));
        QVERIFY(empty.messages.isEmpty());
        // The callback now reports a stop, which ends the poll with the HTTP status 503 instead of
        // an empty success, so the device can tell the two apart.
        const SpqReply stopped = spqAsk(queue, kSpqPoll, kSpqToken, {}, QStringLiteral("1000"), QString(), true);
        QCOMPARE(stopped.status, 503);
    }

    void resetEmptiesTheQueue()
    {
        SandboxPushQueue queue;
        queue.enqueue({{"kind", "notice"}});
        // Calls reset() and handles() through the SandboxService interface; pending() is read from
        // the queue itself.
        SandboxService &service = queue;
        service.reset();
        QCOMPARE(queue.pending(), 0);
        // Resetting drops the messages but not the routes, and a route is matched by its full
        // path, not by "/push/" alone.
        QVERIFY(service.handles(kSpqPoll));
        QVERIFY(service.handles(kSpqSend));
        QVERIFY(!service.handles(QStringLiteral("/push/other")));
    }
};

QN_TEST_MAIN(tst_SandboxPushQueue)
#include "tst_SandboxPushQueue.moc"
