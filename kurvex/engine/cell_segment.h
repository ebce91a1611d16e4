// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "cell_text.h"
#include "evaluation.h"
#include "trace.h"

namespace kurvex::cells {

// What the evaluation of segments shares: the evaluation itself, X's value as written, and
// buffers reused from segment to segment.
struct SegmentContext {
    Evaluation& evaluation;
    std::optional<Written> x;  // made when the first "x" is met, as its text would be
    Cells& spare;
    std::string& scratch;
    Trace* trace = nullptr;  // the steps being recorded; null when not, or no longer, recording
};

// Gives a written value its slot in the trace being recorded, with the step that made it.
Written Recorded(SegmentContext& context, Written written, Op op, const Source& a,
                 const Source& b = {}, char letter = 0, LogKind kind = LogKind::Decimal);

// The value of a bracket-free segment, by the stages of the text evaluator in their order;
// the segment's cells are used up. Faults leave as the text evaluator's do; mathError may come
// back set, and the value then means nothing.
long double EvaluateSegment(Cells& segment, SegmentContext& context);

// Puts a value after `left`, joined by "*" to a number on either side; rightFirst is the cell
// that will follow it, if any. Where the text would then hold an "E" or "e" (leftE and rightE
// count those around it), shows the 18-digit message, sets mathError, leaves left unchanged
// and returns false.
bool WriteBack(Cells& left, int leftE, const Cell* rightFirst, int rightE, const Written& value,
               Evaluation& evaluation);

}  // namespace kurvex::cells
