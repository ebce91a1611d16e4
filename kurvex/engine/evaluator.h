// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "message_sink.h"

namespace kurvex {

// Y for one X of an encoded equation. The result is defined by rewriting the equation's text
// (reference::EvaluateEquation): brackets innermost first, then powers, logs, trig terms,
// products and sums within each bracket-free segment, every intermediate result rounded to its
// 18-digit value text. This one reaches the same digits, flags, messages and faults at a cost
// linear in the equation's length.
// Clears mathError and tanCut first; y means nothing while mathError comes back set.
// Math faults that no stage turns into mathError, and the conversion fault, leave as exceptions.
void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages);

// EvaluateEquation over cells alone. Gives false, having shown nothing and with prevTanArg as
// it was, for a text it does not stand for: one a checked equation cannot be, or one where a
// written value would run together with digits. EvaluateEquation then asks the text evaluator.
bool EvaluateOverCells(const std::string& equation, long double& y, bool& mathError, long double x,
                       long double& prevTanArg, bool& tanCut, MessageSink& messages);

// How this thread's evaluations over cells went: repeated from a trace, evaluated on the
// cells, or declined. For tests and benchmarks that must know which road was taken.
struct CellsRoads {
    size_t replayed = 0, evaluated = 0, declined = 0;
};
const CellsRoads& CellsRoadsOfThisThread();

}  // namespace kurvex
