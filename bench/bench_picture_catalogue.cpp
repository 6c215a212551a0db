// Picture look-ups by name: a page asks for its icons every time it lays out a cell, so a
// repeated look-up must cost a hash look-up, not an SVG rendering. Result line: a cached
// catalogue look-up (cycling through the whole catalogue) against a cached bundle PNG, target
// at most 10×.

#include "QNImageAsset.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {
// Every catalogue picture once more after the first rendering: the path a scrolling list takes.
void BM_CachedCatalogueLookup(benchmark::State &state)
{
    const QStringList names = QNImageAsset::catalogueNames();
    for (const QString &name : names)
        QNImageAsset::imageNamed(name);
    qsizetype i = 0;
    for (auto _ : state) {
        QImage image = QNImageAsset::imageNamed(names.at(i++ % names.size()));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_CachedCatalogueLookup);

// A bundle PNG after its first decoding.
void BM_CachedPngLookup(benchmark::State &state)
{
    const QString name = QStringLiteral("QNMWB_Usual_All");
    QNImageAsset::imageNamed(name);
    for (auto _ : state) {
        QImage image = QNImageAsset::imageNamed(name);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_CachedPngLookup);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QStringList names = QNImageAsset::catalogueNames();
    for (const QString &name : names)
        QNImageAsset::imageNamed(name);
    const QString png = QStringLiteral("QNMWB_Usual_All");
    QNImageAsset::imageNamed(png);
    qsizetype next = 0;
    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        21,
        [&] {
            QImage image = QNImageAsset::imageNamed(names.at(next++ % names.size()));
            benchmark::DoNotOptimize(image);
        },
        [&] {
            QImage image = QNImageAsset::imageNamed(png);
            benchmark::DoNotOptimize(image);
        });
    qnbench::printRatio("cached catalogue lookup vs cached PNG", ratios, "<=", 10);
    return 0;
}
