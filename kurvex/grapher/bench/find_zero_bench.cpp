// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a zero near a column of the picture, to full precision, against the yardstick of a
// scan of the picture's width (1014 samples, a 1024 × 768 screen) of the same equation in the
// same run: find_to_scan is how many such scans one find costs. The zero is the one nearest
// seven tenths of the way across the picture (the mixed equation is exactly 0 at its asked,
// which needs no refining), asked from 5 columns away; the find samples the columns around
// it, then halves the bracket with the engine's evaluation down to neighbouring X.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "curve_questions.h"
#include "late_benchmarks.h"
#include "sample_scan.h"

namespace {

using namespace kurvex::bench;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kWidth = 1014;

void FindZeroNearAColumn(benchmark::State& state, const char* typed, long double low,
                         long double high) {
    const std::string equation = Encoded(typed);
    const SampleRange samples{low, (high - low) / kWidth, kWidth};
    const kurvex::QuestionColumns columns{low, samples.increment, kWidth};
    const auto zeros = kurvex::FindAcross(kurvex::CurveQuestion::Zero, {equation}, columns);
    if (zeros.empty()) return state.SkipWithError("no zero to find");
    const long double aim = low + (high - low) * 0.7L;
    const kurvex::CurveAnswer* asked = &zeros.front();
    for (const kurvex::CurveAnswer& zero : zeros)
        if (std::fabs(zero.x - aim) < std::fabs(asked->x - aim)) asked = &zero;
    const int column = static_cast<int>((asked->x - low) / samples.increment) + 5;

    Seconds finds{}, scans{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::optional<kurvex::CurveAnswer> found =
            kurvex::FindNear(kurvex::CurveQuestion::Zero, {equation}, columns, column);
        const auto found_at = Clock::now();
        benchmark::DoNotOptimize(found);
        if (!found || found->x != asked->x) return state.SkipWithError("another zero found");
        state.PauseTiming();
        ScanSamples(equation, samples,
                    [](long double, long double y, bool) { benchmark::DoNotOptimize(y); });
        scans += Clock::now() - found_at;
        finds += found_at - start;
        state.ResumeTiming();
    }
    state.counters["scan_ms"] =
        benchmark::Counter(scans.count() * 1000, benchmark::Counter::kAvgIterations);
    state.counters["find_to_scan"] = scans.count() > 0 ? finds.count() / scans.count() : 0;
}

[[maybe_unused]] const bool registered = AddLateBenchmarks([] {
    benchmark::RegisterBenchmark("FindZeroNearAColumn/x^2-2", FindZeroNearAColumn, "x^2-2", 0, 3)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FindZeroNearAColumn/mixed", FindZeroNearAColumn, kMixed, -10, 10)
        ->Unit(benchmark::kMicrosecond);
});

}  // namespace
