// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor of the scan: the mixed equation's arithmetic written out as its steps by hand, each
// value rounded to its 18-digit text the engine's fastest exact way, with nothing else around
// it. The engine's scan can come near this cost but never below it; how near is the yardstick.

#include <string>

#include "sample_scan.h"

namespace kurvex::bench {

// The mixed equation at every sample, as ScanSamples gives it: onSample(x, y, mathError).
// The engine does the same operations on the same operands (see FloorDisagreement).
template <typename OnSample>
void ScanFloor(const SampleRange& range, OnSample&& onSample);

// The steps of the mixed equation at one X, with the tan memory; what ScanFloor repeats.
long double MixedByHand(long double x, long double& prevTanArg, bool& tanCut);

template <typename OnSample>
void ScanFloor(const SampleRange& range, OnSample&& onSample) {
    long double prevTanArg = range.low + range.increment;
    bool tanCut = false;
    for (int i = 1; i <= range.count; ++i) {
        const long double x = i * range.increment + range.low;
        onSample(x, MixedByHand(x, prevTanArg, tanCut), false);
    }
}

// Empty when the floor gives the engine's Y, to the bit, and its flags at every sample of the
// range; otherwise the first sample where they differ.
std::string FloorDisagreement(const SampleRange& range);

}  // namespace kurvex::bench
