// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evaluation.h"
#include "function_terms.h"

// The arithmetic of one evaluation over cells, recorded so that the next X can repeat it
// without the cells. Which operator takes which operands, and where each value lands, depends
// on the equation and on the form of every value written: its sign, whether it is zero, and
// whether its text is in scientific form. A replay that writes every value in the form the
// recording met therefore does the same operations on the same operands in the same order, and
// reaches the same bits; where any value comes out in another form, or anything but a plain
// value would happen (a math error, a fault, a message), the replay gives up and the cells
// evaluate afresh.
namespace kurvex::cells {

// The form of a written value: all that the cells' structure depends on, as bits.
struct Shape {
    static constexpr uint8_t kNegative = 1, kZero = 2, kScientific = 4, kShortZero = 8;
    uint8_t bits = 0;
    bool operator==(const Shape&) const = default;
};

struct Written;
Shape ShapeOf(const Written& written);

// An operand: a written value (slot 0 is X), with its sign turned or not, or a typed number.
struct Source {
    static constexpr uint32_t kTyped = UINT32_MAX;
    uint32_t slot = 0;
    bool negate = false;
    long double typed = 0;  // the typed number's value, its sign included
};

enum class Op : uint8_t { Multiply, Divide, Add, Subtract, Power, Log, Trig, Zero, Typed };

// One value: op(a, b) written in the given shape, or (Typed) the typed number a.
struct Step {
    Op op;
    char letter = 0;  // Trig: the code letter
    LogKind kind = LogKind::Decimal;
    Source a, b;
    Shape shape;
};

struct Trace {
    bool usesX = false;
    Shape x;                  // the form of X's value
    std::vector<Step> steps;  // step i writes slot i + 1
    Source result;            // Y
};

// The traces of one equation. Values change their form along a scan (a sine changes its
// sign), and each combination of forms met has its own trace; all agree up to the first step
// whose value has another form.
struct Traces {
    static constexpr size_t kMost = 64;
    static constexpr size_t kSteps = 1 << 20;
    std::string equation;
    std::vector<Trace> traces;
    size_t last = 0;       // the one that served last
    size_t mostSteps = 0;  // of any of them

    // Keeps a new trace, in place of the oldest when there are kMost.
    void Add(Trace&& trace);
};

// Repeats the traces for the evaluation's X, going over to another trace where a value comes
// out in the form that one recorded. False, with prevTanArg to be restored by the caller,
// where no trace follows the evaluation; slots is scratch space.
bool Replay(Traces& traces, Evaluation& evaluation, long double& y,
            std::vector<long double>& slots);

}  // namespace kurvex::cells
