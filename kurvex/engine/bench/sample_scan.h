// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: the mixed equation of the speed issue, its encoding, and the scan
// of an X range that the window does for one Go, over the engine alone.

#include <string>

#include "engine.h"

namespace kurvex::bench {

struct QuietMessages : MessageSink {
    void ShowMessage(const std::string&) override {}
};

inline constexpr const char* kMixed = "sin(x)^2+cos(3x)*logn(x^2+1)-tan(x/2)";

// The samples X = low + i * increment, i = 1..count, as the window computes them.
struct SampleRange {
    long double low, increment;
    int count;
};

// What a picture 1901 pixels wide (a 1920 × 1080 screen) asks for over -10..10.
inline constexpr SampleRange k1901Samples{-10, 20.0L / 1901, 1901};

// The equation as the window hands it to the evaluator: lower-case, checked and encoded.
// Empty when the check refuses it.
inline std::string Encoded(const std::string& typed) {
    QuietMessages messages;
    std::string equation = typed;
    bool syntaxError = false;
    CheckSyntax(equation, syntaxError, messages);
    return syntaxError ? std::string() : equation;
}

// Evaluates every sample as the window's scan does, the tan memory starting one step above the
// low limit; onSample(x, y, mathError) sees each result.
template <typename OnSample>
void ScanSamples(const std::string& encoded, const SampleRange& range, OnSample&& onSample) {
    QuietMessages messages;
    long double prevTanArg = range.low + range.increment, y = 0;
    bool mathError = false, tanCut = false;
    for (int i = 1; i <= range.count; ++i) {
        const long double x = i * range.increment + range.low;
        EvaluateEquation(encoded, y, mathError, x, prevTanArg, tanCut, messages);
        onSample(x, y, mathError);
    }
}

}  // namespace kurvex::bench
