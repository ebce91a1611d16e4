// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine.h"
#include "recording_messages.h"
#include "row_names.h"
#include "typed_equation.h"

namespace kurvex {
namespace {

using reference::AddSubStage;
using reference::LeftOperand;
using reference::ReadLeftOperand;
using reference::ReadRightOperand;
using reference::RightOperand;
using reference::SubstituteX;
using reference::WriteBackValue;

// The only message any test here expects; every case that shows it shows it exactly once and also
// ends in a math error.
constexpr const char* kEighteenDigits =
    "Intermediate calculation is more than 18 digits before decimal point. Closing";

// One row of the value tests: the typed equation, the X it is evaluated at, and Y as its value
// text, which has 18 decimals, or a scientific form such as "1E20" when the value is too large for
// that.
struct Case {
    const char* equation;
    long double x;
    const char* y;  // the value text of Y
};

class EvaluateTest : public ::testing::TestWithParam<Case> {};

// A row passes only if the evaluation raises no math error, shows no message and formats Y to
// exactly the expected text.
TEST_P(EvaluateTest, GivesTheValueText) {
    const Outcome outcome = EvaluateTyped(GetParam().equation, GetParam().x);
    EXPECT_FALSE(outcome.mathError);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.YText(), GetParam().y);
}

// "-2^2" is 4 because a leading minus is read as part of the base, "8/2/2" and "2-3-4" show
// left-to-right order, and "(1/3)*3" shows 1/3 rounded to its 18-decimal text before the
// multiplication; in "2e3+1" the operand reader stops at the typed e, so only 3 and 1 are added.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, EvaluateTest,
    ::testing::Values(
        Case{"x", 0.5L, "0.500000000000000000"}, Case{"x", 0, "0.000000000000000000"},
        Case{"2x", 1.5L, "3.000000000000000000"}, Case{"x2", 1.5L, "3.000000000000000000"},
        Case{"2(x)", 1.5L, "3.000000000000000000"}, Case{"(x)2", 1.5L, "3.000000000000000000"},
        Case{"(2)(3)", 0, "6.000000000000000000"}, Case{"xx", 3, "9.000000000000000000"},
        Case{"3x^3", 2, "24.000000000000000000"}, Case{"-2^2", 0, "4.000000000000000000"},
        Case{"2^-2", 0, "0.250000000000000000"}, Case{"8/2/2", 0, "2.000000000000000000"},
        Case{"8/2*2", 0, "8.000000000000000000"}, Case{"2-3-4", 0, "-5.000000000000000000"},
        Case{"3-2*-4", 0, "11.000000000000000000"}, Case{"5+-3", 0, "2.000000000000000000"},
        Case{"2+3*4", 0, "14.000000000000000000"}, Case{"(2+3)*4", 0, "20.000000000000000000"},
        Case{"((x+1)*(x-1))", 3, "8.000000000000000000"}, Case{"-x", 2, "-2.000000000000000000"},
        Case{"x-x", -7, "0.000000000000000000"},
        // every intermediate result is carried as its value text
        Case{"(1/3)*3", 0, "0.999999999999999999"}, Case{"1/3*3", 0, "0.999999999999999999"},
        Case{"10^-20*10000", 0, "0.000000000000000000"},
        Case{"x/3", 1e17L, "33333333333333333.300000000000000000"},
        // the final conversion understands exponents; the operand readers take the value
        // text's scientific form as one number, but not a typed "e"
        Case{"10^20", 0, "1E20"}, Case{"(2e3)", 0, "2000.000000000000000000"},
        Case{"2e3", 0, "2000.000000000000000000"}, Case{"2e3+1", 0, "4.000000000000000000"},
        Case{"10^20+5", 0, "1E20"}, Case{"10^20*2", 0, "2E20"}, Case{"x+1", 1e18L, "1E18"},
        Case{"x*1", 1e18L, "1E18"}, Case{"x-1", -1e18L, "-1E18"}, Case{"2.5*10^21*2", 0, "5E21"},
        Case{"x/100", 1e19L, "100000000000000000.000000000000000000"},
        Case{"1+x/10^3", 1e20L, "100000000000000001.000000000000000000"},
        // operators the check lets through
        Case{"2+", 0, "2.000000000000000000"}, Case{"2**3", 0, "0.000000000000000000"}),
    NamedBy<&Case::equation>());

// A negative value written right after a sign "-" cancels it, wherever the value comes from: X,
// a bracket, a function term or a stage. The values are a pocket calculator's, with the
// language's own reading of a leading minus before a power ("-2^2" is 4).
INSTANTIATE_TEST_SUITE_P(
    NegativeValueAfterASign, EvaluateTest,
    ::testing::Values(
        Case{"-x", -2, "2.000000000000000000"}, Case{"-(x)", -3, "3.000000000000000000"},
        Case{"-(x)", 3, "-3.000000000000000000"}, Case{"x*-x", -3, "-9.000000000000000000"},
        Case{"x*-x", 3, "-9.000000000000000000"}, Case{"x/-x", -3, "-1.000000000000000000"},
        Case{"-x+x", -7, "0.000000000000000000"}, Case{"-x-x", -3, "6.000000000000000000"},
        Case{"x^-x", -2, "4.000000000000000000"}, Case{"x^-x", 2, "0.250000000000000000"},
        Case{"2^-x", -2, "4.000000000000000000"}, Case{"--(x)", -3, "-3.000000000000000000"},
        Case{"-sin(x)", -1, "0.841470984807896507"}, Case{"-sin(x)", 1, "-0.841470984807896507"},
        Case{"sin-x", -1, "0.841470984807896507"}, Case{"logd-x", -100, "2.000000000000000000"},
        Case{"-logn(x)", 0.5L, "0.693147180559945309"},
        Case{"-(x*x*x)", -2, "8.000000000000000000"}, Case{"3*-x^2", -2, "12.000000000000000000"},
        Case{"3*-x^2", 2, "12.000000000000000000"}, Case{"--2*3", 0, "6.000000000000000000"},
        // a "-" after a number is a subtraction: both signs stay and are read as such
        Case{"5--2", 0, "7.000000000000000000"}, Case{"2-x", -3, "5.000000000000000000"},
        Case{"x-x", -3, "0.000000000000000000"}, Case{"(2)-x", -3, "5.000000000000000000"},
        Case{"2-(x)", -3, "5.000000000000000000"}),
    NamedBy<&Case::equation>());

// A function word takes only the number that follows it, so at X = 2 "4sin4x" is 4·sin(4)·2 and
// needs brackets to become 4·sin(8); "sinx+2" likewise takes sin of X alone.
TEST(EvaluateEquation, FunctionOfAProductTakesOnlyTheNumberAfterIt) {
    const long double x = 2;
    EXPECT_NEAR(static_cast<double>(EvaluateTyped("4sin4x", x).y), 4 * std::sin(4.0) * 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(EvaluateTyped("4sin(4x)", x).y), 4 * std::sin(8.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(EvaluateTyped("sinx+2", x).y), std::sin(2.0) + 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(EvaluateTyped("sin(x+2)", x).y), std::sin(4.0), 1e-15);
}

// One row of the math error tests; message tells whether the 18-digit message must be the single
// message shown or whether none may be shown.
struct Failure {
    const char* equation;
    long double x;
    bool message;  // the 18-digit message is shown
};

class MathErrorTest : public ::testing::TestWithParam<Failure> {};

// The flag is all that is checked here; the value left in Y after a math error is not compared.
TEST_P(MathErrorTest, EndsWithMathError) {
    const Outcome outcome = EvaluateTyped(GetParam().equation, GetParam().x);
    EXPECT_TRUE(outcome.mathError);
    if (GetParam().message)
        EXPECT_EQ(outcome.messages, std::vector<std::string>{kEighteenDigits});
    else
        EXPECT_TRUE(outcome.messages.empty());
}

// Division by zero, inside or outside a bracket, ends without a message, while a bracket or
// function term in an equation holding a value of 18 or more digits before the point, such as
// 10^20, 2e3 or X = 10^18, also shows the message.
INSTANTIATE_TEST_SUITE_P(Rules, MathErrorTest,
                         ::testing::Values(Failure{"1/0", 0, false}, Failure{"1/(x-x)", 1, false},
                                           Failure{"(1/0)+2", 0, false},
                                           Failure{"(10^20)", 0, true}, Failure{"(x)+2e3", 1, true},
                                           Failure{"2e3*sin1", 0, true},
                                           Failure{"(x)", 1e18L, true},
                                           Failure{"10^20+sin1", 0, true},
                                           // an invalid operation inside a bracket
                                           Failure{"(2^-3000000000)", 0, false}),
                         NamedBy<&Failure::equation>());

// With a NaN X the same substitution is a math error when bracketed but throws
// InvalidOperationFault out of EvaluateEquation when bare.
TEST(EvaluateEquation, InvalidOperationInsideABracketIsAMathErrorButEscapesOutside) {
    RecordingMessages messages;
    long double y = 0, prevTanArg = 0;
    bool mathError = false, tanCut = false;
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EvaluateEquation("(x)", y, mathError, nan, prevTanArg, tanCut, messages);
    EXPECT_TRUE(mathError);
    EXPECT_THROW(EvaluateEquation("x", y, mathError, nan, prevTanArg, tanCut, messages),
                 InvalidOperationFault);
}

// These inputs are not turned into a math error but thrown to the caller: nothing to convert (""
// and "()"), two decimal points, results beyond the long double range with or without brackets, a
// negative base to 1.5 and zero to 1.5.
TEST(EvaluateEquation, FaultsThatEscapeToTheCaller) {
    EXPECT_THROW(EvaluateTyped(""), ConversionFault);
    EXPECT_THROW(EvaluateTyped("()"), ConversionFault);
    EXPECT_THROW(EvaluateTyped("1.2.3+x"), ConversionFault);
    EXPECT_THROW(EvaluateTyped("10^5000"), OverflowFault);
    EXPECT_THROW(EvaluateTyped("(10^5000)"), OverflowFault);
    EXPECT_THROW(EvaluateTyped("(" + std::string(3000, '9') + "*" + std::string(3000, '9') + ")"),
                 OverflowFault);
    EXPECT_THROW(EvaluateTyped("-8^1.5"), InvalidArgumentFault);
    EXPECT_THROW(EvaluateTyped("0^1.5"), DivisionByZeroFault);
}

// Both flags start true to show that EvaluateEquation clears them itself; the encoded text "t(x)"
// is passed as const and must come back as it went in.
TEST(EvaluateEquation, ClearsBothFlagsOnEntryAndKeepsTheEquation) {
    RecordingMessages messages;
    const std::string equation = "t(x)";
    long double y = 0, prevTanArg = 0;
    bool mathError = true, tanCut = true;
    EvaluateEquation(equation, y, mathError, 0.5L, prevTanArg, tanCut, messages);
    EXPECT_FALSE(mathError);
    EXPECT_FALSE(tanCut);
    EXPECT_EQ(equation, "t(x)");
}

// The sink keeps every text, so three evaluations that each meet the 18-digit rule leave three
// messages; nothing is shown only once per equation.
TEST(EvaluateEquation, MessageOnceForEveryEvaluationThatMeetsIt) {
    RecordingMessages messages;
    long double y = 0, prevTanArg = 0;
    bool mathError = false, tanCut = false;
    for (long double x : {1.0L, 2.0L, 3.0L})
        EvaluateEquation("(x)+2e3", y, mathError, x, prevTanArg, tanCut, messages);
    EXPECT_EQ(messages.texts.size(), 3u);
}

// Brackets that do not pair, as only text that skipped the syntax check can hold, do not stop the
// evaluation: "2)+(3" still gives 5 with no math error.
TEST(EvaluateEquation, StrayBracketsOfAnUncheckedTextEnd) {
    RecordingMessages messages;
    long double y = 0, prevTanArg = 0;
    bool mathError = false, tanCut = false;
    EvaluateEquation("2)+(3", y, mathError, 0, prevTanArg, tanCut, messages);
    EXPECT_FALSE(mathError);
    EXPECT_EQ(FormatValue(y), "5.000000000000000000");
}

// X becomes the value text of X, with a "*" put in after a digit, an X or an e and before a digit,
// a point or a function letter, but not after a function letter or "(" or before "^" or ")".
TEST(SubstituteX, JoinsNumbersWithATimesSign) {
    struct Row {
        std::string text, expected;
    };
    const std::string one = "1.000000000000000000";
    for (const Row& row : std::vector<Row>{{"2x", "2*" + one},
                                           {"x2", one + "*2"},
                                           {"xx", one + "*" + one},
                                           {"sx", "s" + one},
                                           {"(x)", "(" + one + ")"},
                                           {"x^2", one + "^2"},
                                           {"x.5", one + "*.5"},
                                           {"xs2", one + "*s2"},
                                           {"ex", "e*" + one}}) {
        std::string text = row.text;
        SubstituteX(text, 1);
        EXPECT_EQ(text, row.expected) << row.text;
    }
}

// WriteBackValue replaces the whole text by left piece, value text and right piece, joining a
// digit and the value with "*" in the same way as SubstituteX; a zero, negative zero included, is
// written as a bare "0".
TEST(WriteBackValue, PutsTheValueBetweenTheTwoPieces) {
    struct Row {
        std::string left, right;
        long double value;
        std::string expected;
    };
    const std::string three = "3.000000000000000000";
    RecordingMessages messages;
    long double prevTanArg = 0;
    bool mathError = false, tanCut = false;
    // WriteBackValue reports its refusal through this bundle of X, the two flags, the tan memory
    // and the sink, which is why mathError and the messages are checked after the loop.
    Evaluation evaluation{0, mathError, prevTanArg, tanCut, messages};
    for (const Row& row : std::vector<Row>{{"2", "", 3, "2*" + three},
                                           {"", "2", 3, three + "*2"},
                                           {"s", "", 3, "s" + three},
                                           {"2+", "-1", 3, "2+" + three + "-1"},
                                           {"(", ")", 3, "(" + three + ")"},
                                           {"2", "3", 0, "2*0*3"},
                                           {"", "", -0.0L, "0"}}) {
        std::string text = "unchanged";
        EXPECT_TRUE(WriteBackValue(row.left, row.right, text, row.value, evaluation));
        EXPECT_EQ(text, row.expected);
    }
    EXPECT_FALSE(mathError);
    EXPECT_TRUE(messages.texts.empty());

    // A value of 18 or more digits before the point is refused: false is returned, the text keeps
    // its old content, mathError is set and the message is shown once.
    std::string text = "unchanged";
    EXPECT_FALSE(WriteBackValue("", "", text, 1e20L, evaluation));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(mathError);
    EXPECT_EQ(messages.texts, std::vector<std::string>{kEighteenDigits});
}

// ReadLeftOperand reads the number that ends just before the operator at op and returns it with
// the index where it starts; a minus is part of it only at the start or after an operator, so
// after "s" or a digit it stays behind, and a missing operand reads as 0 starting at op.
TEST(ReadLeftOperand, TakesAMinusOnlyAfterAnOperatorOrAtTheStart) {
    struct Row {
        std::string text;
        size_t op;
        long double value;
        size_t begin;
    };
    // A capital E with an integer exponent is read as one number, as the value text writes large
    // results, but a lower-case e is not, and in "1E2.5" the reading begins after the E.
    for (const Row& row : std::vector<Row>{{"-2^2", 2, -2, 0},
                                           {"5-3", 1, 5, 0},
                                           {"2*-3^2", 4, -3, 2},
                                           {"2-3^2", 3, 3, 2},
                                           {"s-3^2", 3, 3, 2},
                                           {"1E20*2", 4, 1e20L, 0},
                                           {"2-2.5E21^2", 8, 2.5e21L, 2},
                                           {"2*-2.5E21/2", 9, -2.5e21L, 2},
                                           {"2e3*2", 3, 3, 2},
                                           {"1E2.5*2", 5, 2.5L, 2},
                                           {"*2", 0, 0, 0},
                                           {"-.5/2", 3, -0.5, 0}}) {
        const LeftOperand left = ReadLeftOperand(row.text, row.op);
        EXPECT_EQ(left.value, row.value) << row.text;
        EXPECT_EQ(left.begin, row.begin) << row.text;
    }
}

// ReadRightOperand reads from just after op and returns the value and the index one past its last
// character; a single minus is taken even with no digits after it, a second one is not, and a
// missing number reads as 0.
TEST(ReadRightOperand, TakesAnOptionalMinusAndTheNumber) {
    struct Row {
        std::string text;
        size_t op;
        long double value;
        size_t end;
    };
    // As on the left side, only a capital E followed by digits extends the number: "3e20" and "3E"
    // both stop after the 3.
    for (const Row& row : std::vector<Row>{{"2*-3.5+1", 1, -3.5, 6},
                                           {"s", 0, 0, 1},
                                           {"2^", 1, 0, 2},
                                           {"2^-", 1, 0, 3},
                                           {"2*3E20", 1, 3e20L, 6},
                                           {"2*-3.5E20+1", 1, -3.5e20L, 9},
                                           {"2*3e20", 1, 3, 3},
                                           {"2*3E", 1, 3, 3},
                                           {"2^--3", 1, 0, 3}}) {
        const RightOperand right = ReadRightOperand(row.text, row.op);
        EXPECT_EQ(right.value, row.value) << row.text;
        EXPECT_EQ(right.end, row.end) << row.text;
    }
}

// AddSubStage replaces a segment by its sum worked from the left, as value text; a lone signed
// number such as "-5" is left as typed, a trailing "-" is dropped, and "--5" is read as a single
// negative 5.
TEST(AddSubStage, WorksFromTheLeftAndLeavesALeadingSign) {
    struct Row {
        std::string segment, expected;
    };
    for (const Row& row : std::vector<Row>{{"2-3-4", "-5.000000000000000000"},
                                           {"-5", "-5"},
                                           {"5-", "5.000000000000000000"},
                                           {"--5", "-5.000000000000000000"},
                                           {"1+2", "3.000000000000000000"}}) {
        std::string segment = row.segment;
        AddSubStage(segment);
        EXPECT_EQ(segment, row.expected) << row.segment;
    }
}

}  // namespace
}  // namespace kurvex
