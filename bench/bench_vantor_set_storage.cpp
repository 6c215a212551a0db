// A mini program's burst of setStorage calls: 3,000 calls through the dispatch (its handlers as
// it serves them, each call's parameters as the bridge hands them and its answers made), each a
// new key of the same store, until the store's file holds them all, against writing that same
// store into its file once. Both sides start from the same keys and values, made before either is timed.
// Target: at most 3x.

#include <benchmark/benchmark.h>

#include "QNBenchRatio.h"

#include "PZFileSystemManager.h"
#include "PZPApiHandlers.h"
#include "PZPAppApi.h"
#include "PZPAppConfig.h"
#include "PZPAppManager.h"
#include "PZStorageApi.h"
#include "PZStorageUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
constexpr int kVssCalls = 3000;
constexpr int kVssRounds = 9;

QString vssKey(int i) { return QStringLiteral("key%1").arg(i); }
QString vssValue(int i) { return QStringLiteral("value of the page's entry %1").arg(i); }

// The page's entries, the same for both sides.
struct VssEntries
{
    QStringList keys;
    QStringList values;
};

const VssEntries &vssEntries()
{
    static const VssEntries entries = [] {
        VssEntries made;
        for (int i = 0; i < kVssCalls; ++i) {
            made.keys.append(vssKey(i));
            made.values.append(vssValue(i));
        }
        return made;
    }();
    return entries;
}

// The store file of the bench's mini program, removed.
QString vssFreshStore()
{
    const QString path = PZSetStorageApi::storeFilePath();
    QFile::remove(path);
    return path;
}

// 3,000 calls as the bridge hands them to the dispatch, then until the file holds them.
bool vssCalls()
{
    vssFreshStore();
    const VssEntries &entries = vssEntries();
    int answered = 0;
    for (int i = 0; i < kVssCalls; ++i) {
        QVariantMap params{{QStringLiteral("vueParams"), QVariantMap{{QStringLiteral("key"), entries.keys.at(i)}, {QStringLiteral("data"), entries.values.at(i)}}},
                           {QStringLiteral("appKey"), QStringLiteral("benchApp")}};
        PZPAppApi::didRecieveHybridApi(QStringLiteral("setStorage"), params,
                                       [&answered](const QVariant &, const QVariant &) { ++answered; });
    }
    PZStorageApis::waitForWrites();
    // The handlers go on the next turn, as after the page's calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answered == 2 * kVssCalls;
}

// The same store written once.
bool vssOnce(const QVariantMap &store)
{
    return PZStorageUtil::saveDictionary(store, vssFreshStore());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    PZPAppConfig::sharedConfig().setEnableLog(false);
    PZPApiHandlers::registerClasses();
    PZPAppInfo info;
    info.appId = QStringLiteral("benchApp");
    info.userId = QStringLiteral("u1");
    info.appPath = QStringLiteral("index.html");
    PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
    QDir().mkpath(PZFileSystemManager::appStorageDirPath(info.appId));
    QVariantMap store;
    for (int i = 0; i < kVssCalls; ++i)
        store.insert(vssEntries().keys.at(i), vssEntries().values.at(i));
    if (!vssCalls() || PZStorageUtil::dictionaryWithFilePath(PZSetStorageApi::storeFilePath()).value_or(QVariantMap()) != store
        || !vssOnce(store)) {
        std::fprintf(stderr, "the calls did not store the data\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios = qnbench::interleaveRun(
        kVssRounds, [&] { return qnbench::secondsPerCall(1, [&] { benchmark::DoNotOptimize(vssCalls()); }); },
        [&] { return qnbench::secondsPerCall(1, [&] { benchmark::DoNotOptimize(vssOnce(store)); }); });
    qnbench::printRatio("3000 setStorage calls vs one write of the store", ratios, "<=", 3);
    QDir(PZFileSystemManager::appRootDirPath(info.appId)).removeRecursively();
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 3 ? 0 : 1;
}
