// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine.h"
#include "number_texts.h"
#include "pi.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

using Kind = CurveAnswer::Kind;

// Every column number below follows from this width: 507 is the middle of a symmetric range, 1013
// the last column.
constexpr int kW = 1014;  // the picture's width on a screen of 1024 × 768

// Runs the typed text through CheckSyntax and returns the equation as it leaves it; a syntax error
// fails the test without stopping it.
std::string Encoded(const std::string& typed) {
    RecordingMessages messages;
    std::string equation = typed;
    bool syntaxError = false;
    CheckSyntax(equation, syntaxError, messages);
    EXPECT_FALSE(syntaxError) << typed;
    return equation;
}

std::vector<std::string> Encoded(std::initializer_list<std::string> typed) {
    std::vector<std::string> equations;
    for (const std::string& t : typed) equations.push_back(Encoded(t));
    return equations;
}

// One column per pixel: -3 to 3 gives an X step of 6 / 1014 between columns.
QuestionColumns Columns(long double low, long double high) {
    return {.lowX = low, .xIncrement = (high - low) / kW, .sampleCount = kW};
}

// The column whose X lies nearest to x.
int ColumnOf(const QuestionColumns& columns, long double x) {
    // For -3 to 3, X = 1.4142 is 745.9998 columns in and rounds to column 746.
    return static_cast<int>(std::lround((x - columns.lowX) / columns.xIncrement));
}

// Comparing texts rather than numbers holds the checks to exactly the digits a user is shown.
std::string Text(long double value) {
    return ValueText(value, ".");
}

std::vector<std::string> XTexts(const std::vector<CurveAnswer>& answers) {
    std::vector<std::string> texts;
    for (const CurveAnswer& a : answers) texts.push_back(Text(a.x));
    return texts;
}

TEST(FindZeroTest, SquareRootOfTwoToEighteenDigits) {
    const QuestionColumns columns = Columns(-3, 3);
    const std::vector<CurveAnswer> zeros =
        FindAcross(CurveQuestion::Zero, Encoded({"x^2-2"}), columns);
    EXPECT_EQ(XTexts(zeros),
              (std::vector<std::string>{"-1.414213562373095050", "1.414213562373095050"}));
    // The search starts five columns right of the root and is expected to land on the same root
    // the sweep finds, with Y within 1e-16 of 0.
    const auto near =
        FindNear(CurveQuestion::Zero, Encoded({"x^2-2"}), columns, ColumnOf(columns, 1.4142L) + 5);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->kind, Kind::Zero);
    EXPECT_EQ(Text(near->x), "1.414213562373095050");
    EXPECT_LT(std::fabs(near->y), 1e-16L);
}

// Each zero is the multiple of pi to the 18 digits the X texts carry, the one that crosses
// the axis, and sin(0) is exactly 0.
TEST(FindZeroTest, SineMeetsTheAxisAtMultiplesOfPi) {
    const std::vector<CurveAnswer> zeros =
        FindAcross(CurveQuestion::Zero, Encoded({"sin(x)"}), Columns(-10, 10));
    std::vector<std::string> expected;
    // From -10 to 10 there are seven multiples of pi, as 3 pi is about 9.42 and 4 pi lies beyond;
    // they are built from kPi itself.
    for (int k = -3; k <= 3; ++k) expected.push_back(Text(k * kPi));
    EXPECT_EQ(XTexts(zeros), expected);
    for (const CurveAnswer& zero : zeros) EXPECT_EQ(zero.kind, Kind::Zero);
}

TEST(FindZeroTest, TangentZerosOnlyWhereItCrossesTheAxisNotAtItsCuts) {
    const std::vector<CurveAnswer> zeros =
        FindAcross(CurveQuestion::Zero, Encoded({"tan(x)"}), Columns(-5, 5));
    // Tangent also changes sign at its cuts near plus and minus pi/2, yet only -pi, 0 and pi are
    // expected, and no turning point at all.
    EXPECT_EQ(XTexts(zeros), (std::vector<std::string>{Text(-kPi), Text(0), Text(kPi)}));
    EXPECT_TRUE(
        FindAcross(CurveQuestion::TurningPoint, Encoded({"tan(x)"}), Columns(-5, 5)).empty());
}

struct NoZeroCase {
    const char* name;
    const char* equation;
    long double low, high;
    long double near;  // where the samples change sign
};

class NoZeroTest : public testing::TestWithParam<NoZeroCase> {};

// The samples change sign, or touch the axis, but the curve does not cross it there.
TEST_P(NoZeroTest, IsNotReportedAsAZero) {
    // The near search starts at the column of the sign change, so both the sweep and the near
    // search are expected to find nothing.
    const NoZeroCase& c = GetParam();
    const QuestionColumns columns = Columns(c.low, c.high);
    EXPECT_TRUE(FindAcross(CurveQuestion::Zero, Encoded({c.equation}), columns).empty());
    EXPECT_FALSE(
        FindNear(CurveQuestion::Zero, Encoded({c.equation}), columns, ColumnOf(columns, c.near)));
}

// From -1 to 2.001, X = 0 lies 337.9 columns in, and from -2 to 3, X = 1 lies 608.4 columns in, so
// no sample falls on the point named by near.
INSTANTIATE_TEST_SUITE_P(
    SignChanges, NoZeroTest,
    testing::Values(NoZeroCase{"DoubleRootTouchesTheAxis", "(x-1)*(x-1)", -2, 3, 1},
                    NoZeroCase{"PoleOfOneOverX", "1/x", -1, 2.001L, 0},
                    NoZeroCase{"PoleOfOneOverXMinusOne", "1/(x-1)", -2, 3, 1},
                    // No X text makes x^2-2 exactly 0: only |Y| growing tells the pole.
                    NoZeroCase{"PoleWhereNoXTextIsAMathError", "1/(x^2-3)", 0, 3, 1.7320L},
                    NoZeroCase{"MathErrorWhereTheZeroWouldBe", "x+0*logn(x^2)", -1, 2.001L, 0}),
    [](const testing::TestParamInfo<NoZeroCase>& info) { return std::string(info.param.name); });

// Without the math error of logn(0), the same samples give the zero at 0.
TEST(FindZeroTest, TheSameBracketWithoutTheMathErrorHoldsAZero) {
    // The limits and columns are those of the math-error case, with x^2+1 inside logn so that
    // nothing fails; a zero at 0 is then expected, which ties that case's empty answer to the math
    // error.
    const std::vector<CurveAnswer> zeros =
        FindAcross(CurveQuestion::Zero, Encoded({"x+0*logn(x^2+1)"}), Columns(-1, 2.001L));
    EXPECT_EQ(XTexts(zeros), std::vector<std::string>{Text(0)});
}

TEST(FindTurningPointTest, DoubleRootIsAMinimum) {
    const std::vector<CurveAnswer> turns =
        FindAcross(CurveQuestion::TurningPoint, Encoded({"(x-1)*(x-1)"}), Columns(-2, 3));
    // Exactly one turning point: a minimum at 1, its Y printed as 0 to all 18 decimals.
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].kind, Kind::Minimum);
    EXPECT_EQ(Text(turns[0].x), "1.000000000000000000");
    EXPECT_EQ(Text(turns[0].y), "0.000000000000000000");
}

TEST(FindTurningPointTest, SineTurnsAtOddHalvesOfPi) {
    const QuestionColumns columns = Columns(-3, 3);
    const std::vector<CurveAnswer> turns =
        FindAcross(CurveQuestion::TurningPoint, Encoded({"sin(x)"}), columns);
    // From -3 to 3 sine turns only at -pi/2, a minimum, and pi/2, a maximum, expected in
    // increasing X.
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].kind, Kind::Minimum);
    EXPECT_EQ(turns[1].kind, Kind::Maximum);
    // Turning points are held only to 1e-15 here, while the zeros above are compared by text.
    EXPECT_NEAR(static_cast<double>(turns[0].x), static_cast<double>(-kPi / 2), 1e-15);
    EXPECT_NEAR(static_cast<double>(turns[1].x), static_cast<double>(kPi / 2), 1e-15);
    EXPECT_EQ(Text(turns[1].y), "1.000000000000000000");
    // Starting from X = 1.5, near pi/2, the near search is expected to give exactly the answer the
    // sweep found.
    const auto near = FindNear(CurveQuestion::TurningPoint, Encoded({"sin(x)"}), columns,
                               ColumnOf(columns, 1.5L));
    ASSERT_TRUE(near);
    EXPECT_EQ(*near, turns[1]);
}

// x^2 turns at 0, the low limit; x only ends there.
TEST(FindTurningPointTest, AtTheIntervalsEdge) {
    const QuestionColumns columns = Columns(0, 1);
    const std::vector<CurveAnswer> turns =
        FindAcross(CurveQuestion::TurningPoint, Encoded({"x^2"}), columns);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].kind, Kind::Minimum);
    EXPECT_EQ(Text(turns[0].x), Text(0));
    // x is lowest at 0 as well but only ends there; with 0.001 as the low limit, the minimum of
    // x^2 lies outside and none is expected.
    EXPECT_TRUE(FindAcross(CurveQuestion::TurningPoint, Encoded({"x"}), columns).empty());
    EXPECT_TRUE(
        FindAcross(CurveQuestion::TurningPoint, Encoded({"x^2"}), Columns(0.001L, 1)).empty());
}

TEST(FindCrossingTest, TwoCrossingsCloseTogether) {
    const QuestionColumns columns = Columns(-1, 1);
    // x^2 meets the constant 0.0001 at plus and minus 0.01; at 2 / 1014 per column these lie about
    // 10 columns apart.
    const std::vector<std::string> curves = Encoded({"x^2", "0.0001"});
    const std::vector<CurveAnswer> crossings = FindAcross(CurveQuestion::Crossing, curves, columns);
    EXPECT_EQ(XTexts(crossings),
              (std::vector<std::string>{"-0.010000000000000000", "0.010000000000000000"}));
    for (const CurveAnswer& crossing : crossings) {
        EXPECT_EQ(crossing.kind, Kind::Crossing);
        EXPECT_EQ(Text(crossing.y), "0.000100000000000000");
    }
    // Ten columns apart: each is found from the side it is nearer to.
    for (const long double x : {-0.01L, 0.01L}) {
        // ColumnOf gives 502 for -0.01 and 512 for 0.01, each search starting on the column
        // nearest its own crossing.
        const auto near = FindNear(CurveQuestion::Crossing, curves, columns, ColumnOf(columns, x));
        ASSERT_TRUE(near);
        EXPECT_EQ(Text(near->x), Text(x));
    }
}

TEST(FindCrossingTest, EachEquationKeepsItsOwnTanMemory) {
    // tan(x) after -tan(x+1) in one memory would see its operand pass pi/2 at every point, and
    // be cut everywhere; each in its own memory, they cross at (pi - 1)/2.
    const std::vector<CurveAnswer> crossings =
        FindAcross(CurveQuestion::Crossing, Encoded({"tan(x)", "-tan(x+1)"}), Columns(0.8L, 1.3L));
    ASSERT_EQ(crossings.size(), 1u);
    // The crossing is held to 3e-17 of (pi - 1)/2, finer than the 1e-15 the sine turns get.
    EXPECT_NEAR(static_cast<double>(crossings[0].x - (kPi - 1) / 2), 0, 3e-17);
    EXPECT_NEAR(static_cast<double>(crossings[0].y), std::tan((kPi - 1) / 2), 1e-15);
}

TEST(FindCrossingTest, NeedsTwoCurves) {
    // With one equation there is nothing to cross, neither in the sweep nor from column 507, where
    // X is 0.
    EXPECT_TRUE(FindAcross(CurveQuestion::Crossing, Encoded({"x"}), Columns(-1, 1)).empty());
    EXPECT_FALSE(FindNear(CurveQuestion::Crossing, Encoded({"x"}), Columns(-1, 1), 507));
}

TEST(FindNearTest, NothingBeyondTheReach) {
    const QuestionColumns columns = Columns(-3, 3);
    // The root lies in column 746; it is expected to be found from kNearReach columns to its right
    // but not from two columns farther.
    const int root = ColumnOf(columns, 1.4142L);
    EXPECT_TRUE(FindNear(CurveQuestion::Zero, Encoded({"x^2-2"}), columns, root + kNearReach));
    EXPECT_FALSE(FindNear(CurveQuestion::Zero, Encoded({"x^2-2"}), columns, root + kNearReach + 2));
}

struct LineCase {
    const char* name;
    CurveAnswer answer;
    const char* separator;
    const char* line;
};

class AnswerLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(AnswerLineTest, WritesValueTexts) {
    EXPECT_EQ(AnswerLine(GetParam().answer, GetParam().separator), GetParam().line);
}

// A zero gives its Y in parentheses and the other kinds give it after a comma; the separator
// reaches every number, and a Y of 1e20 comes out as 1E20.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnswerLineTest,
    testing::Values(LineCase{"Zero",
                             {Kind::Zero, 1.5L, 0},
                             ".",
                             "Zero at X = 1.500000000000000000 (Y = 0.000000000000000000)"},
                    LineCase{"Maximum",
                             {Kind::Maximum, -2, 0.25L},
                             ".",
                             "Maximum at X = -2.000000000000000000, Y = 0.250000000000000000"},
                    LineCase{"Minimum",
                             {Kind::Minimum, 3, -1},
                             ",",
                             "Minimum at X = 3,000000000000000000, Y = -1,000000000000000000"},
                    LineCase{"Crossing",
                             {Kind::Crossing, 0.5L, 1e20L},
                             ".",
                             "Crossing at X = 0.500000000000000000, Y = 1E20"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(NothingNearLineTest, SaysWhatWasNotFound) {
    EXPECT_EQ(NothingNearLine(CurveQuestion::Zero), "No zero near here");
    EXPECT_EQ(NothingNearLine(CurveQuestion::TurningPoint), "No turning point near here");
    EXPECT_EQ(NothingNearLine(CurveQuestion::Crossing), "No crossing near here");
}

}  // namespace
}  // namespace kurvex

namespace kurvex {
namespace {

// The mark sits where the pointer would read the answer: its column, and its Y's row.
TEST(MarkAtTest, TheAnswersPixelHeldToThePicture) {
    // X from -1 to 1 over 1014 columns puts X = 0 in column 507 and 0.5 in column 761; halfHeight
    // 330 puts Y = 0 on row 330 and maxY 2 on row 0.
    const DrawingScale scale{.drawn = true,
                             .lowX = -1,
                             .xIncrement = 2.0L / 1014,
                             .sampleCount = 1014,
                             .halfHeight = 330,
                             .maxY = 2};
    EXPECT_EQ(MarkAt(scale, {Kind::Zero, 0, 0}), (MarkPixel{507, 330}));
    EXPECT_EQ(MarkAt(scale, {Kind::Maximum, 0.5L, 2}), (MarkPixel{761, 0}));
    // Y = -1 lies half of halfHeight below the axis: row 330 + 165 = 495.
    EXPECT_EQ(MarkAt(scale, {Kind::Minimum, -1, -1}), (MarkPixel{0, 495}));
    // X 5 and Y -50 lie outside the picture, and the mark is expected held to its last column,
    // 1013, and last row, 659.
    EXPECT_EQ(MarkAt(scale, {Kind::Crossing, 5, -50}), (MarkPixel{1013, 659}));
    DrawingScale noCurve = scale;
    // With maxY 0 there is no Y scale, and the mark is expected on the axis row, 330.
    noCurve.maxY = 0;
    EXPECT_EQ(MarkAt(noCurve, {Kind::Zero, 0, 0}), (MarkPixel{507, 330}));
}

}  // namespace
}  // namespace kurvex
