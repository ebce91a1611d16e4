// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark's main, with the late benchmarks registered last and their end work done
// before it returns (see late_benchmarks.h), and the processor named in the context printed
// before the figures: long double maths runs on the x87 unit, whose speed against the rest
// differs from one processor family to the next, and so do the ratios.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "late_benchmarks.h"

namespace {

// "AMD EPYC (family 26, model 2)", from the first processor's lines in /proc/cpuinfo.
std::string ProcessorModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string name = "unknown", family = "?", model = "?";
    for (std::string line; std::getline(cpuinfo, line) && !line.empty();) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon + 2 > line.size()) continue;
        const std::string value = line.substr(colon + 2);
        if (line.rfind("model name", 0) == 0) name = value;
        if (line.rfind("cpu family", 0) == 0) family = value;
        if (line.rfind("model\t", 0) == 0) model = value;
    }
    return name + " (family " + family + ", model " + model + ")";
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("processor", ProcessorModel());
    kurvex::bench::RegisterLateBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    kurvex::bench::FinishBenchmarks();
    benchmark::Shutdown();
    return 0;
}
