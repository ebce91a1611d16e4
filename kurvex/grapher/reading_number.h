// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kurvex {

// How the status line writes a value read off the picture: fixed-point with 4 decimals, or with
// as many more (up to 18) as make one step (one pixel's worth of the value) show in the last
// decimal; the general text's scientific form from 10^15 up, where fixed digits would run long.
std::string ReadingNumber(long double value, long double step, const std::string& separator);

// The decimals ReadingNumber writes for a step: 4, or the fewest up to 18 with 10^-decimals
// not above the step.
int ReadingDecimals(long double step);

// The value rounded to that many decimals (0 to 18), halves to even, with at least one digit
// before the separator and a "-" only when the rounded value is not 0. |value| below 10^15.
std::string FixedText(long double value, int decimals, const std::string& separator);

}  // namespace kurvex
