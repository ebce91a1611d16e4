// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of a bracket-free segment over cells. Each stage is one pass from left to right:
// the text before the operator it has reached is already final for this stage, so the left
// operand is read off the end of what the pass has written, and the right operand off the
// start of what it has still to read. No stage searches or copies the text more than once.
#include "cell_segment.h"

#include "checked.h"
#include "faults.h"
#include "function_terms.h"
#include "power.h"
#include "value_text.h"

namespace kurvex::cells {
namespace {

bool Contains(const Cells& text, char c) {
    for (const Cell& cell : text)
        if (cell.c == c) return true;
    return false;
}

// Which stages a segment calls for, as bits, found in one look at it.
enum : uint8_t { kX = 1, kPower = 2, kLog = 4, kTrig = 8, kMulDiv = 16, kAddSub = 32 };

constexpr auto kStageOf = CharTable({{"x", kX},
                                     {"^", kPower},
                                     {"ndpf", kLog},
                                     {"sctuzv", kTrig},
                                     {"*/", kMulDiv},
                                     {"+-", kAddSub}});

unsigned StagesOf(const Cells& text) {
    unsigned stages = 0;
    for (const Cell& cell : text) stages |= kStageOf[static_cast<unsigned char>(cell.c)];
    return stages;
}

int CountE(const Cells& text) {
    int count = 0;
    for (const Cell& cell : text) count += HoldsE(cell);
    return count;
}

void SubstituteX(const Cells& in, Cells& out, const Written& x) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i].c != 'x') {
            out.push_back(in[i]);
            continue;
        }
        if (!out.empty() && !(ClassOf(out.back()) & kOperatorOrCode)) out.push_back(Char('*'));
        Append(out, x);
        if (i + 1 < in.size() && !(ClassOf(in[i + 1]) & kOperator)) out.push_back(Char('*'));
    }
}

// Powers from the left; a leading "-" belongs to the base. An invalid operation is a math
// error, every other fault is passed on.
void PowerStage(const Cells& in, Cells& out, SegmentContext& context) {
    out.clear();
    for (size_t i = 0; i < in.size();) {
        if (in[i].c != '^') {
            out.push_back(in[i++]);
            continue;
        }
        try {
            const Operand base = ReadLeft(out, context.scratch);
            const Operand exponent = ReadRight(in, i + 1, context.scratch);
            const long double b = base.value, e = exponent.value;
            if ((e < 0 && b == 0) || (0 < e && e < 1 && b <= 0)) {
                context.evaluation.mathError = true;
                return;
            }
            const Written power =
                Recorded(context, Write(Power(b, e)), Op::Power, base.source, exponent.source);
            out.resize(base.edge);
            Append(out, power);
            i = exponent.edge;
        } catch (const InvalidOperationFault&) {
            context.evaluation.mathError = true;
            return;
        }
    }
}

// The terms of one code letter from the left: the letter and the number after it are
// replaced by the term's value, written back. `term` gives false for a refused operand.
template <typename IsLetter, typename Term>
void TermPass(const Cells& in, Cells& out, IsLetter isLetter, Op op, LogKind kind,
              SegmentContext& context, Term term) {
    out.clear();
    int leftE = 0, rightE = CountE(in);
    for (size_t i = 0; i < in.size();) {
        if (!isLetter(in[i].c)) {
            leftE += HoldsE(in[i]);
            rightE -= HoldsE(in[i]);
            out.push_back(in[i++]);
            continue;
        }
        const Operand operand = ReadRight(in, i + 1, context.scratch);
        for (size_t k = i; k < operand.edge; ++k) rightE -= HoldsE(in[k]);
        long double value = 0;
        if (!term(in[i].c, operand.value, value)) {
            context.evaluation.mathError = true;
            return;
        }
        const Cell* right = operand.edge < in.size() ? &in[operand.edge] : nullptr;
        const Written written =
            Recorded(context, WriteBackForm(value), op, operand.source, {}, in[i].c, kind);
        if (!WriteBack(out, leftE, right, rightE, written, context.evaluation)) return;
        i = operand.edge;
    }
}

// All decimal logs from the left, then natural logs, decimal anti-logs, natural anti-logs.
void LogStage(Cells& segment, SegmentContext& context) {
    for (const LogLetter& step : kLogOrder) {
        if (!Contains(segment, step.letter)) continue;
        TermPass(
            segment, context.spare, [letter = step.letter](char c) { return c == letter; }, Op::Log,
            step.kind, context,
            [kind = step.kind](char, long double a, long double& value) {
                return LogTermValue(kind, a, value);
            });
        segment.swap(context.spare);
        if (context.evaluation.mathError) return;
    }
}

// Trig and arc terms from the left, each written back before the next one is read.
void TrigStage(Cells& segment, SegmentContext& context) {
    Evaluation& evaluation = context.evaluation;
    TermPass(
        segment, context.spare, [](char c) { return (ClassOf(c) & kTrigLetter) != 0; }, Op::Trig,
        LogKind::Decimal, context,
        [&evaluation](char letter, long double a, long double& value) {
            value = letter == 't' ? TanTerm(a, evaluation) : TrigTermValue(letter, a);
            return true;
        });
    segment.swap(context.spare);
}

// Products and quotients from the left; division by 0 is a math error.
void MulDivStage(const Cells& in, Cells& out, SegmentContext& context) {
    out.clear();
    for (size_t i = 0; i < in.size();) {
        const char op = in[i].c;
        if (op != '*' && op != '/') {
            out.push_back(in[i++]);
            continue;
        }
        const Operand left = ReadLeft(out, context.scratch);
        const Operand right = ReadRight(in, i + 1, context.scratch);
        long double value = 0;
        if (op == '*') {
            value = Checked(left.value * right.value);
        } else {
            if (right.value == 0) {
                context.evaluation.mathError = true;
                return;
            }
            value = Checked(left.value / right.value);
        }
        const Written product =
            Recorded(context, Write(value), op == '*' ? Op::Multiply : Op::Divide, left.source,
                     right.source);
        out.resize(left.edge);
        Append(out, product);
        i = right.edge;
    }
}

// Sums and differences from the left. The first cell is never the operator, and whatever
// stands before the left operand is dropped with it.
void AddSubStage(const Cells& in, Cells& out, SegmentContext& context) {
    out.clear();
    if (in.empty()) return;
    out.push_back(in[0]);
    for (size_t i = 1; i < in.size();) {
        const char op = in[i].c;
        if (op != '+' && op != '-') {
            out.push_back(in[i++]);
            continue;
        }
        const Operand left = ReadLeft(out, context.scratch);
        const Operand right = ReadRight(in, i + 1, context.scratch);
        const Written sum = Recorded(
            context,
            Write(Checked(op == '+' ? left.value + right.value : left.value - right.value)),
            op == '+' ? Op::Add : Op::Subtract, left.source, right.source);
        out.clear();
        Append(out, sum);
        i = right.edge;
    }
}

// The general conversion of what is left: a lone value reads as itself.
long double FinalValue(const Cells& segment) {
    if (segment.size() == 1 && segment[0].c == kValue) return segment[0].value;
    if (segment.size() == 2 && segment[0].c == '-' && segment[1].c == kValue)
        return -segment[1].value;
    return ConvertNumber(TextOf(segment));
}

}  // namespace

// The slot an operand is taken from; a typed number gets one of its own.
Source Slotted(Trace& trace, Source source) {
    if (source.slot != Source::kTyped) return source;
    trace.steps.push_back(Step{Op::Typed, 0, LogKind::Decimal, source, {}, {}});
    return Source{static_cast<uint32_t>(trace.steps.size()), false, 0};
}

Written Recorded(SegmentContext& context, Written written, Op op, const Source& a, const Source& b,
                 char letter, LogKind kind) {
    if (Trace* trace = context.trace) {
        const Source fromA = Slotted(*trace, a), fromB = Slotted(*trace, b);
        trace->steps.push_back(Step{op, letter, kind, fromA, fromB, ShapeOf(written)});
        written.magnitude.slot = static_cast<uint32_t>(trace->steps.size());
    }
    return written;
}

bool WriteBack(Cells& left, int leftE, const Cell* rightFirst, int rightE, const Written& written,
               Evaluation& evaluation) {
    if (leftE + rightE + written.magnitude.scientific > 0) {
        evaluation.messages.ShowMessage(kEighteenDigitsMessage);
        evaluation.mathError = true;
        return false;
    }
    if (!left.empty() && !(ClassOf(left.back()) & kOperatorOrCode)) left.push_back(Char('*'));
    Append(left, written);
    if (rightFirst && !(ClassOf(*rightFirst) & kOperatorOrCode)) left.push_back(Char('*'));
    return true;
}

long double EvaluateSegment(Cells& segment, SegmentContext& context) {
    Evaluation& evaluation = context.evaluation;
    unsigned stages = StagesOf(segment);
    const auto next = [&] {
        segment.swap(context.spare);
        stages = StagesOf(segment);
    };
    if (stages & kX) {
        if (!context.x) {
            context.x = Write(evaluation.x);  // slot 0
            if (context.trace) context.trace->usesX = true, context.trace->x = ShapeOf(*context.x);
        }
        SubstituteX(segment, context.spare, *context.x);
        next();
    }
    if (stages & kPower) {
        PowerStage(segment, context.spare, context);
        next();
        if (evaluation.mathError) return 0;
    }
    if (stages & kLog) {
        LogStage(segment, context);
        if (evaluation.mathError) return 0;
        stages = StagesOf(segment);
    }
    if (stages & kTrig) {
        TrigStage(segment, context);
        if (evaluation.mathError) return 0;
        stages = StagesOf(segment);
    }
    if (stages & kMulDiv) {
        MulDivStage(segment, context.spare, context);
        next();
        if (evaluation.mathError) return 0;
    }
    if (stages & kAddSub) {
        AddSubStage(segment, context.spare, context);
        next();
    }
    return FinalValue(segment);
}

}  // namespace kurvex::cells
