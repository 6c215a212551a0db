// A process killed in the middle of recording events loses none that reached the store, and the
// next run uploads each of them exactly once. The test re-runs its own executable as the child
// that records (QN_STATISTICS_CRASH_CHILD names the store's folder) and kills it with SIGKILL.

#include "QNTestMain.h"
#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "StatisticsDAO.h"
#include "StatisticsRequestSerializer.h"
#include "StatisticsSession.h"
#include "StatisticsTask.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <cstdio>

namespace {

const char *const ChildFolderVar = "QN_STATISTICS_CRASH_CHILD";
const char *const ChildUrlVar = "QN_STATISTICS_CRASH_URL";
const QString Route = QStringLiteral("/pz/post");
// Under the store's 1000-row read limit, so one history load covers everything left.
constexpr int ChildEventLimit = 900;
constexpr int KillAfterStored = 120;

// The real store, reporting on stdout each event whose insert has returned: that event is on
// disk before the parent can see its line.
class ReportingStore : public IStatisticsCache
{
public:
    explicit ReportingStore(const QString &folder) : m_dao(folder) {}
    qint64 insertOneStatistics(const StatisticsObject &object) override
    {
        const qint64 row = m_dao.insertOneStatistics(object);
        if (row >= 0) {
            std::fprintf(stdout, "stored %d\n", object.requestParams().value(QStringLiteral("i")).toInt());
            std::fflush(stdout);
        }
        return row;
    }
    QList<StatisticsObject> queryAllStatistics() override { return m_dao.queryAllStatistics(); }
    bool updateStatisticsDataFailCount(const QList<StatisticsObject> &objects) override
    {
        return m_dao.updateStatisticsDataFailCount(objects);
    }
    bool removeStatistics(const QStringList &ids) override { return m_dao.removeStatistics(ids); }

private:
    StatisticsDAO m_dao;
};

// The child: records events one per event-loop turn, uploading in batches of ten to a gateway
// that holds every upload unanswered, until it is killed.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = qEnvironmentVariable(ChildFolderVar);
    QNUserDefaults::setStandardPathForTesting(folder + QStringLiteral("/defaults.ini"));
    auto configuration = std::make_shared<StatisticsConfiguration>();
    configuration->cacheFolder = folder;
    configuration->setCache(std::make_shared<ReportingStore>(folder));
    configuration->url = qEnvironmentVariable(ChildUrlVar);
    configuration->requestBodyGZiped = true;
    configuration->setLimitCount(10);
    PZStatistics *core = PZStatistics::sharedManager();
    core->registerConfiguration(configuration);
    core->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);

    int next = 0;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (next >= ChildEventLimit) {
            pace.stop();
            return;
        }
        core->addStatistic(StatisticsObject::makeObjectWithParams(
                               {{QStringLiteral("i"), next}, {QStringLiteral("button_name"), QStringLiteral("保存")}}),
                           QStringLiteral("custom"), QStringLiteral("sdk_tap"));
        ++next;
    });
    pace.start(0);
    return app.exec();
}

QSet<int> storedLines(const QByteArray &output)
{
    QSet<int> stored;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("stored "))
            stored.insert(line.mid(7).toInt());
    }
    return stored;
}

} // namespace

class tst_StatisticsCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedRecorderLosesNothingAndUploadsOnce();
};

void tst_StatisticsCrash::killedRecorderLosesNothingAndUploadsOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // 1. The child records until killed; its uploads are held, so some are in flight at the kill.
    SandboxGateway holding;
    QVERIFY(holding.start());
    SandboxGateway::Behaviour hold;
    hold.hold = true; // until the gateway stops
    holding.setBehaviour(Route, hold);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildFolderVar), dir.path());
    environment.insert(QString::fromLatin1(ChildUrlVar), holding.baseUrl() + Route);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_StatisticsCrash")});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray output;
    // Killed once enough is stored and an upload is held open, so both kinds of row are at stake.
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput(),
                              storedLines(output).size() >= KillAfterStored && holding.count(Route) > 0),
                             60000);
    child.kill(); // SIGKILL: no destructor, no flush, no close
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    output += child.readAllStandardOutput();
    const int heldUploads = holding.count(Route);
    holding.stop();

    const QSet<int> stored = storedLines(output);
    QVERIFY(stored.size() >= KillAfterStored);

    // 2. Every event the child saw stored is in the file, once, with its record intact.
    QSet<int> inStore;
    {
        StatisticsDAO dao(dir.path());
        QVERIFY(dao.isOpen());
        const QList<StatisticsObject> rows = dao.queryAllStatistics();
        for (const StatisticsObject &row : rows) {
            QVERIFY(row.hasRequestParams());
            const int index = row.requestParams().value(QStringLiteral("i")).toInt();
            QVERIFY2(!inStore.contains(index), qPrintable(QStringLiteral("event %1 stored twice").arg(index)));
            inStore.insert(index);
        }
    }
    for (int index : stored)
        QVERIFY2(inStore.contains(index), qPrintable(QStringLiteral("event %1 lost").arg(index)));

    // 3. The next run's history load uploads each stored event exactly once and empties the store.
    SandboxGateway gateway;
    QVERIFY(gateway.start());
    StatisticsTask::setRetryIntervalMsForTesting(30);
    StatisticsSession::setWaitingIntervalMsForTesting(10);
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));
    auto configuration = std::make_shared<StatisticsConfiguration>();
    configuration->cacheFolder = dir.path();
    configuration->url = gateway.baseUrl() + Route;
    configuration->requestBodyGZiped = true;
    PZStatistics *core = PZStatistics::sharedManager();
    core->resetForTesting();
    core->registerConfiguration(configuration);
    core->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    QSignalSpy loaded(core, &PZStatistics::historyLoaded);
    core->startHistoryTask();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QCOMPARE(loaded.first().first().toInt(), inStore.size());
    QTRY_VERIFY_WITH_TIMEOUT(core->session()->taskArray().isEmpty() && core->session()->waitingTaskDataArray().isEmpty()
                                 && configuration->cache()->queryAllStatistics().isEmpty(),
                             30000);

    QMap<int, int> uploads;
    for (const SandboxGateway::Received &request : gateway.received()) {
        if (request.routeKey != Route)
            continue;
        // The gateway's HTTP library inflates gzip bodies itself; a raw one is inflated here.
        const QByteArray plain = StatisticsRequestSerializer::gunzip(request.body).value_or(request.body);
        for (const QJsonValue &record : QJsonDocument::fromJson(plain).array())
            uploads[record.toObject().value(QStringLiteral("i")).toInt()] += 1;
    }
    for (auto it = uploads.cbegin(); it != uploads.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("event %1 uploaded %2 times").arg(it.key()).arg(it.value())));
    QCOMPARE(QSet<int>(uploads.keyBegin(), uploads.keyEnd()), inStore);
    qInfo("stored before the kill: %d, left in the store: %d, held uploads: %d", int(stored.size()),
          int(inStore.size()), heldUploads);

    core->resetForTesting();
    gateway.stop();
}

namespace {
// The child that is killed mid-stream runs the same runner entry with the folder in its
// environment.
int crashTestMain(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ChildFolderVar))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_StatisticsCrash test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace

QN_TEST_CUSTOM_MAIN(crashTestMain)

#include "tst_StatisticsCrash.moc"
