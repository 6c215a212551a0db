#pragma once
// The frame of the benchmarks that weigh our handling of a server answer against one
// `QJsonDocument` parse of the same body: an offscreen window system unless one is named, the
// app's own logging quiet, the registered micro-benchmarks with the parse beside them, a check
// that the subject really did its work, then the interleaved ratio line of QNBenchRatio.h.
// Header only, like every helper of bench/.

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstdio>
#include <functional>
#include <string>

namespace qnbench {

struct ParseRatio
{
    std::string name;                     // the ratio line's name
    QByteArray body;                      // the answer both sides read
    std::function<double()> subject;      // our handling; answers 0 when it dropped records
    int expected = 0;                     // the records a complete handling gives (for the message)
    int rounds = 0;                       // interleaved rounds of the ratio
    double target = 0;                    // the median must stay at or below this
};

// Runs the whole benchmark and answers main's exit code: 1 when the subject dropped records.
// `make` is called once the application exists (the subject's widgets and fonts need it).
inline int runParseRatio(int &argc, char **argv, const std::function<ParseRatio()> &make)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    const ParseRatio bench = make();
    benchmark::RegisterBenchmark((bench.name + " (subject)").c_str(), [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(bench.subject());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((bench.name + " (parse)").c_str(), [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(QJsonDocument::fromJson(bench.body));
        state.SetBytesProcessed(qint64(state.iterations()) * bench.body.size());
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // A handling that dropped records would be cheaper and wrong.
    if (bench.subject() <= 0) {
        std::printf("%s: the answer did not give its %d records\n", bench.name.c_str(), bench.expected);
        return 1;
    }
    const RatioRun ratios = interleaveCallsRun(
        bench.rounds, [&] { benchmark::DoNotOptimize(bench.subject()); },
        [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(bench.body)); });
    printRatio(bench.name, ratios, "<=", bench.target);
    return 0;
}

} // namespace qnbench
