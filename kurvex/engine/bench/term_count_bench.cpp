// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one evaluation as the equation grows: sums of 10, 100 and 800 mixed terms.
// per_term is the time per evaluation divided by the terms; equal figures at 10 and 800 terms
// would mean the cost grows linearly with the equation. EvaluateSumOfTerms repeats the trace
// of the first evaluation, as a scan mostly does; EvaluateSumOfTermsOnCells evaluates on the
// cells every time, as a scan does where a value changes its form.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>

#include "engine.h"
#include "sample_scan.h"

namespace {

constexpr long double kX = 0.7L;

// Term shapes as a user types them, with what each is worth at kX.
struct Shape {
    const char* typed;
    long double value;
};
const Shape kShapes[] = {
    {"x", kX},
    {"sin(x)*2.5", std::sin(kX) * 2.5L},
    {"x^2/3", std::pow(kX, 2) / 3},
    {"cos(2x)/4", std::cos(2 * kX) / 4},
    {"logn(x^2+1)*1.5", std::log(std::pow(kX, 2) + 1) * 1.5L},
    {"atan(x)*0.5", std::atan(kX) * 0.5L},
};

// "x+sin(x)*2.5-x^2/3+cos(2x)/4-...": the shapes in turn, the signs alternating.
struct Sum {
    std::string typed;
    long double value = 0;
};
Sum SumOfTerms(int terms) {
    Sum sum;
    for (int i = 0; i < terms; ++i) {
        const Shape& shape = kShapes[i % std::size(kShapes)];
        const bool minus = i % 2 == 1;
        if (i > 0) sum.typed += minus ? "-" : "+";
        sum.typed += shape.typed;
        sum.value += minus ? -shape.value : shape.value;
    }
    return sum;
}

// Evaluates the sum at kX, checked against its terms' total, in the given way; false (and the
// benchmark skipped) where it is not that total.
template <typename Evaluate>
bool Checked(benchmark::State& state, const Sum& sum, Evaluate evaluate) {
    long double y = 0;
    bool mathError = false;
    evaluate(y, mathError);
    // An evaluation cut short by a math error would be fast and mean nothing.
    if (!mathError && std::fabs(y - sum.value) <= 1e-12L * static_cast<long double>(state.range(0)))
        return true;
    state.SkipWithError("the sum does not evaluate to its terms' total");
    return false;
}

void Count(benchmark::State& state, const Sum& sum) {
    state.counters["chars"] = static_cast<double>(sum.typed.size());
    state.counters["per_term"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EvaluateSumOfTerms(benchmark::State& state) {
    const Sum sum = SumOfTerms(static_cast<int>(state.range(0)));
    const std::string equation = kurvex::bench::Encoded(sum.typed);
    if (equation.empty()) return state.SkipWithError("the syntax check refuses the sum");
    kurvex::bench::QuietMessages messages;
    long double prevTanArg = 0;
    bool tanCut = false;
    const auto evaluate = [&](long double& y, bool& mathError) {
        kurvex::EvaluateEquation(equation, y, mathError, kX, prevTanArg, tanCut, messages);
    };
    if (!Checked(state, sum, evaluate)) return;
    for (auto _ : state) {
        long double y = 0;
        bool mathError = false;
        evaluate(y, mathError);
        benchmark::DoNotOptimize(y);
    }
    Count(state, sum);
}
BENCHMARK(EvaluateSumOfTerms)->Arg(10)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);

// Two spellings of the same sum in turn ("+0" added to one): each finds the other's traces,
// so every evaluation takes the cells.
void EvaluateSumOfTermsOnCells(benchmark::State& state) {
    const Sum sum = SumOfTerms(static_cast<int>(state.range(0)));
    const std::string equations[] = {kurvex::bench::Encoded(sum.typed),
                                     kurvex::bench::Encoded(sum.typed + "+0")};
    if (equations[0].empty() || equations[1].empty())
        return state.SkipWithError("the syntax check refuses the sum");
    kurvex::bench::QuietMessages messages;
    long double prevTanArg = 0;
    bool tanCut = false;
    int turn = 0;
    const auto evaluate = [&](long double& y, bool& mathError) {
        kurvex::EvaluateEquation(equations[turn ^= 1], y, mathError, kX, prevTanArg, tanCut,
                                 messages);
    };
    if (!Checked(state, sum, evaluate)) return;
    const size_t replayedBefore = kurvex::CellsRoadsOfThisThread().replayed;
    for (auto _ : state) {
        long double y = 0;
        bool mathError = false;
        evaluate(y, mathError);
        benchmark::DoNotOptimize(y);
    }
    if (kurvex::CellsRoadsOfThisThread().replayed != replayedBefore)
        return state.SkipWithError("a trace was repeated");
    Count(state, sum);
}
BENCHMARK(EvaluateSumOfTermsOnCells)->Arg(10)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
