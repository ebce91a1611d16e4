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

namespace kurvex {
namespace {

using cells::Cell;
using cells::Cells;

// Buffers an evaluation reuses, so that a scan allocates nothing after its first samples.
struct Workspace {
    Cells written, inside, spare;
    std::vector<size_t> opens;
    std::string scratch;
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

// A bracket's value as it is written back. The stages leave the inside as the cells of its
// value, and a lone value is written as it stands: reading it back changes nothing.
cells::Written BracketValue(const Cells& inside, long double value) {
    if (value != 0 && inside.size() == 1 && inside[0].c == cells::kValue) return {false, inside[0]};
    if (value != 0 && inside.size() == 2 && inside[0].c == '-' && inside[1].c == cells::kValue)
        return {true, inside[1]};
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

void EvaluateCells(const std::string& equation, long double& y, Evaluation& evaluation,
                   Workspace& w) {
    Cells& written = w.written;
    written.clear();
    w.opens.clear();
    cells::SegmentContext context{evaluation, std::nullopt, w.spare, w.scratch};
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
            return;
        }
        if (evaluation.mathError) return;
        const Cell next = cells::Char(i + 1 < n ? equation[i + 1] : '\0');
        if (!cells::WriteBack(written, writtenE, i + 1 < n ? &next : nullptr, unreadE,
                              BracketValue(w.inside, value), evaluation))
            return;
    }
    y = cells::EvaluateSegment(written, context);
}

}  // namespace

bool EvaluateOverCells(const std::string& equation, long double& y, bool& mathError, long double x,
                       long double& prevTanArg, bool& tanCut, MessageSink& messages) {
    if (!Supported(equation)) return false;
    mathError = false;
    tanCut = false;
    const long double prevTanArgBefore = prevTanArg;
    Evaluation evaluation{x, mathError, prevTanArg, tanCut, messages};
    const LentWorkspace workspace;
    try {
        EvaluateCells(equation, y, evaluation, *workspace);
    } catch (const cells::Unsupported&) {
        // Nothing was shown before this, as a message ends the evaluation.
        prevTanArg = prevTanArgBefore;
        return false;
    }
    return true;
}

void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages) {
    if (!EvaluateOverCells(equation, y, mathError, x, prevTanArg, tanCut, messages))
        reference::EvaluateEquation(equation, y, mathError, x, prevTanArg, tanCut, messages);
}

}  // namespace kurvex
