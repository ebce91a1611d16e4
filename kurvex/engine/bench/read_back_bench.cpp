// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding every written value goes through, ReadBackValue, on the values of the mixed
// equation's scan, beside what it stands for: writing the value text and reading it back.
// read_back_ns is the time per value; to_text its ratio to the text's round trip in the same
// run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "interleaved_scans.h"
#include "sample_scan.h"

namespace {

using namespace kurvex;

// Values as a scan meets them: X, its square, sines and logs, over the 1901 samples.
std::vector<long double> ScanValues() {
    std::vector<long double> values;
    const bench::SampleRange& range = bench::k1901Samples;
    for (int i = 1; i <= range.count; ++i) {
        const long double x = i * range.increment + range.low;
        for (const long double v : {x, x * x, std::sin(x * x), std::log(x * x + 1), x / 2})
            values.push_back(v);
    }
    return values;
}

long double ReadBackByText(long double value) {
    const std::string text = FormatValue(value);
    const std::string_view magnitude = std::string_view(text).substr(text[0] == '-' ? 1 : 0);
    return magnitude.find('E') != std::string_view::npos ? ConvertNumber(magnitude)
                                                         : ReadOperandText(magnitude);
}

void ReadBackBesideTextRoundTrip(benchmark::State& state) {
    const std::vector<long double> values = ScanValues();
    for (const long double v : values) {
        if (ReadBackValue(v).magnitude != ReadBackByText(v))
            return state.SkipWithError("ReadBackValue is not the text read back");
    }
    const auto [fast, text] = bench::InterleavedScans(
        state,
        [&] {
            for (const long double v : values) benchmark::DoNotOptimize(ReadBackValue(v));
        },
        [&] {
            for (const long double v : values) benchmark::DoNotOptimize(ReadBackByText(v));
        });
    const auto count = static_cast<double>(values.size());
    state.counters["read_back_ns"] = fast * 1e6 / count;
    state.counters["text_ns"] = text * 1e6 / count;
    state.counters["to_text"] = fast / text;
}
BENCHMARK(ReadBackBesideTextRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
