// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "evaluation.h"
#include "function_terms.h"
#include "message_sink.h"

// The evaluator by its definition: every intermediate result is written into the equation's
// text as its value text and read back from there. Slow, and quadratic in the length of the
// equation, but the plainest statement of every rule; the fast evaluator must agree with it in
// every digit, flag, message and fault.
namespace kurvex::reference {

// Y for one X of an encoded equation, computed by rewriting its text: brackets innermost
// first, then powers, logs, trig terms, products and sums within each bracket-free segment.
// Clears mathError and tanCut first; y means nothing while mathError comes back set.
// Math faults that no stage turns into mathError, and the conversion fault, leave as exceptions.
void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages);

// Evaluates a bracket-free text to one value.
void EvaluateSegment(std::string& segment, long double& value, Evaluation& evaluation);

// Writes X's value text in place of every "x", joined to a neighbouring number by "*".
void SubstituteX(std::string& text, long double x);

// Puts value between left and right, joined by "*" to a neighbouring number. When the result
// would hold an exponent (more than 18 digits before the point, or an "e" around it), shows the
// 18-digit message, sets mathError, leaves text unchanged and returns false.
bool WriteBackValue(const std::string& left, const std::string& right, std::string& text,
                    long double value, Evaluation& evaluation);

// left + value + right, where a negative value written right after a sign "-" takes that sign
// away: "2*-" and "-3" give "2*3". A "-" at the start of left, or after "(", an operator or a
// code letter, is a sign; after a digit, "." or ")" it is a subtraction and stays.
std::string JoinValue(std::string left, std::string_view value, std::string_view right);

// Positions are 0-based indices into the text.
struct LeftOperand {
    long double value;
    size_t begin;  // index of the operand's first character
};
struct RightOperand {
    long double value;
    size_t end;  // index just after the operand
};

// The number just before the operator at index op; its "-" belongs to it at the start of the
// text or after one of * + - /. A value text in scientific form ("-2.5E21") is one number.
LeftOperand ReadLeftOperand(const std::string& text, size_t op);
// The number just after the operator or code letter at index op, with an optional "-"; a value
// text in scientific form ("2.5E21") is one number. A typed lower-case "e" is not read.
RightOperand ReadRightOperand(const std::string& text, size_t op);

// Products and quotients from the left; division by 0 sets mathError.
void MulDivStage(std::string& segment, Evaluation& evaluation);
// Sums and differences from the left.
void AddSubStage(std::string& segment);

// Powers from the left: "2^3^2" is 64, and a leading "-" belongs to the base ("-2^2" is 4).
void PowerStage(std::string& segment, Evaluation& evaluation);

// All decimal logs from the left, then natural logs, decimal anti-logs, natural anti-logs.
void LogStage(std::string& segment, Evaluation& evaluation);

// One log or anti-log term: the code letter at index letter and the number right after it.
void LogTerm(std::string& segment, size_t letter, LogKind kind, Evaluation& evaluation);

// Trig and arc terms from the left, each written back before the next is looked for.
void TrigStage(std::string& segment, Evaluation& evaluation);

}  // namespace kurvex::reference
