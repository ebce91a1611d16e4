// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace.h"

#include <algorithm>

#include "cell_text.h"
#include "checked.h"
#include "faults.h"
#include "power.h"
#include "value_text.h"

namespace kurvex::cells {
namespace {

static_assert(Shape::kNegative == ValueTextReading::kNegative &&
              Shape::kZero == ValueTextReading::kZero &&
              Shape::kScientific == ValueTextReading::kScientific);

long double ValueOf(const Source& source, const long double* slots) {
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
    return Shape{static_cast<uint8_t>((written.negative ? Shape::kNegative : 0) |
                                      (written.magnitude.value == 0 ? Shape::kZero : 0) |
                                      (written.magnitude.scientific ? Shape::kScientific : 0) |
                                      (written.magnitude.shortZero ? Shape::kShortZero : 0))};
}

void Traces::Add(Trace&& trace) {
    mostSteps = std::max(mostSteps, trace.steps.size());
    // Long equations keep fewer traces, so that they hold some million steps at most.
    const size_t most = std::clamp<size_t>(kSteps / (trace.steps.size() + 1), 1, kMost);
    if (traces.size() > most) traces.resize(most);
    if (traces.size() < most) {
        traces.push_back(std::move(trace));
        last = traces.size() - 1;
    } else {
        last = (last + 1) % most;
        traces[last] = std::move(trace);
    }
}

namespace {

// A trace that agrees with `from` on every form before step k (k = -1: X) and recorded
// `shape` at step k; null where none did.
const Trace* Continuing(const Traces& traces, const Trace& from, long k, const Shape& shape) {
    for (const Trace& t : traces.traces) {
        if (&t == &from || t.usesX != from.usesX) continue;
        if (k < 0) {
            if (t.x == shape) return &t;
            continue;
        }
        if (t.steps.size() <= static_cast<size_t>(k) || !(t.x == from.x) ||
            !(t.steps[k].shape == shape))
            continue;
        bool same = true;
        for (long j = 0; j < k && same; ++j) same = t.steps[j].shape == from.steps[j].shape;
        if (same) return &t;
    }
    return nullptr;
}

// The form in which the step writes its value, with the magnitude that reads back into `slot`:
// a write-back writes zero as "0", the others their value text, as Write and WriteBackForm do.
Shape WrittenBy(const Step& step, long double value, long double& slot) {
    const bool writeBack = step.op == Op::Log || step.op == Op::Trig || step.op == Op::Zero;
    if (writeBack && value == 0) {
        slot = 0;
        return Shape{static_cast<uint8_t>(Shape::kZero | Shape::kShortZero)};
    }
    const ValueTextReading reading = ReadBackValue(value);
    slot = reading.magnitude;
    return Shape{reading.form};
}

}  // namespace

bool Replay(Traces& traces, Evaluation& evaluation, long double& y,
            std::vector<long double>& slots) {
    const Trace* trace = &traces.traces[traces.last];
    if (slots.size() < traces.mostSteps + 1) slots.resize(traces.mostSteps + 1);
    long double* const slot = slots.data();
    // Faults are the rare way out: the cells raise them again, at their own moment.
    try {
        if (trace->usesX) {  // as the first "x" met writes it
            const ValueTextReading x = ReadBackValue(evaluation.x);
            const Shape shape{x.form};
            if (!(shape == trace->x) && !(trace = Continuing(traces, *trace, -1, shape)))
                return false;
            slot[0] = x.magnitude;
        }
        for (size_t i = 0; i < trace->steps.size(); ++i) {
            const Step& step = trace->steps[i];
            if (step.op == Op::Typed) {
                slot[i + 1] = step.a.typed;
                continue;
            }
            long double value = 0;
            if (!Compute(step, ValueOf(step.a, slot), ValueOf(step.b, slot), evaluation, value))
                return false;
            const Shape shape = WrittenBy(step, value, slot[i + 1]);
            if (!(shape == step.shape) &&
                !(trace = Continuing(traces, *trace, static_cast<long>(i), shape)))
                return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    traces.last = static_cast<size_t>(trace - traces.traces.data());
    y = ValueOf(trace->result, slot);
    return true;
}

}  // namespace kurvex::cells
