// 200 distinct thumbnails loaded from the in-process sandbox gateway into a list of image views:
// the loader's cost per picture (wall time until every view shows its picture, divided by 200)
// against a bare QImageReader decode of the same bytes, and the GUI thread's longest stall
// while the pictures arrive (the largest gap between ticks of a 1 ms timer), apart from the
// time the page takes to hand the 200 addresses to its views.
//
// Cases: network (empty caches), disk cache warm (memory cache emptied), memory cache warm.
// Result lines: the longest GUI stall of each round, in milliseconds, from the network and from
// the disk cache; target at most 8 ms (an absolute figure: the line's "ratio" holds the value).

#include "PZImageView.h"
#include "QNImageLoader.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {
constexpr int kBenchPictures = 200;
const QString kBenchThumb = QStringLiteral("img_thumb.jpg");

QByteArray benchThumbBytes()
{
    QFile file(QDir(SandboxGateway::defaultFixturesDir()).filePath(QStringLiteral("files/") + kBenchThumb));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Seconds per picture of a plain sequential decode, the way a page without the loader would.
double benchBareDecodeSeconds(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kBenchPictures; ++i) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        benchmark::DoNotOptimize(reader.read());
    }
    return double(timer.nsecsElapsed()) / 1e9 / kBenchPictures;
}

// A phone-sized window with the 200 views in a scrolling list, the top of it on screen.
struct BenchList
{
    QScrollArea host;
    QList<PZImageView *> views;

    BenchList()
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        for (int i = 0; i < kBenchPictures; ++i) {
            auto *view = new PZImageView(content);
            view->setFixedSize(60, 60);
            layout->addWidget(view);
            views.append(view);
        }
        host.setWidget(content);
        host.resize(375, 812);
        host.show();
        QCoreApplication::processEvents();
    }
};

QUrl benchUrl(const SandboxGateway &gateway, int i)
{
    QUrl url(gateway.baseUrl() + QStringLiteral("/download/") + kBenchThumb);
    url.setQuery(QStringLiteral("n=%1").arg(i));
    return url;
}

struct BenchRound
{
    double seconds = 0; // until every view shows its picture
    double issueMs = 0; // handing the 200 addresses to the views
    double stallMs = 0; // longest GUI stall after that, while the pictures arrive
};

BenchRound benchLoadList(const SandboxGateway &gateway)
{
    BenchList list;
    QImage placeholder(1, 1, QImage::Format_RGB32);
    placeholder.fill(Qt::gray);
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QElapsedTimer clock;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    clock.start();
    for (int i = 0; i < kBenchPictures; ++i)
        UIImageView_QNExtension::qn_setImageWithURL(list.views.at(i), benchUrl(gateway, i), placeholder);
    const double issueMs = double(clock.nsecsElapsed()) / 1e6;
    lastTick = clock.nsecsElapsed();
    heartbeat.start();
    // Shown: the view holds a picture other than the 1 × 1 placeholder (the loader may hand it
    // the decoded picture or one already scaled to the view). The views are looked at in the
    // order they asked (the order the loader serves them), from the first one still waiting, so
    // the bench's own check stays off the GUI thread's figure.
    qsizetype firstWaiting = 0;
    const auto done = [&] {
        while (firstWaiting < list.views.size()) {
            const QImage shown = list.views.at(firstWaiting)->image();
            if (shown.isNull() || shown.size() == QSize(1, 1))
                return false;
            ++firstWaiting;
        }
        return true;
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    heartbeat.stop();
    longestStall = std::max(longestStall, clock.nsecsElapsed() - lastTick);
    return {seconds, issueMs, double(longestStall) / 1e6};
}

enum class BenchCache { None, DiskWarm, MemoryWarm };
std::vector<double> g_benchStalls[3]; // per round, by BenchCache

void benchLoader(benchmark::State &state, BenchCache cache)
{
    SandboxGateway gateway;
    if (!gateway.start(0)) {
        state.SkipWithError("gateway did not start");
        return;
    }
    const double bare = benchBareDecodeSeconds(benchThumbBytes());
    QNImageLoader *loader = QNImageLoader::shared();
    loader->clearMemoryCache();
    loader->clearDiskCache();
    if (cache != BenchCache::None)
        benchLoadList(gateway); // warms disk and memory
    double perPicture = 0;
    double stall = 0;
    double issue = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cache == BenchCache::None) {
            loader->clearMemoryCache();
            loader->clearDiskCache();
        } else if (cache == BenchCache::DiskWarm) {
            loader->clearMemoryCache();
        }
        state.ResumeTiming();
        const BenchRound round = benchLoadList(gateway);
        perPicture += round.seconds / kBenchPictures;
        stall = std::max(stall, round.stallMs);
        g_benchStalls[int(cache)].push_back(round.stallMs);
        issue = std::max(issue, round.issueMs);
        ++rounds;
    }
    perPicture /= std::max(1, rounds);
    state.counters["us_per_picture"] = perPicture * 1e6;
    state.counters["bare_decode_us"] = bare * 1e6;
    state.counters["ratio_to_bare_decode"] = perPicture / bare;
    state.counters["gui_stall_max_ms"] = stall;
    state.counters["issue_200_ms"] = issue;
    state.counters["requests"] = gateway.count(QStringLiteral("/download/") + kBenchThumb);
}
} // namespace

static void BM_ImageListFromNetwork(benchmark::State &state) { benchLoader(state, BenchCache::None); }
static void BM_ImageListDiskCacheWarm(benchmark::State &state) { benchLoader(state, BenchCache::DiskWarm); }
static void BM_ImageListMemoryCacheWarm(benchmark::State &state) { benchLoader(state, BenchCache::MemoryWarm); }
BENCHMARK(BM_ImageListFromNetwork)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImageListDiskCacheWarm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ImageListMemoryCacheWarm)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The loader caches under the cache location: keep the bench out of the user's folder.
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qnbench::printRatio("longest GUI stall ms, from the network", g_benchStalls[int(BenchCache::None)], "<=", 8);
    qnbench::printRatio("longest GUI stall ms, from the disk cache", g_benchStalls[int(BenchCache::DiskWarm)], "<=", 8);
    return 0;
}
