// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "question_curve.h"

namespace kurvex {

// A point of the curve with the tan memory its evaluation left, from which the next point
// along is evaluated.
struct Probe {
    CurvePoint point;
    TanMemory memory;
};

// The zero between two valid, uncut points whose Y have opposite signs, halving the bracket
// with the engine's evaluation until its ends are neighbouring long doubles, or their X texts
// neighbours (the engine reads no X between them, so their Y texts can no longer change), or a
// point's Y is exactly 0. The end nearer to zero is the answer, or the middle of the run of X
// whose Y is exactly 0. Nothing when a math error or a cut stands in the way, or when |Y| grew
// instead of shrinking: a pole, not a zero.
std::optional<CurvePoint> RefineZero(const QuestionCurve& curve, Probe left, CurvePoint right);

// The turning point inside left < middle < right, where the middle point's Y lies above both
// ends' (maximum) or below both (minimum): golden-section steps down to neighbouring X, then
// the middle of the run of X around it with the same Y text, where the 18 digits can no longer
// tell the points apart. Nothing when a math error or a cut stands in the way.
std::optional<CurvePoint> RefineTurn(const QuestionCurve& curve, Probe left, CurvePoint middle,
                                     CurvePoint right, bool maximum);

}  // namespace kurvex
