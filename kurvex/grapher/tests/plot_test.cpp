// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine.h"
#include "recording_canvas.h"
#include "sample_scan.h"

namespace {

using kurvex::GraphState;

// A picture of the given size with an empty store of one sample per column.
GraphState Picture(int width, int height) {
    GraphState state;
    // The tests index SampleY and the sample flags from 1 up to width, so the store is sized
    // before anything else.
    state.ResizeStore(width);
    state.PictureWidth = width;
    state.HalfHeight = height * 0.5L;
    // Integer halving truncates: a height of 661 puts AxisRow at 330, while HalfHeight keeps
    // 330.5.
    state.AxisRow = height / 2;
    state.WindowHeight = height + 108;
    return state;
}

// "M" for a move, "L" for a line, one letter per step.
std::string Kinds(const RecordingCanvas& canvas) {
    // Any step that is not a move is written as 'L'.
    std::string kinds;
    for (const auto& step : canvas.steps) kinds += step.kind == "move" ? 'M' : 'L';
    return kinds;
}

// ---- DrawAxes ------------------------------------------------------------------------------

struct YAxisCase {
    const char* name;
    long double lowX, highX;
    int pictureWidth;
    int column;
    bool drawn;
};

class YAxisColumnTest : public testing::TestWithParam<YAxisCase> {};

// The Y-axis column is width·(0 − lowX)/(highX − lowX), rounded half to even. Over -1..3 on 1000
// columns that is 250. Over -1..7 on 20 columns it is 2.5, which rounds to 2; over -3..5 it is
// 7.5, which rounds to 8.
TEST_P(YAxisColumnTest, ColumnOfZeroAndTheAxisLine) {
    const YAxisCase& c = GetParam();
    GraphState state = Picture(c.pictureWidth, 660);
    RecordingCanvas canvas;
    // The sentinel 12345 shows that DrawAxes writes the column even when it draws no Y axis, in
    // which case the column is 0.
    int yAxisColumn = 12345;
    kurvex::DrawAxes(canvas, state, yAxisColumn, c.lowX, c.highX);

    EXPECT_EQ(yAxisColumn, c.column);
    // The first two steps are always the X axis. Only a drawn Y axis adds its move and line.
    ASSERT_EQ(canvas.steps.size(), c.drawn ? 4u : 2u);
    if (!c.drawn) return;
    const auto& move = canvas.steps[2];
    const auto& line = canvas.steps[3];
    EXPECT_EQ(move.kind, "move");
    EXPECT_EQ(move.x, c.column);
    EXPECT_EQ(move.y, 0);
    EXPECT_EQ(line.kind, "line");
    EXPECT_EQ(line.x, c.column);
    EXPECT_EQ(line.y, state.WindowHeight);  // on past the bottom of the picture
    EXPECT_EQ(line.color, kurvex::kBlack);
}

// Zero at a limit or outside the limits draws no Y axis. Zero strictly inside draws one even when
// it rounds to an edge: -0.001..1000 gives column 0, and -1000..0.001 gives column 1000.
INSTANTIATE_TEST_SUITE_P(
    Limits, YAxisColumnTest,
    testing::Values(YAxisCase{"Straddling", -10, 10, 1000, 500, true},
                    YAxisCase{"ZeroIsTheLowLimit", 0, 10, 1000, 0, false},
                    YAxisCase{"ZeroIsTheHighLimit", -10, 0, 1000, 0, false},
                    YAxisCase{"AllPositive", 1, 10, 1000, 0, false},
                    YAxisCase{"AllNegative", -10, -1, 1000, 0, false},
                    YAxisCase{"RoundsToTheLeftEdge", -0.001L, 1000, 1000, 0, true},
                    YAxisCase{"RoundsToTheRightEdge", -1000, 0.001L, 1000, 1000, true},
                    YAxisCase{"AQuarterIn", -1, 3, 1000, 250, true},
                    YAxisCase{"HalfGoesDownToEven", -1, 7, 20, 2, true},
                    YAxisCase{"HalfGoesUpToEven", -3, 5, 20, 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The X axis runs from column 0 to the full width 1013 along AxisRow 330. The recorded size stays
// at the 3 set beforehand, so DrawAxes sets the pen colour to black but not its width.
TEST(DrawAxes, XAxisCrossesThePictureInBlackWithThePenWidthLeftAlone) {
    GraphState state = Picture(1013, 661);
    RecordingCanvas canvas;
    canvas.penColor = kurvex::kRed;
    canvas.penWidth = 3;
    int yAxisColumn = 0;
    kurvex::DrawAxes(canvas, state, yAxisColumn, 1, 2);

    ASSERT_EQ(canvas.steps.size(), 2u);
    EXPECT_EQ(canvas.steps[0].kind, "move");
    EXPECT_EQ(canvas.steps[0].x, 0);
    EXPECT_EQ(canvas.steps[0].y, 330);
    EXPECT_EQ(canvas.steps[1].kind, "line");
    EXPECT_EQ(canvas.steps[1].x, 1013);
    EXPECT_EQ(canvas.steps[1].y, 330);
    EXPECT_EQ(canvas.steps[1].color, kurvex::kBlack);
    EXPECT_EQ(canvas.steps[1].size, 3);
}

// With TanCutSeen the notice sits at x = 1013/2 + 15 = 521 and y = AxisRow + 100 = 430; without it
// no text is written at all.
TEST(DrawAxes, TanNoticeOnlyAfterATanCut) {
    for (const bool tanCutSeen : {false, true}) {
        SCOPED_TRACE(tanCutSeen);
        GraphState state = Picture(1013, 661);
        state.TanCutSeen = tanCutSeen;
        RecordingCanvas canvas;
        int yAxisColumn = 0;
        kurvex::DrawAxes(canvas, state, yAxisColumn, -1, 1);

        const auto texts = canvas.Texts();
        ASSERT_EQ(texts.size(), tanCutSeen ? 1u : 0u);
        if (!tanCutSeen) continue;
        EXPECT_EQ(texts[0].text, "Tan Values limited to 100");
        EXPECT_EQ(texts[0].x, 1013 / 2 + 15);
        EXPECT_EQ(texts[0].y, 330 + 100);
        EXPECT_EQ(texts[0].color, kurvex::kGreen);
        EXPECT_EQ(texts[0].size, 20);
    }
}

// ---- DrawCurve: the mapping ------------------------------------------------------------------

struct RowCase {
    const char* name;
    long double y, maxY, halfHeight;
    int row;
};

class CurveRowTest : public testing::TestWithParam<RowCase> {};

// The row is HalfHeight − HalfHeight·y/maxY, rounded half to even. With HalfHeight 100 and maxY
// 10, y 0.25 gives 97.5, which rounds to 98, and y 0.75 gives 92.5, which rounds to 92. With
// HalfHeight 200.5, y 0 gives 200 and y -10 gives 401.
TEST_P(CurveRowTest, RowOfOneValue) {
    const RowCase& c = GetParam();
    GraphState state = Picture(1, 2);
    state.HalfHeight = c.halfHeight;
    state.SampleY[1] = c.y;
    RecordingCanvas canvas;
    kurvex::DrawCurve(canvas, state, c.maxY);

    ASSERT_EQ(canvas.steps.size(), 1u);
    EXPECT_EQ(canvas.steps[0].kind, "move");
    EXPECT_EQ(canvas.steps[0].x, 1);
    EXPECT_EQ(canvas.steps[0].y, c.row);
}

// For the last case the row is 1 − (1 − 2⁻⁶²)/2 = 0.5 + 2⁻⁶³, which lies just above the half and
// rounds to 1.
INSTANTIATE_TEST_SUITE_P(
    Values, CurveRowTest,
    testing::Values(RowCase{"MaxYAtTheTop", 10, 10, 200, 0},
                    RowCase{"ZeroAtTheMiddle", 0, 10, 200, 200},
                    RowCase{"MinusMaxYAtTheBottomEdge", -10, 10, 200, 400},
                    RowCase{"HalfWayUp", 5, 10, 200, 100},
                    RowCase{"OddHeightMiddleHalfToEven", 0, 10, 200.5L, 200},
                    RowCase{"OddHeightBottom", -10, 10, 200.5L, 401},
                    RowCase{"HalfRoundsUpToEven", 0.25L, 10, 100, 98},
                    RowCase{"HalfRoundsDownToEven", 0.75L, 10, 100, 92},
                    // Just below 1 in 80 bits puts the row just past the half; in 64 bits the
                    // value would be 1 and the row would round down to 0.
                    RowCase{"ExtendedPrecisionDecidesTheHalf", 1 - 0x1p-62L, 2, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With maxY 0.001 a 9999 sample would map to about 200 − 200·9999/0.001, near -2e9. The ratio
// 1e4000/1e-4000 exceeds even long double's range. Both must end as a finite row between 100
// picture heights out and 2²⁴.
TEST(DrawCurve, RowsFarOutsideThePictureAreHeldNearIt) {
    // 9999 is what a scan leaves at a sample where a math fault stopped it.
    const struct {
        long double y, maxY;
        bool above;
    } cases[] = {{9999, 0.001L, true},
                 {-9999, 0.001L, false},
                 {1e4000L, 1e-4000L, true},
                 {-1e4000L, 1e-4000L, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.y));
        GraphState state = Picture(2, 400);
        state.SampleY[1] = c.y;
        state.SampleY[2] = 0;
        RecordingCanvas canvas;
        kurvex::DrawCurve(canvas, state, c.maxY);
        ASSERT_EQ(canvas.steps.size(), 2u);
        const int row = canvas.steps[0].y;
        // Still far beyond the edge, so the line to the next sample crosses the picture
        // almost vertically, yet small enough for any rasteriser (exact in a float).
        if (c.above) {
            EXPECT_LT(row, -100 * 400);
        } else {
            EXPECT_GT(row, 101 * 400);
        }
        // 2²⁴ is the limit up to which every integer is exact in a float.
        EXPECT_LE(row < 0 ? -row : row, 1 << 24);
        // The neighbouring sample 0 maps to HalfHeight, 200.
        EXPECT_EQ(canvas.steps[1].y, 200);
    }
}

// ---- DrawCurve: moves and lines --------------------------------------------------------------

struct CutCase {
    const char* name;
    int samples;
    std::set<int> mathErrors, tanCuts;
    const char* kinds;  // one letter per column 1..W
};

class CurveCutTest : public testing::TestWithParam<CutCase> {};

// The cases show this rule: a column is a move when it is the first, a tan cut, or follows a
// math-error column; every other column is a line. In "RunOfMathErrors" column 3 still draws a
// line, to the middle row, while columns 4, 5 and 6 only move.
TEST_P(CurveCutTest, MovesWithoutDrawingAtCutsAndAfterErrors) {
    const CutCase& c = GetParam();
    GraphState state = Picture(c.samples, 200);
    for (int i = 1; i <= c.samples; ++i) {
        const bool error = c.mathErrors.count(i) > 0;
        // With maxY 100 and HalfHeight 100, odd columns at 40 land on row 60, even columns at -60
        // on row 160, and error columns on the middle row 100.
        state.SampleY[i] = error ? 0 : (i % 2 ? 40 : -60);
        state.SampleMathError[i] = error;
        state.SampleTanCut[i] = c.tanCuts.count(i) > 0;
    }
    RecordingCanvas canvas;
    kurvex::DrawCurve(canvas, state, 100);

    EXPECT_EQ(Kinds(canvas), c.kinds);
    for (size_t s = 0; s < canvas.steps.size(); ++s) {
        // Each column gives exactly one step, so step s belongs to column s + 1.
        const int column = static_cast<int>(s) + 1;
        EXPECT_EQ(canvas.steps[s].x, column);
        const int expectedRow = c.mathErrors.count(column) ? 100 : (column % 2 ? 60 : 160);
        EXPECT_EQ(canvas.steps[s].y, expectedRow) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, CurveCutTest,
    testing::Values(CutCase{"Unbroken", 5, {}, {}, "MLLLL"},
                    CutCase{"TanCutAndMathError", 8, {6}, {4}, "MLLMLLML"},
                    CutCase{"RunOfMathErrors", 7, {3, 4, 5}, {}, "MLLMMML"},
                    CutCase{"MathErrorAtTheFirstSample", 3, {1}, {}, "MML"},
                    CutCase{"TanCutAtTheFirstSampleIsAMoveAnyway", 3, {}, {1}, "MLL"},
                    CutCase{"TanCutAtTheLastSample", 4, {}, {4}, "MLLM"},
                    CutCase{"TanCutTogetherWithMathError", 5, {3}, {3}, "MLMML"},
                    CutCase{"ConsecutiveTanCuts", 6, {}, {3, 4}, "MLMMLL"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pen is set to black at width 4 beforehand, yet every curve step must come out red at width
// 1.
TEST(DrawCurve, RedOnePixelPenWhateverCameBefore) {
    GraphState state = Picture(3, 200);
    RecordingCanvas canvas;
    canvas.penColor = kurvex::kBlack;
    canvas.penWidth = 4;
    kurvex::DrawCurve(canvas, state, 1);
    ASSERT_EQ(canvas.steps.size(), 3u);
    for (const auto& step : canvas.steps) {
        EXPECT_EQ(step.color, kurvex::kRed);
        EXPECT_EQ(step.size, 1);
    }
}

// The step count is SampleCount capped at the samples stored: 10 of 5 gives 5, while a zero or
// negative count, or an empty store, gives none.
TEST(DrawCurve, ReadsNoSampleBeyondTheStore) {
    const struct {
        int sampleCount, stored, steps;
    } cases[] = {{10, 5, 5}, {5, 5, 5}, {0, 5, 0}, {1, 5, 1}, {-3, 5, 0}, {4, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleCount << " of " << c.stored);
        GraphState state = Picture(c.stored, 200);
        state.SampleCount = c.sampleCount;
        RecordingCanvas canvas;
        kurvex::DrawCurve(canvas, state, 1);
        EXPECT_EQ(canvas.steps.size(), static_cast<size_t>(c.steps));
    }
}

// ---- DrawCurve over real scans ---------------------------------------------------------------

TEST(DrawCurveScan, StraightLineRowsHalvesToEven) {
    // X steps by 0.5, so every other row lies exactly on a half.
    GraphState state = Picture(40, 100);
    // There are 40 columns over -10..10, so X steps by 0.5 and sample i has X = -10 + 0.5i. With
    // HalfHeight 50 and maxY 10 its row is 50 − 5X, e.g. sample 1 at X = -9.5 is row 97.5, which
    // rounds to 98.
    const long double maxY = ScanInto(state, "x", -10, 10);
    ASSERT_EQ(maxY, 10);
    RecordingCanvas canvas;
    kurvex::DrawCurve(canvas, state, maxY);

    ASSERT_EQ(canvas.steps.size(), 40u);
    EXPECT_EQ(Kinds(canvas), "M" + std::string(39, 'L'));
    const int expected[] = {98, 95, 92, 90, 88, 85, 82, 80};  // 100 - 2.5 i, i = 1..8
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(canvas.steps[i - 1].y, expected[i - 1]) << i;
    EXPECT_EQ(canvas.steps[19].y, 50);  // X = 0
    EXPECT_EQ(canvas.steps[39].y, 0);   // X = 10 = MaxY
}

TEST(DrawCurveScan, SingleMathErrorDipsToTheAxisThenRestarts) {
    // 10 / 640 is exact, so sample 320 is X = 5 exactly and divides by zero.
    GraphState state = Picture(640, 400);
    // X steps by 1/64, so samples 319 and 321 give -64 and +64. That makes maxY 64, and with
    // HalfHeight 200 they map to rows 400 and 0.
    const long double maxY = ScanInto(state, "1/(x-5)", 0, 10);
    ASSERT_TRUE(state.SampleMathError[320]);
    ASSERT_EQ(maxY, 64);
    RecordingCanvas canvas;
    kurvex::DrawCurve(canvas, state, maxY);

    const std::string kinds = Kinds(canvas);
    // One move starts each branch, and the move at column 321 follows the math error at 320.
    EXPECT_EQ(kinds, "M" + std::string(319, 'L') + "M" + std::string(319, 'L'));
    EXPECT_EQ(canvas.steps[318].y, 400);  // sample 319 is -64, the bottom edge
    EXPECT_EQ(canvas.steps[319].kind, "line");
    EXPECT_EQ(canvas.steps[319].y, 200);  // down... or up to the axis
    EXPECT_EQ(canvas.steps[320].kind, "move");
    EXPECT_EQ(canvas.steps[320].y, 0);  // sample 321 is +64
}

TEST(DrawCurveScan, TanOverSeveralPeriodsLeavesGapsAtTheLimitedSamples) {
    // X steps by 0.01: next to each of the four asymptotes one sample is held at +100 and the
    // next at -100, both cut.
    GraphState state = Picture(1000, 400);
    // There are 1000 columns over -5..5, and the asymptotes inside lie at ±π/2 and ±3π/2. The
    // values held at ±100 set maxY 100, so with HalfHeight 200 they map to rows 0 and 400.
    const long double maxY = ScanInto(state, "tan(x)", -5, 5);
    ASSERT_EQ(maxY, 100);
    ASSERT_TRUE(state.TanCutSeen);
    RecordingCanvas canvas;
    kurvex::DrawCurve(canvas, state, maxY);
    ASSERT_EQ(canvas.steps.size(), 1000u);

    int cuts = 0, edgeStarts = 0;
    for (int i = 2; i <= 1000; ++i) {
        const auto& step = canvas.steps[i - 1];
        EXPECT_EQ(step.kind, state.SampleTanCut[i] ? "move" : "line") << i;
        if (!state.SampleTanCut[i]) continue;
        ++cuts;
        const long double y = state.SampleY[i];
        ASSERT_TRUE(y == 100 || y == -100) << i;
        EXPECT_EQ(step.y, y > 0 ? 0 : 400) << i;
        // The next branch starts with a line from the edge where the held sample lies.
        if (i < 1000 && canvas.steps[i].kind == "line") ++edgeStarts;
    }
    // There are two cut samples beside each of the four asymptotes. After each pair exactly one
    // line starts from the edge row of the second held sample.
    EXPECT_EQ(cuts, 8);
    EXPECT_EQ(edgeStarts, 4);
    // No line crosses the middle next to an asymptote.
    for (const long double asymptote : {-4.712389L, -1.570796L, 1.570796L, 4.712389L}) {
        // For -1.570796 this is (3.429204)·100, truncated to 342, so columns 340 to 345 around it
        // are checked.
        const int column = static_cast<int>((asymptote + 5) * 100);
        for (int i = column - 2; i <= column + 3; ++i) {
            const auto& step = canvas.steps[i - 1];
            const int from = canvas.steps[i - 2].y;
            if (step.kind == "line") {
                // A line from above row 150 to below row 250, or the reverse, would cross the
                // middle half of the 400-row picture.
                EXPECT_FALSE((from < 150 && step.y > 250) || (from > 250 && step.y < 150))
                    << "a line across the asymptote at column " << i;
            }
        }
    }
}

}  // namespace
