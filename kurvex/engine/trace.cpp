#include "trace.h"

#include "cell_text.h"
#include "checked.h"
#include "faults.h"
#include "power.h"
#include "value_text.h"

namespace kurvex::cells {
namespace {

long double ValueOf(const Source& source, const std::vector<long double>& slots) {
    return source.negate ? -slots[source.slot] : slots[source.slot];
}

// The value of one step, or false where the cells would not have gone on with a plain value.
bool Compute(const Step& step, long double a, long double b, Evaluation& evaluation,
             long double& value) {
    switch (step.op) {
        case Op::Multiply:
            value = Checked(a * b);
            return true;
        case Op::Divide:
            if (b == 0) return false;
            value = Checked(a / b);
            return true;
        case Op::Add:
            value = Checked(a + b);
            return true;
        case Op::Subtract:
            value = Checked(a - b);
            return true;
        case Op::Power:
            if ((b < 0 && a == 0) || (0 < b && b < 1 && a <= 0)) return false;
            value = Power(a, b);
            return true;
        case Op::Log:
            return LogTermValue(step.kind, a, value);
        case Op::Trig:
            value = step.letter == 't' ? TanTerm(a, evaluation) : TrigTermValue(step.letter, a);
            return true;
        case Op::Zero:
        case Op::Typed:
            value = 0;
            return true;
    }
    return false;
}

}  // namespace

Shape ShapeOf(const Written& written) {
    return {written.negative, written.magnitude.value == 0, written.magnitude.scientific,
            written.magnitude.shortZero};
}

bool Replay(const Trace& trace, Evaluation& evaluation, long double& y,
            std::vector<long double>& slots) {
    slots.resize(trace.steps.size() + 1);
    try {
        if (trace.usesX) {  // as the first "x" met writes it
            const Written x = Write(evaluation.x);
            if (!(ShapeOf(x) == trace.x)) return false;
            slots[0] = x.magnitude.value;
        }
        for (size_t i = 0; i < trace.steps.size(); ++i) {
            const Step& step = trace.steps[i];
            if (step.op == Op::Typed) {
                slots[i + 1] = step.a.typed;
                continue;
            }
            long double value = 0;
            if (!Compute(step, ValueOf(step.a, slots), ValueOf(step.b, slots), evaluation, value))
                return false;
            // A write-back writes zero as "0", the others as its value text.
            const bool writtenBack =
                step.op == Op::Log || step.op == Op::Trig || step.op == Op::Zero;
            long double magnitude = 0;
            if (!(writtenBack && value == 0)) {
                const ValueTextReading reading = ReadBackValue(value);
                const Shape shape{value < 0 && reading.magnitude != 0, reading.magnitude == 0,
                                  reading.scientific, false};
                if (!(shape == step.shape)) return false;
                magnitude = reading.magnitude;
            } else if (!step.shape.shortZero) {
                return false;
            }
            slots[i + 1] = magnitude;
        }
    } catch (const std::exception&) {
        return false;  // the cells raise it again, at its own moment
    }
    y = ValueOf(trace.result, slots);
    return true;
}

}  // namespace kurvex::cells
