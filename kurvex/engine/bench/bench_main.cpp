// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark's main, with the late benchmarks registered last and their end work done
// before it returns (see late_benchmarks.h).
#include <benchmark/benchmark.h>

#include "late_benchmarks.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kurvex::bench::RegisterLateBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    kurvex::bench::FinishBenchmarks();
    benchmark::Shutdown();
    return 0;
}
