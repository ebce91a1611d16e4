// SPDX-License-Identifier: GPL-3.0-or-later
#include "bracket_refinement.h"

#include <cmath>
#include <string>

#include "engine.h"

namespace kurvex {
namespace {

// The share of the wider side at which golden-section search tries its next point.
constexpr long double kGoldenShare = 0.381966011250105151795L;
// More steps than any bracket of long doubles needs: each step shrinks it by a fixed share.
constexpr int kMostSteps = 400;

// The engine writes X into the equation as its value text, so two X with one text give one Y.
bool SameXText(long double a, long double b) {
    return FormatValue(a) == FormatValue(b);
}

bool Between(long double low, long double x, long double high) {
    return low < x && x < high;
}

bool Usable(const CurvePoint& point) {
    return point.valid && !point.cut;
}

// The point at x evaluated after `from`, or nothing when it is not on the drawn curve. A point
// whose X reads as `from`'s is `from`'s point, found without evaluating it.
std::optional<Probe> Step(const QuestionCurve& curve, const Probe& from, long double x) {
    if (SameXText(x, from.point.x)) {
        Probe same = from;
        same.point.x = x;
        return same;
    }
    Probe probe{.point = {}, .memory = from.memory};
    probe.point = curve.At(x, probe.memory);
    if (!Usable(probe.point)) return std::nullopt;
    return probe;
}

bool SameSign(long double a, long double b) {
    return (a < 0) == (b < 0);
}

// Where a run of X with the same Y as `inside` begins, seen from `outside`, whose Y differs:
// the first point of the run. Nothing when a math error or a cut stands in the way.
std::optional<Probe> RunEdge(const QuestionCurve& curve, Probe outside, Probe inside) {
    const long double y = inside.point.y;
    for (;;) {
        const long double m = outside.point.x + (inside.point.x - outside.point.x) / 2;
        if (m == outside.point.x || m == inside.point.x) return inside;
        const Probe& before = outside.point.x < inside.point.x ? outside : inside;
        if (SameXText(m, inside.point.x)) {
            inside.point.x = m;
            continue;
        }
        const std::optional<Probe> probe = Step(curve, before, m);
        if (!probe) return std::nullopt;
        (probe->point.y == y ? inside : outside) = *probe;
    }
}

// Within a run of equal Y the 18 digits no longer say where the turn is; its middle is the
// best guess, and for a smooth turn it lies within the X texts' last digit of it.
CurvePoint MiddleOfRun(const QuestionCurve& curve, const Probe& left, const Probe& turn,
                       const CurvePoint& right) {
    const std::optional<Probe> first = RunEdge(curve, left, turn);
    const std::optional<Probe> last = RunEdge(curve, {right, turn.memory}, turn);
    if (!first || !last) return turn.point;
    const long double middle = first->point.x + (last->point.x - first->point.x) / 2;
    const std::optional<Probe> probe = Step(curve, *first, middle);
    return probe && probe->point.y == turn.point.y ? probe->point : turn.point;
}

}  // namespace

std::optional<CurvePoint> RefineZero(const QuestionCurve& curve, Probe left, CurvePoint right) {
    const long double smallestEnd = std::fmin(std::fabs(left.point.y), std::fabs(right.y));
    for (;;) {
        const long double m = left.point.x + (right.x - left.point.x) / 2;
        if (!Between(left.point.x, m, right.x)) break;
        if (SameXText(m, right.x)) {
            right.x = m;
            continue;
        }
        const std::optional<Probe> probe = Step(curve, left, m);
        if (!probe) return std::nullopt;
        if (probe->point.y == 0) return MiddleOfRun(curve, left, *probe, right);
        if (SameSign(probe->point.y, left.point.y))
            left = *probe;
        else
            right = probe->point;
    }
    const CurvePoint& nearer = std::fabs(left.point.y) <= std::fabs(right.y) ? left.point : right;
    if (!(std::fabs(nearer.y) <= smallestEnd)) return std::nullopt;
    return nearer;
}

std::optional<CurvePoint> RefineTurn(const QuestionCurve& curve, Probe left, CurvePoint middle,
                                     CurvePoint right, bool maximum) {
    const auto better = [maximum](long double a, long double b) { return maximum ? a > b : a < b; };
    const Probe outerLeft = left;
    const CurvePoint outerRight = right;
    const std::optional<Probe> first = Step(curve, left, middle.x);
    if (!first) return std::nullopt;
    Probe turn = *first;
    for (int step = 0; step < kMostSteps; ++step) {
        const bool rightWider = right.x - turn.point.x > turn.point.x - left.point.x;
        const long double x = rightWider
                                  ? turn.point.x + kGoldenShare * (right.x - turn.point.x)
                                  : turn.point.x - kGoldenShare * (turn.point.x - left.point.x);
        if (!Between(left.point.x, x, right.x) || x == turn.point.x) break;
        const std::optional<Probe> probe = Step(curve, rightWider ? turn : left, x);
        if (!probe) return std::nullopt;
        const bool higher = better(probe->point.y, turn.point.y);
        if (rightWider && higher)
            left = turn, turn = *probe;
        else if (rightWider)
            right = probe->point;
        else if (higher)
            right = turn.point, turn = *probe;
        else
            left = *probe;
    }
    return MiddleOfRun(curve, outerLeft, turn, outerRight);
}

}  // namespace kurvex
