#pragma once

#include <cstddef>
#include <string>

#include "evaluator.h"

namespace kurvex {

enum class LogKind { Decimal = 1, Natural = 2, DecimalAntiLog = 3, NaturalAntiLog = 4 };

// Powers from the left: "2^3^2" is 64, and a leading "-" belongs to the base ("-2^2" is 4).
void PowerStage(std::string& segment, Evaluation& evaluation);

// All decimal logs from the left, then natural logs, decimal anti-logs, natural anti-logs.
void LogStage(std::string& segment, Evaluation& evaluation);

// One log or anti-log term: the code letter at index letter and the number right after it.
void LogTerm(std::string& segment, size_t letter, LogKind kind, Evaluation& evaluation);

// Trig and arc terms from the left, each written back before the next is looked for.
// A tan value is limited to ±100 and tanCut tells the caller to cut the curve at this X.
void TrigStage(std::string& segment, Evaluation& evaluation);

// The value of a log or anti-log term of operand a; false when the operand is refused or the
// computation fails, which the term turns into mathError.
bool LogTermValue(LogKind kind, long double a, long double& value);

// The value of a sine, cosine or arc term ("s", "c", "u", "z", "v") of operand a. An arc sine
// or cosine outside -1..1 is 0, and so are sine and cosine of operands of 2^63 or more.
long double TrigTermValue(char letter, long double a);

// The tan rule for operand a: reads and replaces prevTanArg, may set tanCut.
long double TanTerm(long double a, Evaluation& evaluation);

}  // namespace kurvex
