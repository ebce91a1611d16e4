// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "pointer_reading.h"
#include "zoom_arithmetic.h"

namespace kurvex {

// What the Low X and High X boxes receive for a chosen interval.
struct LimitTexts {
    std::string low, high;

    bool operator==(const LimitTexts&) const = default;
};

// The fewest decimals, from 0 up, with one unit of the last not above the step: the texts of
// two neighbouring columns then differ, and a text lies within half a step of its value.
int LimitDecimals(long double step);

// A limit as typed into its box: fixed-point with LimitDecimals(step) decimals and the desktop's
// separator; in scientific form ("1.25E-20", "3E16") with as many significant digits as reach
// that decimal where fixed digits would run beyond 18 decimals or 15 digits before the
// separator. The box's own conversion reads the text back.
std::string LimitText(long double value, long double step, const std::string& separator);

// The interval's ends in the units chosen: divided by pi for "Times Pi".
LimitTexts WrittenLimits(const XInterval& interval, bool timesPi, const std::string& separator);

// The status line while a gesture chooses an interval, in the terms of the Go that drew the
// picture: "X from 100.0000 to 110.0000", or with that Go's limits times pi
// "X from 0.2500 π = 0.7854 to 0.5000 π = 1.5708"; the numbers as the pointer's reading
// writes them, for the finer of the picture's and the interval's column steps.
std::string IntervalLine(const XInterval& interval, const DrawingScale& scale);

}  // namespace kurvex
