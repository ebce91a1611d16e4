// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scans compared in one run: every iteration runs each of them once, in turn, so that they
// share the machine's conditions, and the time the benchmark shows is their sum. Each is timed
// by the processor time of this thread, to which other programs on a busy machine add nothing.

#include <benchmark/benchmark.h>
#include <time.h>

#include <array>

namespace kurvex::bench {

inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The milliseconds of processor time each scan took per iteration, on average.
template <typename... Scans>
std::array<double, sizeof...(Scans)> InterleavedScans(benchmark::State& state, Scans&&... scans) {
    std::array<double, sizeof...(Scans)> spent{};
    for (auto _ : state) {
        size_t k = 0;
        (([&] {
             const double start = ThreadMilliseconds();
             scans();
             spent[k++] += ThreadMilliseconds() - start;
         }()),
         ...);
    }
    for (double& milliseconds : spent) milliseconds /= static_cast<double>(state.iterations());
    return spent;
}

}  // namespace kurvex::bench
