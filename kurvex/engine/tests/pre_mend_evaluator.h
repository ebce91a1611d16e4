// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine.h"

// The evaluator as it read its texts before two mends: a negative value written after a sign
// "-" kept both minus signs, and the operand readers stopped at the "E" of a value text in
// scientific form. Kept frozen so that a differential test can show that the mends change
// nothing else.
namespace kurvex::pre_mend {

// What an evaluation met that the mends read differently.
struct Events {
    bool negativeAfterSign = false;  // a value text "-..." written right after a sign "-"
    bool readerMetE = false;         // an operand reader stopped at an "E"
};

// EvaluateEquation as it was, recording the events it met.
void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages, Events& events);

}  // namespace kurvex::pre_mend
