// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_curve.h"

#include <exception>
#include <utility>

#include "engine.h"

namespace kurvex {
namespace {

// The 18-digit message would come once for every point a question tries; the point is a math
// error all the same.
class Unshown : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

struct OneY {
    long double y = 0;
    bool valid = false, cut = false;
};

// A math fault ends a scan at its sample, and a text that is not a number ends a Go: neither
// leaves a point on the curve.
OneY Evaluate(const std::string& equation, long double x, long double& prevTanArg) {
    Unshown messages;
    OneY point;
    bool mathError = false;
    try {
        EvaluateEquation(equation, point.y, mathError, x, prevTanArg, point.cut, messages);
    } catch (const MathFault&) {
        return {};
    } catch (const ConversionFault&) {
        return {};
    }
    point.valid = !mathError;
    return point;
}

}  // namespace

QuestionCurve::QuestionCurve(std::vector<std::string> encodedEquations)
    : equations_(std::move(encodedEquations)) {}

CurvePoint QuestionCurve::At(long double x, TanMemory& memory) const {
    CurvePoint point{.x = x, .valid = true};
    for (size_t i = 0; i < equations_.size() && i < memory.size(); ++i) {
        const OneY one = Evaluate(equations_[i], x, memory[i]);
        point.valid = point.valid && one.valid;
        point.cut = point.cut || one.cut;
        if (i == 0) point.shownY = point.y = one.y;
        if (i == 1) point.y = point.shownY - one.y;
    }
    return point;
}

}  // namespace kurvex
