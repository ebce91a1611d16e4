// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message_sink.h"

namespace kurvex {

// Shown where a value of more than 18 digits before the point would be written back.
inline constexpr const char* kEighteenDigitsMessage =
    "Intermediate calculation is more than 18 digits before decimal point. Closing";

// Everything one evaluation works with: its X and the caller's flags, which the stages read
// and set. Nothing else survives a call of EvaluateEquation.
struct Evaluation {
    long double x;
    bool& mathError;
    long double& prevTanArg;
    bool& tanCut;
    MessageSink& messages;
};

}  // namespace kurvex
