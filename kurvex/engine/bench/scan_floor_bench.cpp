// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's scan of the mixed equation beside the floor of its own arithmetic (scan_floor.h),
// on every processor: to_floor is the engine's time over the floor's, in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "interleaved_scans.h"
#include "scan_floor.h"

namespace {

using namespace kurvex::bench;

void ScanBesideFloor(benchmark::State& state) {
    static const std::string disagreement = FloorDisagreement(k1901Samples);
    if (!disagreement.empty())
        return state.SkipWithError(
            ("the floor is not the engine's arithmetic: " + disagreement).c_str());
    const std::string equation = Encoded(kMixed);
    const auto ignore = [](long double, long double y, bool) { benchmark::DoNotOptimize(y); };
    const auto [engine, floor] = InterleavedScans(
        state, [&] { ScanSamples(equation, k1901Samples, ignore); },
        [&] { ScanFloor(k1901Samples, ignore); });
    state.counters["kurvex_ms"] = engine;
    state.counters["floor_ms"] = floor;
    state.counters["to_floor"] = engine / floor;
}
BENCHMARK(ScanBesideFloor)->Unit(benchmark::kMillisecond);

}  // namespace
