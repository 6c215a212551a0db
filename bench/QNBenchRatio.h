#pragma once
// The one way every benchmark of bench/ compares two sides and reports the result.
//
// A benchmark measures a subject (our code) against a baseline measured in the same run (a bare
// Qt window, a cached PNG, a loopback round trip, one JSON parse...). On a loaded machine the
// speed drifts during a run, so the two sides are measured in interleaved rounds (subject,
// baseline, baseline, subject, ...: the order alternates so neither side always follows the
// other) and each round gives one ratio subject / baseline. The printed figure is the median of
// those ratios, with their minimum and maximum.
//
// The result line, one per compared figure, which scripts/bench.sh collects from every bench_*
// executable it runs (anything else a benchmark prints is ignored):
//
//     <name>: ratio <min>/<median>/<max> target <op><value>
//
// <name> is a short text without a colon ("startup wall time"); the three numbers are decimals
// with a dot; <op> is "<=" (the ratio must stay at or below the value) or ">=" (at or above).
// The target is met when the median satisfies it. A benchmark whose target is an absolute figure
// (a stall in milliseconds, a time per receipt) prints the per-round values in the same line,
// the unit in its name. A ratio may be followed by the subject's own median cost, so that a
// passing ratio over a slow subject shows:
//
//     <name>: ratio <min>/<median>/<max> target <op><value> subject <ms> ms
//
// Examples:
//
//     startup wall time: ratio 1.62/1.81/2.40 target <=2
//     edit vs parse 1000 lines: ratio 1.1/1.3/1.9 target <=1.5 subject 14.2 ms
//
// Header only: each benchmark is its own small executable.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace qnbench {

struct RatioSummary
{
    double min = 0;
    double median = 0;
    double max = 0;
    bool valid = false;
};

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline RatioSummary summarise(const std::vector<double> &ratios)
{
    RatioSummary summary;
    if (ratios.empty())
        return summary;
    summary.min = *std::min_element(ratios.begin(), ratios.end());
    summary.max = *std::max_element(ratios.begin(), ratios.end());
    summary.median = medianOf(ratios);
    summary.valid = true;
    return summary;
}

// The per-round ratios of an interleaved run, with the subject's own cost of each round in
// seconds (one call of it for interleaveCalls).
struct RatioRun
{
    std::vector<double> ratios;
    std::vector<double> subjectSeconds;
};

// Prints the result line (see the header comment). `op` is "<=" or ">="; a negative
// `subjectMs` leaves the subject's cost out.
inline void printRatio(const std::string &name, const std::vector<double> &ratios, const char *op, double target,
                       double subjectMs = -1)
{
    const RatioSummary s = summarise(ratios);
    if (!s.valid) {
        std::printf("%s: no ratio measured\n", name.c_str());
        return;
    }
    if (subjectMs >= 0)
        std::printf("%s: ratio %.4g/%.4g/%.4g target %s%g subject %.4g ms\n", name.c_str(), s.min, s.median, s.max, op,
                    target, subjectMs);
    else
        std::printf("%s: ratio %.4g/%.4g/%.4g target %s%g\n", name.c_str(), s.min, s.median, s.max, op, target);
    std::fflush(stdout);
}

// The result line with the subject's median cost beside the ratio.
inline void printRatio(const std::string &name, const RatioRun &run, const char *op, double target)
{
    printRatio(name, run.ratios, op, target, run.subjectSeconds.empty() ? -1 : medianOf(run.subjectSeconds) * 1e3);
}

// One measured round of each side: the seconds (or any cost) one round of that side took.
using Side = std::function<double()>;

// Runs `rounds` rounds of both sides, alternating which goes first, and answers the per-round
// ratios subject / baseline with the subject's cost of each round (the unit the sides answer).
inline RatioRun interleaveRun(int rounds, const Side &subject, const Side &baseline)
{
    RatioRun run;
    run.ratios.reserve(size_t(std::max(0, rounds)));
    for (int i = 0; i < rounds; ++i) {
        double a = 0;
        double b = 0;
        if (i % 2 == 0) {
            a = subject();
            b = baseline();
        } else {
            b = baseline();
            a = subject();
        }
        if (b > 0) {
            run.ratios.push_back(a / b);
            run.subjectSeconds.push_back(a);
        }
    }
    return run;
}

// The per-round ratios of interleaveRun alone.
inline std::vector<double> interleave(int rounds, const Side &subject, const Side &baseline)
{
    return interleaveRun(rounds, subject, baseline).ratios;
}

// Seconds per call of `work`, run `iterations` times back to back.
inline double secondsPerCall(int iterations, const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / std::max(1, iterations);
}

// How many calls of `work` make a round of about `roundSeconds` (at least one), from a short
// trial run; so both sides of a micro-benchmark are timed over rounds long enough for the clock.
inline int callsPerRound(const std::function<void()> &work, double roundSeconds = 0.02)
{
    int calls = 1;
    for (;;) {
        const double spent = secondsPerCall(calls, work) * calls;
        if (spent >= roundSeconds / 4 || calls >= (1 << 24))
            return std::max(1, int(double(calls) * roundSeconds / std::max(spent, 1e-9)));
        calls *= 4;
    }
}

// Interleaved rounds of two micro-benchmarks: each round times enough calls of each side to
// last about `roundSeconds`, and the ratio compares the cost of one call (as does the subject's
// cost of each round).
inline RatioRun interleaveCallsRun(int rounds, const std::function<void()> &subject,
                                   const std::function<void()> &baseline, double roundSeconds = 0.02)
{
    const int subjectCalls = callsPerRound(subject, roundSeconds);
    const int baselineCalls = callsPerRound(baseline, roundSeconds);
    return interleaveRun(
        rounds, [&] { return secondsPerCall(subjectCalls, subject); },
        [&] { return secondsPerCall(baselineCalls, baseline); });
}

// The per-round ratios of interleaveCallsRun alone.
inline std::vector<double> interleaveCalls(int rounds, const std::function<void()> &subject,
                                           const std::function<void()> &baseline, double roundSeconds = 0.02)
{
    return interleaveCallsRun(rounds, subject, baseline, roundSeconds).ratios;
}

} // namespace qnbench
