// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation.h"

namespace kurvex {

enum class LogKind { Decimal = 1, Natural = 2, DecimalAntiLog = 3, NaturalAntiLog = 4 };

// The order of the log stage: all decimal logs from the left, then natural logs, decimal
// anti-logs, natural anti-logs.
struct LogLetter {
    char letter;
    LogKind kind;
};
constexpr LogLetter kLogOrder[] = {{'d', LogKind::Decimal},
                                   {'n', LogKind::Natural},
                                   {'f', LogKind::DecimalAntiLog},
                                   {'p', LogKind::NaturalAntiLog}};

// The value of a log or anti-log term of operand a; false when the operand is refused or the
// computation fails, which the term turns into mathError.
bool LogTermValue(LogKind kind, long double a, long double& value);

// The value of a sine, cosine or arc term ("s", "c", "u", "z", "v") of operand a. An arc sine
// or cosine outside -1..1 is 0, and so are sine and cosine of operands of 2^63 or more.
long double TrigTermValue(char letter, long double a);

// The tan rule for operand a: reads and replaces prevTanArg, may set tanCut. A tan value is
// limited to ±100 and tanCut tells the caller to cut the curve at this X.
long double TanTerm(long double a, Evaluation& evaluation);

}  // namespace kurvex
