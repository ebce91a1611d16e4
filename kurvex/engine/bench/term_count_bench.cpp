// The cost of one evaluation as the equation grows: sums of 10, 100 and 800 mixed terms.
// per_term is the time per evaluation divided by the terms; equal figures at 10 and 800 terms
// would mean the cost grows linearly with the equation.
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

void EvaluateSumOfTerms(benchmark::State& state) {
    const int terms = static_cast<int>(state.range(0));
    const Sum sum = SumOfTerms(terms);
    const std::string equation = kurvex::bench::Encoded(sum.typed);
    if (equation.empty()) return state.SkipWithError("the syntax check refuses the sum");

    kurvex::bench::QuietMessages messages;
    long double y = 0, prevTanArg = 0;
    bool mathError = false, tanCut = false;
    // An evaluation cut short by a math error would be fast and mean nothing.
    kurvex::EvaluateEquation(equation, y, mathError, kX, prevTanArg, tanCut, messages);
    if (mathError || std::fabs(y - sum.value) > 1e-12L * terms)
        return state.SkipWithError("the sum does not evaluate to its terms' total");

    for (auto _ : state) {
        kurvex::EvaluateEquation(equation, y, mathError, kX, prevTanArg, tanCut, messages);
        benchmark::DoNotOptimize(y);
    }
    state.counters["chars"] = static_cast<double>(sum.typed.size());
    state.counters["per_term"] = benchmark::Counter(
        terms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EvaluateSumOfTerms)->Arg(10)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
