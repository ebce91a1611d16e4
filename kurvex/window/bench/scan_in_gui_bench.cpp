// SPDX-License-Identifier: GPL-3.0-or-later
// The 1901-sample scan inside a GUI application, right after Qt has painted (QImage::fill, as
// the window's picture is filled and drawn on at every Go): once with the vector state as Qt
// leaves it, once with the AVX upper halves cleared first. ScanOf1901Samples, run earlier in
// the same process before the application existed, is the plain program's figure.
// upper_dirty is the share of scans that began with the upper halves dirty.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "avx_state.h"
#include "gui_application.h"
#include "late_benchmarks.h"
#include "sample_scan.h"
#include "vector_state.h"

namespace {

using namespace kurvex::bench;

void ScanAfterQtPainting(benchmark::State& state, bool clearFirst) {
    GuiApplication();
    const std::string equation = Encoded(kMixed);
    QImage picture(1901, 972, QImage::Format_RGB32);
    double dirtyScans = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picture.fill(Qt::white);
        state.ResumeTiming();
        if (clearFirst) kurvex::ClearUpperVectorState();
        dirtyScans += UpperVectorStateDirty().value_or(false);
        ScanSamples(equation, k1901Samples,
                    [](long double, long double y, bool) { benchmark::DoNotOptimize(y); });
    }
    if (UpperVectorStateDirty().has_value())
        state.counters["upper_dirty"] =
            benchmark::Counter(dirtyScans, benchmark::Counter::kAvgIterations);
}

[[maybe_unused]] const bool registered = AddLateBenchmarks([] {
    benchmark::RegisterBenchmark("ScanOf1901SamplesAfterQtPainting/as_left", ScanAfterQtPainting,
                                 false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScanOf1901SamplesAfterQtPainting/upper_cleared",
                                 ScanAfterQtPainting, true)
        ->Unit(benchmark::kMillisecond);
});

}  // namespace
