// SPDX-License-Identifier: GPL-3.0-or-later
// The power, log and trig stages of the reference evaluator.
#include <string_view>

#include "faults.h"
#include "function_terms.h"
#include "power.h"
#include "reference_evaluator.h"
#include "value_text.h"

namespace kurvex::reference {

void PowerStage(std::string& segment, Evaluation& evaluation) {
    for (size_t p = segment.find('^'); p != std::string::npos && !evaluation.mathError;
         p = segment.find('^')) {
        // Only the invalid-operation fault is turned into mathError; a negative base with another
        // exponent that is not whole, such as 1.5, raises a fault that leaves as an exception.
        try {
            const LeftOperand base = ReadLeftOperand(segment, p);
            const RightOperand exponent = ReadRightOperand(segment, p);
            const long double b = base.value, e = exponent.value;
            // These cases become mathError before Power runs: 0 to a negative power, and a base of
            // 0 or below with an exponent strictly between 0 and 1. "-8^0.5" is such a case, since
            // the leading "-" belongs to the base.
            if ((e < 0 && b == 0) || (0 < e && e < 1 && b <= 0)) {
                evaluation.mathError = true;
                return;
            }
            // The result goes through JoinValue, not WriteBackValue, so no 18-digit check is made
            // on a power.
            segment = JoinValue(segment.substr(0, base.begin), ::kurvex::FormatValue(Power(b, e)),
                                std::string_view(segment).substr(exponent.end));
        } catch (const InvalidOperationFault&) {
            evaluation.mathError = true;
            return;
        }
    }
}

void LogStage(std::string& segment, Evaluation& evaluation) {
    // Each kind is cleared from the whole segment before the next kind is looked for.
    for (const LogLetter& step : kLogOrder) {
        for (size_t p = segment.find(step.letter); p != std::string::npos;
             p = segment.find(step.letter)) {
            // Each term is written back before the same letter is searched for again, so the
            // leftmost term always comes first.
            LogTerm(segment, p, step.kind, evaluation);
            if (evaluation.mathError) return;
        }
    }
}

void LogTerm(std::string& segment, size_t letter, LogKind kind, Evaluation& evaluation) {
    const RightOperand operand = ReadRightOperand(segment, letter);
    long double value = 0;
    if (!LogTermValue(kind, operand.value, value)) {
        evaluation.mathError = true;
        return;
    }
    // Its return value is not needed here: on failure WriteBackValue sets mathError, which
    // LogStage checks.
    WriteBackValue(segment.substr(0, letter), segment.substr(operand.end), segment, value,
                   evaluation);
}

// An arc sine or cosine outside -1..1, and a tan exactly at an asymptote, become 0 and the
// stage goes on with the next term.
void TrigStage(std::string& segment, Evaluation& evaluation) {
    // A single search over all the letters, so the trig kinds are taken strictly from the left and
    // not grouped as logs are.
    for (size_t p = segment.find_first_of("sctuzv"); p != std::string::npos;
         p = segment.find_first_of("sctuzv")) {
        const char letter = segment[p];
        const RightOperand operand = ReadRightOperand(segment, p);
        const long double a = operand.value;
        // Only tan reads and replaces prevTanArg, so each tan term in the text is measured against
        // the one before it.
        const long double value = letter == 't' ? TanTerm(a, evaluation) : TrigTermValue(letter, a);
        // On false, mathError is already set, and EvaluateSegment stops after this stage.
        if (!WriteBackValue(segment.substr(0, p), segment.substr(operand.end), segment, value,
                            evaluation))
            return;
    }
}

}  // namespace kurvex::reference
