// The trace record store against the sandbox's trace server: what is kept, the identity keys
// it adds, batches by maxCount, rows kept until the server took their batch, outages, the cap
// when nothing is ever sent, one batch in flight, rows of an earlier run, and first records
// stored from several threads.

#include "QNTestMain.h"
#include "PZAPMTestStage.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace PZAPMTestStage;

namespace {
QJsonObject storeRecord(int n) { return {{"name", QStringLiteral("r%1").arg(n)}, {"type", "debug"}, {"n", n}}; }
} // namespace

class tst_PZAPMRecordStore : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;

    SandboxMonitoringTraces &traces() { return m_gateway.service<SandboxMonitoringTraces>(); }

    void insert(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            PZAPMDBManager::insertItem(storeRecord(n), PZAPMDBManager::Host);
    }
    // The first record's batch held in flight and records 2 to `last` handed over behind it: the
    // second is stored at once, the others wait behind it at the gate.
    void holdTheFirstBatch(int last)
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway.setBehaviour(kTraceRoute, hold);
        allow(1);
        insert(1, 1);
        QTRY_COMPARE(m_gateway.heldCount(kTraceRoute), 1);
        insert(2, last);
        QTRY_COMPARE(PZAPMDBManager::rowsForTesting(false).size(), 2);
    }
    QList<int> storedNumbers()
    {
        QList<int> numbers;
        for (const QJsonObject &item : storedItems())
            numbers << item.value("n").toInt();
        return numbers;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }
    void init() { freshFramework(m_gateway, m_folder); }

    void nothingIsKeptWithoutAnAllowingStrategy_data()
    {
        QTest::addColumn<bool>("hasStrategy");
        QTest::newRow("no strategy yet") << false;
        QTest::newRow("upload refused") << true;
    }
    void nothingIsKeptWithoutAnAllowingStrategy()
    {
        QFETCH(bool, hasStrategy);
        if (hasStrategy)
            PZAPMConfig::sharedConfig().setStrategy(PZStrategyModel{false, false, 1});
        PZAPMConfig::sharedConfig().setReachabilityStatus(2);
        insert(1, 3);
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(0));
        QVERIFY(storedItems().isEmpty());
        QCOMPARE(m_gateway.count(kTraceRoute), 0);
    }

    void recordsCarryTheirIdentity()
    {
        allow(100);
        PZAPMConfig::sharedConfig().setEnvType(0);
        QNClock::setFixed(1767000000123);
        PZAPMDBManager::insertItem({{"name", "own"}, {"trace_id", "mine"}, {"service", "host"}}, PZAPMDBManager::Host);
        PZAPMDBManager::insertItem({{"name", "plain"}}, PZAPMDBManager::Launch);
        const QList<QJsonObject> rows = PZAPMDBManager::rowsForTesting();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value("type").toInt(), 4);
        QCOMPARE(rows.at(1).value("type").toInt(), 0);
        const QJsonObject own = rows.at(0).value("item").toObject();
        const QJsonObject plain = rows.at(1).value("item").toObject();
        QCOMPARE(own.value("trace_id").toString(), QStringLiteral("mine"));
        QCOMPARE(own.value("service").toString(), QStringLiteral("host")); // the record's own value wins
        QCOMPARE(plain.value("service").toString(), QStringLiteral("saas-fe-saas_ios"));
        const QRegularExpression stamped(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}_1767000000123$"));
        QVERIFY(stamped.match(plain.value("trace_id").toString()).hasMatch());
        QVERIFY(stamped.match(plain.value("span_id").toString()).hasMatch());
        QVERIFY(stamped.match(plain.value("parent_id").toString()).hasMatch());
        QCOMPARE(own.value("parent_id"), plain.value("parent_id"));
        QCOMPARE(own.value("span_id").toString().section('_', 0, 0), plain.value("span_id").toString().section('_', 0, 0));
        QCOMPARE(own.value("span_id").toString().section('_', 0, 0), PZAPMDBManager::spanID());
        QCOMPARE(plain.value("beat").toObject(),
                 QJsonObject({{"agent", "ios"}, {"environment", "qa"}, {"rprm_v", "ios-106"}}));
    }

    void aFullBatchLeavesAndIsDeletedOnceTaken()
    {
        allow(3);
        insert(1, 2);
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(2));
        QCOMPARE(m_gateway.count(kTraceRoute), 0);
        insert(3, 3);
        QTRY_COMPARE(traces().batches().size(), 1);
        QCOMPARE(names(traces().batches().first()), QStringList({"r1", "r2", "r3"}));
        QTRY_VERIFY(storedItems().isEmpty());
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(0));
        // The batch is the JSON array the sign covers.
        const SandboxGateway::Received sent = m_gateway.received().last();
        QCOMPARE(sent.headers.value("sign"), md5Hex(sent.body + appKey().left(10).toUtf8()));
    }

    void refusedBatchesStay_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("httpStatus");
        QTest::newRow("errcode 1") << "1" << 0;
        QTest::newRow("HTTP 503") << "" << 503;
    }
    void refusedBatchesStay()
    {
        QFETCH(QString, errcode);
        QFETCH(int, httpStatus);
        SandboxGateway::Behaviour refused;
        refused.errcode = errcode;
        refused.httpStatus = httpStatus;
        m_gateway.setBehaviour(kTraceRoute, refused);
        // Handed over together (stored together too, most often): only the third is the one
        // that fills a batch, so one request goes out.
        allow(3);
        insert(1, 3);
        QTRY_COMPARE(m_gateway.count(kTraceRoute), 1);
        QTRY_COMPARE(storedNumbers(), QList<int>({1, 2, 3}));
        // The next record sends the same oldest rows again, the only request since.
        m_gateway.clearBehaviours();
        insert(4, 4);
        QTRY_COMPARE(traces().batches().size(), 1);
        QCOMPARE(names(traces().batches().first()), QStringList({"r1", "r2", "r3"}));
        QCOMPARE(m_gateway.count(kTraceRoute), 2);
        QTRY_COMPARE(storedNumbers(), QList<int>({4}));
    }

    void anOutageKeepsRowsAndTheOldestLeaveFirst()
    {
        allow(3, 0);
        insert(1, 5);
        QCOMPARE(storedNumbers(), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(m_gateway.count(kTraceRoute), 0);
        PZAPMConfig::sharedConfig().setReachabilityStatus(1);
        insert(6, 6);
        QTRY_COMPARE(traces().batches().size(), 1);
        QCOMPARE(names(traces().batches().first()), QStringList({"r1", "r2", "r3"}));
        QTRY_COMPARE(storedNumbers(), QList<int>({4, 5, 6}));
    }

    void neverSentRowsAreCapped()
    {
        // maxCount 0 would select no row ever: the table keeps its newest thousand.
        allow(0);
        insert(1, 1004);
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(1000));
        const QList<int> numbers = storedNumbers();
        QCOMPARE(numbers.size(), 1000);
        QCOMPARE(numbers.first(), 5);
        QCOMPARE(numbers.last(), 1004);
        QCOMPARE(m_gateway.count(kTraceRoute), 0);
    }

    void oneBatchInFlightAtATime()
    {
        holdTheFirstBatch(3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_gateway.heldCount(kTraceRoute), 1);
        QCOMPARE(m_gateway.count(kTraceRoute), 1);
        m_gateway.clearBehaviours();
        QTRY_COMPARE(traces().batches().size(), 3);
        QCOMPARE(names(traces().records()), QStringList({"r1", "r2", "r3"}));
        QTRY_VERIFY(PZAPMDBManager::rowsForTesting().isEmpty());
    }

    // Records handed over but not yet stored when the app quits (here waiting behind a batch in
    // flight) go to the table as it quits: none is lost with the process.
    void recordsWaitingAtQuitAreStored()
    {
        holdTheFirstBatch(5);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        QList<int> numbers;
        for (const QJsonObject &row : PZAPMDBManager::rowsForTesting(false))
            numbers << row.value("item").toObject().value("n").toInt();
        QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5}));
        m_gateway.clearBehaviours();
        QTRY_COMPARE(traces().batches().size(), 2);
    }

    void rowsOfAnEarlierRunGoFirst()
    {
        allow(3, 0);
        insert(1, 2);
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(2));
        // The process ends; the next one opens the same file.
        PZAPMDBManager::resetForTesting();
        PZAPMDBManager::setDatabasePathForTesting(m_folder.filePath(QStringLiteral("PZAPMSDKCache.sqlite")));
        PZAPMConfig::sharedConfig().setReachabilityStatus(2);
        insert(3, 3);
        QTRY_COMPARE(traces().batches().size(), 1);
        QCOMPARE(names(traces().batches().first()), QStringList({"r1", "r2", "r3"}));
        QTRY_VERIFY(storedItems().isEmpty());
    }

    // The first records of a run come from several threads at once (the page hooks, the event
    // queue, the request recorder): whichever opens the store, none is stored before its table.
    void firstRecordsFromSeveralThreadsAreAllKept()
    {
        allow(1000);
        constexpr int kThreads = 8;
        constexpr int kEach = 3;
        for (int round = 0; round < 100; ++round) {
            PZAPMDBManager::resetForTesting();
            PZAPMDBManager::setDatabasePathForTesting(m_folder.filePath(QStringLiteral("round%1.sqlite").arg(round)));
            QSemaphore ready;
            QSemaphore go;
            std::vector<std::unique_ptr<QThread>> threads;
            for (int t = 0; t < kThreads; ++t) {
                threads.emplace_back(QThread::create([&ready, &go, t] {
                    ready.release();
                    go.acquire();
                    for (int n = 0; n < kEach; ++n)
                        PZAPMDBManager::insertItem(storeRecord(t * kEach + n), PZAPMDBManager::Host);
                }));
                threads.back()->start();
            }
            ready.acquire(kThreads);
            go.release(kThreads);
            for (const auto &thread : threads)
                QVERIFY(thread->wait());
            QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(kThreads * kEach));
            QList<int> numbers = storedNumbers();
            std::sort(numbers.begin(), numbers.end());
            QList<int> all;
            for (int n = 0; n < kThreads * kEach; ++n)
                all << n;
            QCOMPARE(numbers, all);
        }
    }

    void theStoreFileIsTheOwnersAlone()
    {
        allow(100);
        insert(1, 1);
        QCOMPARE(PZAPMDBManager::rowCountForTesting(), qint64(1));
        const QFile::Permissions permissions = QFile::permissions(PZAPMDBManager::databasePath());
        QVERIFY(!(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    }
};

QN_TEST_MAIN(tst_PZAPMRecordStore)
#include "tst_PZAPMRecordStore.moc"
