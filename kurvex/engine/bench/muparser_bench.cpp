// SPDX-License-Identifier: GPL-3.0-or-later
// The 1901-sample scan of the mixed equation beside muparser's scan of the same points: how far
// the grapher's evaluator is from a parse-once bytecode evaluator on the same function, and
// beside the floor of its own arithmetic (scan_floor.h): how far it is from what its exact
// 18-digit rounding and the C library's long double maths allow.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "interleaved_scans.h"
#include "sample_scan.h"
#include "scan_floor.h"

namespace {

using kurvex::bench::FloorDisagreement;
using kurvex::bench::InterleavedScans;
using kurvex::bench::k1901Samples;
using kurvex::bench::ScanFloor;
using kurvex::bench::ScanSamples;

// The mixed equation in muparser's words. The grapher does powers before the sine and keeps
// the sign of X in X^2, so its sin(x)^2 is sin(x*|x|).
constexpr const char* kMixedForMuparser = "sin(x*abs(x))+cos(3*x)*ln(x^2+1)-tan(x/2)";

struct MuparserScan {
    mu::Parser parser;
    double x = 0;
    MuparserScan() {
        parser.DefineVar("x", &x);
        parser.SetExpr(kMixedForMuparser);
    }
    template <typename OnSample>
    void Run(OnSample&& onSample) {
        for (int i = 1; i <= k1901Samples.count; ++i) {
            x = static_cast<double>(i * k1901Samples.increment + k1901Samples.low);
            onSample(parser.Eval());
        }
    }
};

// Empty when both give the same values wherever the grapher gives one and tan(X/2) stays
// inside the grapher's limit of 100; otherwise what differs.
std::string Disagreement(const std::string& equation) {
    std::vector<long double> ours;
    std::vector<bool> comparable;
    ScanSamples(equation, k1901Samples, [&](long double x, long double y, bool mathError) {
        ours.push_back(y);
        comparable.push_back(!mathError && std::fabs(std::tan(x / 2)) < 100);
    });
    std::vector<double> theirs;
    try {
        MuparserScan muparser;
        muparser.Run([&](double y) { theirs.push_back(y); });
    } catch (const mu::Parser::exception_type& error) {
        return "muparser: " + error.GetMsg();
    }
    int compared = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        if (!comparable[i]) continue;
        ++compared;
        const double y = static_cast<double>(ours[i]);
        if (std::fabs(y - theirs[i]) > 1e-12 * std::max(1.0, std::fabs(theirs[i]))) {
            char text[120];
            std::snprintf(text, sizeof text,
                          "at sample %zu the grapher gives %.17g, muparser %.17g", i + 1, y,
                          theirs[i]);
            return text;
        }
    }
    if (compared < k1901Samples.count * 9 / 10)
        return "only " + std::to_string(compared) + " samples could be compared";
    return {};
}

void ScanBesideMuparser(benchmark::State& state) {
    const std::string equation = kurvex::bench::Encoded(kurvex::bench::kMixed);
    static const std::string disagreement = Disagreement(equation);
    if (!disagreement.empty())
        return state.SkipWithError(("not the same function: " + disagreement).c_str());
    static const std::string floorDisagreement = FloorDisagreement(k1901Samples);
    if (!floorDisagreement.empty())
        return state.SkipWithError(
            ("the floor is not the engine's arithmetic: " + floorDisagreement).c_str());

    MuparserScan muparser;
    const auto ignore = [](long double, long double y, bool) { benchmark::DoNotOptimize(y); };
    const auto [ours, floor, theirs] = InterleavedScans(
        state, [&] { ScanSamples(equation, k1901Samples, ignore); },
        [&] { ScanFloor(k1901Samples, ignore); },
        [&] { muparser.Run([](double y) { benchmark::DoNotOptimize(y); }); });
    state.counters["kurvex_ms"] = ours;
    state.counters["floor_ms"] = floor;
    state.counters["muparser_ms"] = theirs;
    state.counters["to_floor"] = ours / floor;
    state.counters["to_muparser"] = ours / theirs;
    state.counters["floor_to_muparser"] = floor / theirs;
}
// The three scans in every iteration, so that they share the machine's conditions; the time
// shown is their sum.
BENCHMARK(ScanBesideMuparser)->Unit(benchmark::kMillisecond);

}  // namespace
