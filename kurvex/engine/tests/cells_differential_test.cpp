// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator over cells against the text evaluator that defines it: the same Y to the last
// bit, the same flags, tan memory, messages and faults, on random checked equations, on texts
// no check has seen, along whole scans and on very long equations.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "engine.h"
#include "evaluation_record.h"
#include "random_equations.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

const long double kXs[] = {-1e20L,    -3e18L,
                           -7,        -2.5L,
                           -1,        -0.5L,
                           -1e-19L,   0,
                           1e-19L,    0.5L,
                           1,         3,
                           7,         1e18L,
                           2.5e21L,   1e300L,
                           -1e4000L,  1e-4000L,
                           123.456L,  -98765.4321L,
                           kInfinity, std::numeric_limits<long double>::quiet_NaN()};

std::string Checked(std::string typed) {
    RecordingMessages messages;
    bool syntaxError = false;
    CheckSyntax(typed, syntaxError, messages);
    return syntaxError ? std::string() : typed;
}

// Evaluates over cells alone, which must take every checked equation.
EvaluationRecord RecordOverCells(const std::string& equation, long double x,
                                 long double prevTanArg) {
    return Record(
        [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
            MessageSink& messages) {
            EXPECT_TRUE(EvaluateOverCells(equation, y, mathError, x, prev, tanCut, messages))
                << equation;
        },
        prevTanArg);
}

TEST(CellsDifferential, RandomCheckedEquationsAgreeBitForBit) {
    const CellsRoads before = CellsRoadsOfThisThread();
    EquationMaker maker(1701);
    int evaluated = 0, faults = 0, mathErrors = 0, messages = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string equation = Checked(maker.Equation());
        if (equation.empty()) continue;
        // Three X far apart, then five close together, where traces repeat.
        const long double near = kXs[(i * 3) % std::size(kXs)];
        for (int k = 0; k < 8; ++k) {
            const long double x =
                k < 3 ? kXs[(i * 5 + k * 7) % std::size(kXs)] : near + (k - 3) * 0.01L;
            const long double prevTanArg = kXs[(i + 3 * k) % std::size(kXs)] / 3;
            const EvaluationRecord text = RecordReference(equation, x, prevTanArg);
            const EvaluationRecord fast = RecordOverCells(equation, x, prevTanArg);
            ASSERT_TRUE(fast == text)
                << equation << " at X = " << static_cast<double>(x)
                << "\n  text:  " << text.Describe() << "\n  cells: " << fast.Describe();
            ++evaluated;
            faults += !text.fault.empty();
            mathErrors += text.mathError;
            messages += !text.messages.empty();
        }
    }
    // Every way out of an evaluation was met, and plain values most of all.
    EXPECT_GT(evaluated, 12000);
    EXPECT_GT(faults, 1000);
    EXPECT_GT(mathErrors, 1000);
    EXPECT_GT(messages, 1000);
    EXPECT_GT(evaluated - faults - mathErrors, 3000);
    // Both roads were taken: traces repeated for the next X, and cells evaluated afresh.
    const CellsRoads& after = CellsRoadsOfThisThread();
    EXPECT_GT(after.replayed - before.replayed, 1000u);
    EXPECT_GT(after.evaluated - before.evaluated, 6000u);
}

// Texts of the engine's characters with no syntax check, so odd leftovers reach the final
// conversion: both evaluators must still agree, whichever of them the public entry uses.
TEST(CellsDifferential, UncheckedTextsAgree) {
    const std::string alphabet = "0123456789..()*/+-^^xxecdfnpstuvz--";
    std::mt19937 random(42);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 14)(random);
        for (int k = 0; k < length; ++k)
            text += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        const long double x = kXs[i % std::size(kXs)];
        const EvaluationRecord reference = RecordReference(text, x, 0.5L);
        const EvaluationRecord fast = RecordFast(text, x, 0.5L);
        ASSERT_TRUE(fast == reference)
            << "'" << text << "' at X = " << static_cast<double>(x)
            << "\n  text:  " << reference.Describe() << "\n  cells: " << fast.Describe();
    }
}

// A scan carries the tan memory from sample to sample.
TEST(CellsDifferential, ScansCarryTheSameTanMemory) {
    const size_t replayedBefore = CellsRoadsOfThisThread().replayed;
    for (const char* typed : {"sin(x)^2+cos(3x)*logn(x^2+1)-tan(x/2)", "tan(x)+tanx*tan(2x)",
                              "-tan(-x)/x-(x)^-2", "alogn(x)-logd(x^2)*asin(x/10)"}) {
        const std::string equation = Checked(typed);
        long double textMemory = -10, fastMemory = -10;
        for (int i = 1; i <= 1901; ++i) {
            const long double x = -10 + i * (20.0L / 1901);
            const EvaluationRecord text = RecordReference(equation, x, textMemory);
            const EvaluationRecord fast = RecordOverCells(equation, x, fastMemory);
            ASSERT_TRUE(fast == text) << typed << " at sample " << i;
            textMemory = text.prevTanArg;
            fastMemory = fast.prevTanArg;
        }
    }
    // Most samples of a scan repeat a trace.
    EXPECT_GT(CellsRoadsOfThisThread().replayed - replayedBefore, 4 * 1901 * 3 / 4u);
}

// 800 mixed terms, the length at which the text evaluator's cost shows its square.
TEST(CellsDifferential, LongEquationsAgree) {
    std::string typed = "x";
    const char* const terms[] = {"+sin(x)*2.5", "-x^2/3",  "+logn(x^2+1)", "-tan(x/2)",
                                 "+cos(3x)",    "*1.0001", "-(x-1)/(x+2)", "+alogd(-x)"};
    for (int i = 0; i < 800; ++i) typed += terms[i % std::size(terms)];
    const std::string equation = Checked(typed);
    ASSERT_FALSE(equation.empty());
    for (long double x : {-3.0L, -0.25L, 0.0L, 1.5L, 40.0L}) {
        const EvaluationRecord text = RecordReference(equation, x, 0);
        const EvaluationRecord fast = RecordOverCells(equation, x, 0);
        EXPECT_TRUE(fast == text) << "at X = " << static_cast<double>(x)
                                  << "\n  text:  " << text.Describe()
                                  << "\n  cells: " << fast.Describe();
    }
}

TEST(CellsDifferential, TextsACheckedEquationCannotBeAreLeftToTheTextEvaluator) {
    RecordingMessages messages;
    long double y = 0, prevTanArg = 0;
    bool mathError = false, tanCut = false;
    for (const char* text : {"2)+(3", "(2", "2#3", "1E5+x", " 2"})
        EXPECT_FALSE(EvaluateOverCells(text, y, mathError, 1, prevTanArg, tanCut, messages))
            << text;
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace kurvex
