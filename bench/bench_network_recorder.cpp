// Requests through the request engine to the sandbox gateway with the app's request recorders
// on against the same requests with them off, in interleaved rounds of the same run: 1,000
// requests each side. The recorders are a list: the app log (its day files), the network log
// (its file store) and the performance monitoring's network recorder; another recorder adds one
// entry with its switch. A side ends when the recorders' writers have written what it sent, so
// their work is part of its time. Target: at most 1.5 times the requests with the recorders off
// (result line: ratio of the rounds, target 1.5).

#include "PZAPMConfig.h"
#include "PZAppLogManager.h"
#include "PZAppLogRecordManager.h"
#include "PZNetworkLogManager.h"
#include "PZAPMDBManager.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkRecorder.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNBenchRatio.h"
#include "QNNetworkGlobal.h"
#include "QNRequestResponseRefactor.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {
constexpr int kRequestsPerSide = 1000;
constexpr int kRounds = 10;

struct BenchRecorder
{
    const char *name;
    std::function<void(bool on)> set;
};

// Every recorder the bench turns on for the subject side and off for the baseline.
std::vector<BenchRecorder> benchRecorders()
{
    return {{"app log and network log",
             [](bool on) {
                 // The network log records while the app log records automatically.
                 PZAppLogManager::setAutoRecord(on);
                 if (on)
                     PZAppLogManager::startAppLogModules();
                 else
                     PZAppLogManager::stopAppLogModules();
             }},
            {"network recorder", [](bool on) {
                 if (on)
                     PZNetworkMonitor::sharedMonitor().start();
                 else
                     PZNetworkMonitor::sharedMonitor().stop();
             }}};
}

void benchRequest()
{
    QEventLoop loop;
    PZNetworkServiceManager::requestBusiness(QStringLiteral("gw"), PZNetworkRequestModel::POST, QStringLiteral("/test/echo"),
                                             QString(),
                                             QJsonObject{{"pageNum", 1}, {"pageSize", 10}, {"keyword", "连衣裙"}}, {},
                                             false, false, 0, [&](bool, const PZNetworkResponseModel &) { loop.quit(); });
    loop.exec();
}

double benchSide(bool recordersOn, int requests)
{
    for (const BenchRecorder &recorder : benchRecorders())
        recorder.set(recordersOn);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < requests; ++i)
        benchRequest();
    // Every recorder's last step: the app log's day files, the network log's files, the network
    // recorder's queue and the record store's rows.
    PZAppLogManager::waitForQueue();
    PZAppLogRecordManager::waitForAppends();
    PZNetworkLogManager::waitForSaves();
    PZNetworkRecorder::defaultRecorder().drainForTesting();
    PZAPMDBManager::drainForTesting();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    for (const BenchRecorder &recorder : benchRecorders())
        recorder.set(false);
    return seconds;
}
} // namespace

int main(int argc, char **argv)
{
    // The logs' files go to a folder of the run's own.
    QTemporaryDir files;
    qputenv("XDG_DATA_HOME", files.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", files.filePath(QStringLiteral("cache")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
    QTemporaryDir dir;
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));
    platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    PZNetworkTool::setDefoutAesKey(QStringLiteral("BenchDefaultKey1"));
    SandboxGateway gateway;
    if (!gateway.start(0))
        return 1;
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        QStringLiteral("gw"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway.baseUrl())});
    QNRequestResponseRefactor::install();
    auto &session = QNNetworkGlobal::sharedInstance();
    session.setWid("9", "bench-token", "bench-salt", "bench-refresh", 7200, double(QDateTime::currentMSecsSinceEpoch()));
    gateway.setSession({"9", "bench-token", "bench-salt", "bench-refresh", "BENCHKEY00000000", 7200});

    // Records are kept (a strategy allows them) and never sent: the store's work is part of the cost.
    PZAPMDBManager::setDatabasePathForTesting(dir.filePath(QStringLiteral("PZAPMSDKCache.sqlite")));
    PZAPMConfig::sharedConfig().setEnvType(-1);
    PZAPMConfig::sharedConfig().setStrategy(PZStrategyModel{false, true, 1000000});
    PZAPMConfig::sharedConfig().setReachabilityStatus(2);

    benchSide(true, 20); // warm both roads
    benchSide(false, 20);
    const int perRound = kRequestsPerSide / kRounds;
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kRounds, [perRound] { return benchSide(true, perRound); }, [perRound] { return benchSide(false, perRound); });
    qnbench::printRatio("1000 requests app log, network log and recorder on vs off", run, "<=", 1.5);
    PZAPMDBManager::resetForTesting();
    gateway.stop();
    return 0;
}
