// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kurvex {

// One point of a curve as a question about it sees the point.
struct CurvePoint {
    long double x = 0;
    long double y = 0;       // what the question looks at: an equation's Y, or two equations' gap
    long double shownY = 0;  // the first equation's Y, which an answer reports
    bool valid = false;      // no math error, and no fault, at this X
    bool cut = false;        // the tan rule cut the curve here, as it cuts the drawn curve
};

// The tan operand each equation's last evaluation left behind, carried from one point to the
// next as the range scan carries it from one sample to the next.
using TanMemory = std::array<long double, 2>;

// The curve a question asks about: one encoded equation, or the gap between two (the first's Y
// less the second's), each evaluated by the engine exactly as Go evaluates it, with its own tan
// memory. The engine's messages are not shown: the point is a math error, as in the scan.
class QuestionCurve {
public:
    explicit QuestionCurve(std::vector<std::string> encodedEquations);

    // The memory a scan starts with at this X.
    static TanMemory StartAt(long double x) { return {x, x}; }
    // The point at x after the evaluations that left `memory`, which it then replaces.
    CurvePoint At(long double x, TanMemory& memory) const;

private:
    std::vector<std::string> equations_;
};

}  // namespace kurvex
