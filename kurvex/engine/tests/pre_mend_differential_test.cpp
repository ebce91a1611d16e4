// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator against its frozen pre-mend copy on random equations: wherever an evaluation
// meets neither a negative value written after a sign nor a reader stopping at an "E", the two
// must agree to the last bit, in Y, flags, tan memory, messages and faults.
#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "evaluation_record.h"
#include "pre_mend_evaluator.h"
#include "random_equations.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

TEST(PreMendDifferential, OnlyTheMendedReadingsChangeAResult) {
    const long double xs[] = {-1e20L, -3e18L, -7, -2.5L, -1,    -0.5L,  0,
                              0.5L,   1,      3,  7,     1e18L, 2.5e21L};
    EquationMaker maker(20261212);
    RecordingMessages checkMessages;
    int compared = 0, mended = 0, changed = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string equation = maker.Equation();
        bool syntaxError = false;
        CheckSyntax(equation, syntaxError, checkMessages);
        if (syntaxError) continue;
        for (int k = 0; k < 3; ++k) {
            const long double x = xs[(i * 7 + k * 5) % std::size(xs)];
            const long double prevTanArg = xs[(i + k) % std::size(xs)] / 3;
            pre_mend::Events events;
            const EvaluationRecord before = Record(
                [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
                    MessageSink& messages) {
                    pre_mend::EvaluateEquation(equation, y, mathError, x, prev, tanCut, messages,
                                               events);
                },
                prevTanArg);
            const EvaluationRecord after = RecordReference(equation, x, prevTanArg);
            if (events.negativeAfterSign || events.readerMetE) {
                ++mended;
                changed += !(before == after);
                continue;
            }
            ++compared;
            EXPECT_TRUE(before == after)
                << equation << " at X = " << static_cast<double>(x)
                << "\n  before: " << before.Describe() << "\n  after:  " << after.Describe();
        }
    }
    // The comparison means something only if both kinds of evaluation are common.
    EXPECT_GT(compared, 3000);
    EXPECT_GT(mended, 3000);
    EXPECT_GT(changed, 1500);
}

}  // namespace
}  // namespace kurvex
