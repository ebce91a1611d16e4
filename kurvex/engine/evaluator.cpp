// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator over cells. Brackets are taken in the order the text evaluator takes them,
// innermost first from the left, in one pass: the text before the current ")" is final except
// for the brackets still open, whose starts are kept on a stack, so each bracket's inside is
// the end of what has been written, and its value goes where its "(" stood.
#include "evaluator.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cell_segment.h"
#include "cell_text.h"
#include "evaluation.h"
#include "faults.h"
#include "reference_evaluator.h"
#include "trace.h"

namespace kurvex {
namespace {

using cells::Cell;
using cells::Cells;

// Buffers an evaluation reuses, so that a scan allocates nothing after its first samples.
struct Workspace {
    Cells written, inside, spare;
    std::vector<size_t> opens;
    std::string scratch;
    cells::Traces traces;    // the arithmetic of the last equation evaluated
    cells::Trace recording;  // the one being taken
    std::vector<long double> slots;
};

// The thread's workspace, lent to one evaluation at a time; an evaluation started while it is
// lent (from a message box's event loop, say) gets one of its own.
class LentWorkspace {
public:
    LentWorkspace() {
        if (!shared_.lent) {
            shared_.lent = true;
            workspace_ = &shared_.workspace;
        } else {
            own_ = std::make_unique<Workspace>();
            workspace_ = own_.get();
        }
    }
    ~LentWorkspace() {
        if (!own_) shared_.lent = false;
    }
    LentWorkspace(const LentWorkspace&) = delete;
    LentWorkspace& operator=(const LentWorkspace&) = delete;

    Workspace& operator*() const { return *workspace_; }

private:
    struct Shared {
        Workspace workspace;
        bool lent = false;
    };
    static thread_local Shared shared_;
    Workspace* workspace_ = nullptr;
    std::unique_ptr<Workspace> own_;
};
thread_local LentWorkspace::Shared LentWorkspace::shared_;

// The value the stages left as the only cells of a segment, with its sign: a lone value, or
// null where the segment holds anything else.
const Cell* LoneValue(const Cells& segment, bool& negative) {
    negative = segment.size() == 2 && segment[0].c == '-';
    const size_t at = negative ? 1 : 0;
    return segment.size() == at + 1 && segment[at].c == cells::kValue ? &segment[at] : nullptr;
}

// A bracket's value as it is written back. A lone value is written as it stands (reading it
// back changes nothing), zero as "0"; a value converted from what else the stages left is not
// one a trace can repeat.
cells::Written BracketValue(const Cells& inside, long double value,
                            cells::SegmentContext& context) {
    bool negative = false;
    const Cell* lone = LoneValue(inside, negative);
    if (lone && value != 0) return {negative, *lone};
    if (lone) return cells::Recorded(context, cells::ShortZero(), cells::Op::Zero, {});
    context.trace = nullptr;
    return cells::WriteBackForm(value);
}

// Equations of the characters a checked equation holds, with balanced brackets. Anything else
// is left to the text evaluator, which defines what such a text gives.
bool Supported(const std::string& equation) {
    int depth = 0;
    for (const char c : equation) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) return false;
        } else if (c != 'x' && c != 'e' &&
                   !(cells::ClassOf(c) & (cells::kNumber | cells::kOperatorOrCode))) {
            return false;
        }
    }
    return depth == 0;
}

// Evaluates over cells, recording the arithmetic into `trace`; gives false where the trace
// cannot repeat this evaluation.
bool EvaluateCells(const std::string& equation, long double& y, Evaluation& evaluation,
                   Workspace& w, cells::Trace& trace) {
    Cells& written = w.written;
    written.clear();
    w.opens.clear();
    trace.steps.clear();
    trace.usesX = false;
    cells::SegmentContext context{evaluation, std::nullopt, w.spare, w.scratch, &trace};
    int writtenE = 0;  // "e" and "E" in what is written, and in what is still to be read
    int unreadE = static_cast<int>(std::count(equation.begin(), equation.end(), 'e'));
    const size_t n = equation.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = equation[i];
        if (c != ')') {
            if (c == '(') w.opens.push_back(written.size());
            written.push_back(cells::Char(c));
            unreadE -= c == 'e';
            writtenE += c == 'e';
            continue;
        }
        const size_t open = w.opens.back();
        w.opens.pop_back();
        w.inside.assign(written.begin() + static_cast<std::ptrdiff_t>(open) + 1, written.end());
        for (const Cell& cell : w.inside) writtenE -= cells::HoldsE(cell);
        written.resize(open);
        long double value = 0;
        try {
            value = cells::EvaluateSegment(w.inside, context);
        } catch (const InvalidOperationFault&) {
            evaluation.mathError = true;
            return false;
        }
        if (evaluation.mathError) return false;
        const Cell next = cells::Char(i + 1 < n ? equation[i + 1] : '\0');
        if (!cells::WriteBack(written, writtenE, i + 1 < n ? &next : nullptr, unreadE,
                              BracketValue(w.inside, value, context), evaluation))
            return false;
    }
    y = cells::EvaluateSegment(written, context);
    bool negative = false;
    const Cell* lone = LoneValue(written, negative);
    if (evaluation.mathError || !lone || !context.trace) return false;
    trace.result = cells::Source{lone->slot, negative, 0};
    return true;
}

thread_local CellsRoads roads;

}  // namespace

const CellsRoads& CellsRoadsOfThisThread() {
    return roads;
}

bool EvaluateOverCells(const std::string& equation, long double& y, bool& mathError, long double x,
                       long double& prevTanArg, bool& tanCut, MessageSink& messages) {
    const LentWorkspace workspace;
    Workspace& w = *workspace;
    mathError = false;
    tanCut = false;
    const long double prevTanArgBefore = prevTanArg;
    Evaluation evaluation{x, mathError, prevTanArg, tanCut, messages};
    if (w.traces.equation != equation) {
        w.traces.equation = equation;
        w.traces.traces.clear();
    } else if (!w.traces.traces.empty()) {
        if (cells::Replay(w.traces, evaluation, y, w.slots)) {
            ++roads.replayed;
            return true;
        }
        prevTanArg = prevTanArgBefore;
        tanCut = false;
    }
    if (!Supported(equation)) {
        ++roads.declined;
        return false;
    }
    bool traced = false;
    try {
        traced = EvaluateCells(equation, y, evaluation, w, w.recording);
    } catch (const cells::Unsupported&) {
        // Nothing was shown before this, as a message ends the evaluation.
        prevTanArg = prevTanArgBefore;
        ++roads.declined;
        return false;
    }
    ++roads.evaluated;
    if (traced) w.traces.Add(std::move(w.recording));
    return true;
}

void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages) {
    if (!EvaluateOverCells(equation, y, mathError, x, prevTanArg, tanCut, messages))
        reference::EvaluateEquation(equation, y, mathError, x, prevTanArg, tanCut, messages);
}

}  // namespace kurvex
