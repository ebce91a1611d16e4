#pragma once

#include <optional>
#include <string>

#include "cell_text.h"
#include "evaluation.h"

namespace kurvex::cells {

// What the evaluation of segments shares: the evaluation itself, X's value as written, and
// buffers reused from segment to segment.
struct SegmentContext {
    Evaluation& evaluation;
    std::optional<Written> x;  // made when the first "x" is met, as its text would be
    Cells& spare;
    std::string& scratch;
};

// The value of a bracket-free segment, by the stages of the text evaluator in their order;
// the segment's cells are used up. Faults leave as the text evaluator's do; mathError may come
// back set, and the value then means nothing.
long double EvaluateSegment(Cells& segment, SegmentContext& context);

// A value as a write-back writes it: zero as "0", anything else as its value text. Raises the
// faults FormatValue raises.
Written WriteBackForm(long double value);

// Puts a value after `left`, joined by "*" to a number on either side; rightFirst is the cell
// that will follow it, if any. Where the text would then hold an "E" or "e" (leftE and rightE
// count those around it), shows the 18-digit message, sets mathError, leaves left unchanged
// and returns false.
bool WriteBack(Cells& left, int leftE, const Cell* rightFirst, int rightE, const Written& value,
               Evaluation& evaluation);

}  // namespace kurvex::cells
