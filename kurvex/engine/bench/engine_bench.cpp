// SPDX-License-Identifier: GPL-3.0-or-later
// Nanoseconds per evaluation of typical equations, and a whole scan of 1901 samples: what a
// picture 1901 pixels wide asks of the engine for one Go.
#include <benchmark/benchmark.h>

#include <string>

#include "engine.h"
#include "sample_scan.h"
#include "vector_state.h"

namespace {

using kurvex::bench::Encoded;
using kurvex::bench::kMixed;

void Evaluate(benchmark::State& state, const char* typed) {
    const std::string equation = Encoded(typed);
    if (equation.empty()) return state.SkipWithError("the syntax check refuses the equation");
    kurvex::bench::QuietMessages messages;
    long double y = 0, prevTanArg = 0, x = 0.7L;
    bool mathError = false, tanCut = false;
    for (auto _ : state) {
        kurvex::EvaluateEquation(equation, y, mathError, x, prevTanArg, tanCut, messages);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK_CAPTURE(Evaluate, x, "x");
BENCHMARK_CAPTURE(Evaluate, cubic, "3x^3-2x+1");
BENCHMARK_CAPTURE(Evaluate, mixed, kMixed);
BENCHMARK_CAPTURE(Evaluate, deep_brackets, "((((((((((x+1)*2)-3)/4)+5)*6)-7)/8)+9)*10)");

// Runs before any GUI application exists; upper_dirty (the share of scans that began with the
// AVX upper state dirty) says whether it ran as a plain program does.
void ScanOfMixed(benchmark::State& state, const kurvex::bench::SampleRange& range) {
    const std::string equation = Encoded(kMixed);
    double dirtyScans = 0;
    for (auto _ : state) {
        dirtyScans += kurvex::bench::UpperVectorStateDirty().value_or(false);
        kurvex::bench::ScanSamples(
            equation, range, [](long double, long double y, bool) { benchmark::DoNotOptimize(y); });
    }
    if (kurvex::bench::UpperVectorStateDirty().has_value())
        state.counters["upper_dirty"] =
            benchmark::Counter(dirtyScans, benchmark::Counter::kAvgIterations);
}

void ScanOf1901Samples(benchmark::State& state) {
    ScanOfMixed(state, kurvex::bench::k1901Samples);
}
BENCHMARK(ScanOf1901Samples)->Unit(benchmark::kMillisecond);

// The yardstick of scripts/command_line_bench.sh: the scan that `kurvex --equation EQ --low -2
// --high 2 --screen 1920x1080` asks for, the same equation over -2..2.
void ScanOf1901SamplesFromMinus2To2(benchmark::State& state) {
    ScanOfMixed(state, {-2, 4.0L / 1901, 1901});
}
BENCHMARK(ScanOf1901SamplesFromMinus2To2)->Unit(benchmark::kMillisecond);

void FormatValueFast(benchmark::State& state) {
    long double v = 0.123456789L;
    for (auto _ : state) benchmark::DoNotOptimize(kurvex::FormatValue(v += 1.0L));
}
void FormatValuePrintf(benchmark::State& state) {
    long double v = 0.123456789L;
    for (auto _ : state) benchmark::DoNotOptimize(kurvex::reference::FormatValue(v += 1.0L));
}
void ReadOperandFast(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kurvex::ReadOperandText("-12.345678901234567800"));
}
void ReadOperandStrtold(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kurvex::reference::ParseDecimal("-12.345678901234567800"));
}
BENCHMARK(FormatValueFast);
BENCHMARK(FormatValuePrintf);
BENCHMARK(ReadOperandFast);
BENCHMARK(ReadOperandStrtold);

}  // namespace
