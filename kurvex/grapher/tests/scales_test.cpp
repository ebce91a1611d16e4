// SPDX-License-Identifier: GPL-3.0-or-later
#include "scales.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "plot.h"
#include "recording_canvas.h"

namespace {

using kurvex::GraphState;
using Step = RecordingCanvas::Step;

// Used both to size the store and to compute every expected column.
constexpr int kWidth = 1000;
constexpr int kAxisRow = 331;  // a picture 663 pixels high
// X figures are written 30 rows below the axis; XFigures selects on this row.
constexpr int kXRow = kAxisRow + 30;
// Y figures beside the axis are expected 30 pixels left of this column, at 470.
constexpr int kYColumn = 500;

// One DrawScales call on a 1000 x 663 picture, with the texts sorted by what they are.
struct Scales {
    GraphState state;
    RecordingCanvas canvas;

    // The state fields are set directly: the store is sized to the width, and HalfHeight 331.5
    // pairs with axis row 331.
    Scales() {
        state.ResizeStore(kWidth);
        state.PictureWidth = kWidth;
        state.HalfHeight = 331.5L;
        state.AxisRow = kAxisRow;
        state.WindowHeight = 768;
    }

    // DrawScales takes highX before lowX. The method returns *this so a temporary Scales can be
    // drawn and queried in one expression.
    Scales& Draw(long double lowX, long double highX, long double maxY, int yAxisColumn = kYColumn,
                 const std::string& equation = "x") {
        kurvex::DrawScales(canvas, state, equation, yAxisColumn, highX, lowX, maxY);
        return *this;
    }

    // An abbreviated function template: keep may be any predicate over one recorded text step.
    std::vector<Step> TextsWhere(auto keep) const {
        std::vector<Step> texts;
        for (const Step& text : canvas.Texts())
            if (keep(text)) texts.push_back(text);
        return texts;
    }
    // Red and small on the row below the axis.
    std::vector<Step> XFigures() const {
        // The equation is red too but written at size 20, so only the size-10 texts on the figure
        // row count as X figures.
        return TextsWhere(
            [](const Step& t) { return t.color == kurvex::kRed && t.size == 10 && t.y == kXRow; });
    }
    // Black and small: the Y figures, and the tenths notice of the X axis.
    std::vector<Step> YFiguresAt(int column) const {
        // The tenths notice is also black and size 10, so texts containing "figures" are excluded
        // in case one shares the column.
        return TextsWhere([column](const Step& t) {
            return t.color == kurvex::kBlack && t.size == 10 && t.x == column &&
                   t.text.find("figures") == std::string::npos;
        });
    }
    // Figures hold no space and neither does a one-word equation such as "x", so every text with a
    // space counts as a notice.
    std::vector<Step> Notices() const {
        return TextsWhere([](const Step& t) { return t.text.find(' ') != std::string::npos; });
    }
};

std::vector<std::string> TextsOf(const std::vector<Step>& steps) {
    std::vector<std::string> texts;
    for (const Step& step : steps) texts.push_back(step.text);
    return texts;
}

// ---- The equation and the X axis -------------------------------------------------------------

TEST(DrawScales, EquationAsTypedInRedBelowTheControlBand) {
    // The equation is the first text, at column 50 and at the row given by GroupBoxHeight, so both
    // band heights are checked.
    for (const int bandHeight : {78, 90}) {
        Scales scales;
        scales.state.GroupBoxHeight = bandHeight;
        scales.Draw(-10, 10, 10, kYColumn, "3*Sin(X)+2");
        const auto texts = scales.canvas.Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "3*Sin(X)+2");
        EXPECT_EQ(texts[0].x, 50);
        EXPECT_EQ(texts[0].y, bandHeight);
        EXPECT_EQ(texts[0].color, kurvex::kRed);
        EXPECT_EQ(texts[0].size, 20);
    }
}

// A range of 3 or less gets the notice; 3.0001 already does not.
TEST(DrawScales, TenthsNoticeForARangeOfThreeOrLess) {
    const struct {
        long double lowX, highX;
        bool tenths;
    } cases[] = {{0, 2, true},        {0, 3, true},   {-1.5L, 1.5L, true},
                 {0, 3.0001L, false}, {0, 10, false}, {-10, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowX << ".." << c.highX);
        Scales scales;
        scales.state.SampleCount = 1001;  // W div 2 drops the half
        scales.Draw(c.lowX, c.highX, 10);
        const auto notices = scales.Notices();
        ASSERT_EQ(notices.size(), c.tenths ? 1u : 0u);
        if (!c.tenths) continue;
        EXPECT_EQ(notices[0].text, "X axis figures in tenths");
        // 500 is 1001 div 2 with the half dropped, and the notice sits 100 pixels to its right.
        EXPECT_EQ(notices[0].x, 500 + 100);
        EXPECT_EQ(notices[0].y, 165 - 100);
        EXPECT_EQ(notices[0].color, kurvex::kBlack);
        EXPECT_EQ(notices[0].size, 10);
    }
}

TEST(DrawScales, XFiguresForMinusTenToTen) {
    // One figure per unit, a twentieth of the width apart; 10 falls on the right edge and 11
    // beyond it.
    Scales scales;
    scales.Draw(-10, 10, 10);
    const auto figures = scales.XFigures();
    ASSERT_EQ(figures.size(), 22u);
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(figures[k].text, std::to_string(k - 10));
        // Twenty units over 1000 pixels puts one figure every 50 pixels, so figure k (text k - 10)
        // is at column 50k and "11" is at 1050.
        EXPECT_EQ(figures[k].x, 50 * k);
    }
}

// One range starting at 0, with the expected figure interval, the column of the second figure and
// the number of figures written.
struct XIntervalCase {
    const char* name;
    long double highX;  // from 0
    bool tenths;
    int interval;
    int secondColumn;
    int figures;
};

class XIntervalTest : public testing::TestWithParam<XIntervalCase> {};

TEST_P(XIntervalTest, SecondFigureAndFigureCount) {
    const XIntervalCase& c = GetParam();
    Scales scales;
    scales.Draw(0, c.highX, 10);
    EXPECT_EQ(scales.Notices().size(), c.tenths ? 1u : 0u);
    const auto figures = scales.XFigures();
    ASSERT_EQ(figures.size(), static_cast<size_t>(c.figures));
    EXPECT_EQ(figures[0].text, "0");
    EXPECT_EQ(figures[0].x, 0);
    EXPECT_EQ(figures[1].text, std::to_string(c.interval));
    EXPECT_EQ(figures[1].x, c.secondColumn);
    // The last figure is a whole number of intervals from 0. For R50 the 27 figures run from 0 to
    // 52, one interval past the high limit.
    EXPECT_EQ(figures.back().text, std::to_string(c.interval * (c.figures - 1)));
}

// Each row boundary from both sides; rounded ranges below 3 take 1, above 25000 take 1000.
INSTANTIATE_TEST_SUITE_P(
    Ranges, XIntervalTest,
    testing::Values(
        XIntervalCase{"R3_5", 3.5L, false, 1, 286, 5}, XIntervalCase{"R20", 20, false, 1, 50, 22},
        XIntervalCase{"R20_5RoundsTo20", 20.5L, false, 1, 49, 22},
        XIntervalCase{"R21", 21, false, 2, 95, 12}, XIntervalCase{"R50", 50, false, 2, 40, 27},
        XIntervalCase{"R51", 51, false, 5, 98, 12}, XIntervalCase{"R100", 100, false, 5, 50, 22},
        XIntervalCase{"R101", 101, false, 10, 99, 12},
        XIntervalCase{"R200", 200, false, 10, 50, 22},
        XIntervalCase{"R201", 201, false, 25, 124, 10},
        XIntervalCase{"R500", 500, false, 25, 50, 22},
        XIntervalCase{"R501", 501, false, 50, 100, 12},
        XIntervalCase{"R1000", 1000, false, 50, 50, 22},
        XIntervalCase{"R1001", 1001, false, 100, 100, 12},
        XIntervalCase{"R5000", 5000, false, 100, 20, 52},
        XIntervalCase{"R5001", 5001, false, 500, 100, 12},
        XIntervalCase{"R10000", 10000, false, 500, 50, 22},
        XIntervalCase{"R10001", 10001, false, 1000, 100, 12},
        XIntervalCase{"R25000", 25000, false, 1000, 40, 27},
        XIntervalCase{"R25001BeyondTheTable", 25001, false, 1000, 40, 27},
        XIntervalCase{"R1000000BeyondTheTable", 1000000, false, 1000, 1, 1002},
        XIntervalCase{"Tenths3", 3, true, 2, 67, 17},
        XIntervalCase{"Tenths2_5", 2.5L, true, 2, 80, 14},
        XIntervalCase{"Tenths0_3", 0.3L, true, 1, 333, 5},
        XIntervalCase{"Tenths0_25BelowTheTable", 0.25L, true, 1, 400, 4},
        XIntervalCase{"Tenths0_2BelowTheTable", 0.2L, true, 1, 500, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawScales, FirstXFigureAndItsOffset) {
    const struct {
        long double lowX, highX;
        std::vector<std::string> texts;
        std::vector<int> columns;
    } cases[] = {
        // -10 lies half a unit (25 pixels) in.
        {-10.5L, 9.5L, {"-10", "-9", "-8"}, {25, 75, 125}},
        // 2 lies half a unit left of the picture and is not written; 3 lies half a unit in.
        {2.5L, 12.5L, {"3", "4", "5"}, {50, 150, 250}},
        // Tenths: 0 to 20 tenths.
        {0, 2, {"0", "1", "2"}, {0, 50, 100}},
        // Interval 50, the first figure 0 a twentieth of a pixel in.
        {-0.001L, 1000, {"0", "50", "100"}, {0, 50, 100}},
        // Interval 2 from an odd first figure.
        {-7, 43, {"-7", "-5", "-3"}, {0, 40, 80}},
        // The step and the offset are rounded apart: 428.57 + 42.86 gives 429 + 43.
        {-0.3L, 6.7L, {"0", "1", "2", "3"}, {43, 186, 329, 472}},
        // The same from the other side: 0 lies left of the picture, 1 at 142.86 - 42.86.
        {0.3L, 7.3L, {"1", "2", "3"}, {100, 243, 386}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowX << ".." << c.highX);
        // The temporary Scales lives until the end of the full expression; XFigures returns a
        // copy, so figures stays valid.
        const auto figures = Scales().Draw(c.lowX, c.highX, 10).XFigures();
        // Only the leading figures are checked, so extra ones to the right are allowed.
        ASSERT_GE(figures.size(), c.texts.size());
        for (size_t k = 0; k < c.texts.size(); ++k) {
            EXPECT_EQ(figures[k].text, c.texts[k]);
            EXPECT_EQ(figures[k].x, c.columns[k]);
        }
    }
}

// A range with fractional or whole limits, whether the figures count in tenths, the interval
// between figures, and the first figure expected at or right of the left edge.
struct XPlaceCase {
    const char* name;
    long double lowX, highX;
    bool tenths;
    int interval;
    const char* firstShown;  // the first figure at or right of the left edge
};

// Prints only the case name in gtest failure messages.
void PrintTo(const XPlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class XFigurePlaceTest : public testing::TestWithParam<XPlaceCase> {};

// Each figure stands where its X lies: the column of X is (X - LowX) / (HighX - LowX) of the
// picture's width. The step and the offset are each rounded, so a figure may be a pixel off.
TEST_P(XFigurePlaceTest, EachFigureAtTheColumnOfItsX) {
    const XPlaceCase& c = GetParam();
    Scales scales;
    scales.Draw(c.lowX, c.highX, 10);
    EXPECT_EQ(scales.Notices().size(), c.tenths ? 1u : 0u);
    const auto figures = scales.XFigures();
    ASSERT_GE(figures.size(), 3u);
    EXPECT_EQ(figures[0].text, c.firstShown);
    // In tenths a figure counts 0.1 of X, so "-12" stands for -1.2.
    const long double unit = c.tenths ? 0.1L : 1;  // what one figure counts
    for (size_t k = 0; k < figures.size(); ++k) {
        SCOPED_TRACE(figures[k].text);
        const long double x = std::stoll(figures[k].text) * unit;
        // For ZoomRightOfZero, figure "1" belongs at (1 - 0.33) / 4.43 of 1000, which is 151.2.
        const long double column = (x - c.lowX) / (c.highX - c.lowX) * kWidth;
        // No figure may be written left of the picture.
        EXPECT_GE(figures[k].x, 0);
        EXPECT_LE(std::fabs(figures[k].x - column), 1.0L) << "X lies at column " << column;
        if (k > 0) {
            // Consecutive figures must differ by exactly the interval, so no figure is skipped or
            // repeated.
            EXPECT_EQ(std::stoll(figures[k].text) - std::stoll(figures[k - 1].text), c.interval);
        }
    }
}

// Fractional limits either side of zero for the X intervals 1, 2, 5 and 25, in units and in
// tenths, and whole ones.
INSTANTIATE_TEST_SUITE_P(
    Limits, XFigurePlaceTest,
    testing::Values(XPlaceCase{"ZoomRightOfZero", 0.33L, 4.76L, false, 1, "1"},
                    XPlaceCase{"HalfUnitAboveTwo", 2.5L, 12.5L, false, 1, "3"},
                    XPlaceCase{"FractionBelowZero", -3.7L, 6.3L, false, 1, "-3"},
                    XPlaceCase{"Interval2Above", 1.6L, 31.6L, false, 2, "3"},
                    XPlaceCase{"Interval2Below", -7.5L, 22.5L, false, 2, "-7"},
                    XPlaceCase{"Interval5Above", 0.4L, 60.4L, false, 5, "5"},
                    XPlaceCase{"Interval5Below", -12.5L, 47.5L, false, 5, "-12"},
                    XPlaceCase{"Interval25Above", 3.5L, 303.5L, false, 25, "28"},
                    XPlaceCase{"Interval25Below", -37.5L, 262.5L, false, 25, "-37"},
                    XPlaceCase{"TenthsAbove", 0.33L, 1.5L, true, 1, "4"},
                    XPlaceCase{"TenthsBelow", -1.25L, 0.5L, true, 1, "-12"},
                    XPlaceCase{"TenthsInterval2Below", -1.55L, 1.2L, true, 2, "-15"},
                    XPlaceCase{"WholeInterval1", -10, 10, false, 1, "-10"},
                    XPlaceCase{"WholeInterval2", -7, 43, false, 2, "-7"},
                    XPlaceCase{"WholeInterval25", 5, 305, false, 25, "5"},
                    XPlaceCase{"WholeTenths", 0, 2, true, 1, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawScales, XFigureCountFollowsTheTruncatedLimits) {
    const struct {
        long double lowX, highX;
        size_t figures;
        const char* last;
    } cases[] = {{-10, 10, 22, "11"},  {2.5L, 12.5L, 11, "13"}, {-7, 43, 26, "43"},
                 {0.5L, 3.7L, 4, "4"}, {-3.7L, -0.5L, 5, "1"},  {-10.5L, 9.5L, 21, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowX << ".." << c.highX);
        const auto figures = Scales().Draw(c.lowX, c.highX, 10).XFigures();
        ASSERT_EQ(figures.size(), c.figures);
        EXPECT_EQ(figures.back().text, c.last);
    }
}

// ---- Y range too great -----------------------------------------------------------------------

TEST(DrawScales, TooGreatNoticeInsteadOfYFigures) {
    // The notice appears from a MaxY of 5000000 up, including values near the top of long double's
    // range such as 1e4000. A value just below, 4999999.99, still gets figures.
    const struct {
        long double maxY;
        bool tooGreat;
    } cases[] = {{5000000, true}, {4999999.99L, false}, {5000000.01L, true},
                 {1e30L, true},   {1e4000L, true},      {4999999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.maxY));
        Scales scales;
        scales.Draw(-10, 10, c.maxY);
        const auto texts = scales.canvas.Texts();
        // The X axis is drawn in full whether or not the Y figures are refused.
        EXPECT_EQ(scales.XFigures().size(), 22u);
        // Column 25 holds the left-edge Y figures, so an empty list there means no Y figures were
        // written.
        EXPECT_EQ(scales.YFiguresAt(25).empty(), c.tooGreat);
        if (!c.tooGreat) continue;
        // The notice is the last text, at column 20, 50 rows below the axis, red and size 30.
        const Step& notice = texts.back();
        EXPECT_EQ(notice.text, "Y value range too great to show on screen. See Table");
        EXPECT_EQ(notice.x, 20);
        EXPECT_EQ(notice.y, kAxisRow + 50);
        EXPECT_EQ(notice.color, kurvex::kRed);
        EXPECT_EQ(notice.size, 30);
        EXPECT_EQ(scales.Notices().size(), 1u);
    }
}

// ---- Y figures -------------------------------------------------------------------------------

struct YCase {
    const char* name;
    long double maxY;
    const char* notice;  // "" for none
    // figureStep is the value between figures and pixelStep the rows between them; above and below
    // count the figures on each side of the axis.
    int figureStep, pixelStep, above, below;
};

// Checks the figures beside the axis and at both edges against one YCase.
void ExpectYFigures(const Scales& scales, const YCase& c) {
    // The columns are: beside the axis, the left edge, then the right edge, where only the figures
    // above the axis sit at 965 and only those below sit at 960.
    for (const int column : {kYColumn - 30, 25, kWidth - 35, kWidth - 40}) {
        SCOPED_TRACE(column);
        const auto figures = scales.YFiguresAt(column);
        const int above = column == kWidth - 40 ? 0 : c.above;
        const int below = column == kWidth - 35 ? 0 : c.below;
        ASSERT_EQ(figures.size(), static_cast<size_t>(above + below));
        for (int i = 1; i <= above; ++i) {
            EXPECT_EQ(figures[i - 1].text, std::to_string(c.figureStep * i));
            // Above the axis, figure i is pixelStep * i rows up. Below, the figures start 18 rows
            // higher. For Y10 (33 rows per figure), "1" is at row 298 and "-1" at 331 - 18 + 33 =
            // 346.
            EXPECT_EQ(figures[i - 1].y, kAxisRow - c.pixelStep * i);
        }
        for (int i = 1; i <= below; ++i) {
            EXPECT_EQ(figures[above + i - 1].text, std::to_string(-c.figureStep * i));
            EXPECT_EQ(figures[above + i - 1].y, kAxisRow - 18 + c.pixelStep * i);
        }
    }
}

class YScaleTest : public testing::TestWithParam<YCase> {};

// The pixel step is close to figureStep / MaxY of the 331-row half: Y10 gives 331/10, about 33. In
// the rescaled rows MaxY is counted in the new unit: 3 in halves is 6, giving 55. Exactly 2 is 20
// tenths, giving 17, and 0.21 is 2.1 tenths, giving 158.
TEST_P(YScaleTest, FiguresNoticeAndPositions) {
    const YCase& c = GetParam();
    Scales scales;
    scales.Draw(-10, 10, c.maxY);
    ExpectYFigures(scales, c);
    const auto notices = scales.Notices();
    // An empty notice string means no notice is expected.
    ASSERT_EQ(notices.size(), *c.notice ? 1u : 0u);
    if (!*c.notice) return;
    EXPECT_EQ(notices[0].text, c.notice);
    // Y notices are red at (600, 100), unlike the black X tenths notice.
    EXPECT_EQ(notices[0].x, kWidth / 2 + 100);
    EXPECT_EQ(notices[0].y, 100);
    EXPECT_EQ(notices[0].color, kurvex::kRed);
    EXPECT_EQ(notices[0].size, 10);
}

// The interval table's boundaries; the axis row is 331.
INSTANTIATE_TEST_SUITE_P(
    IntervalTable, YScaleTest,
    testing::Values(
        YCase{"Y5", 5, "", 1, 66, 10, 6}, YCase{"Y10", 10, "", 1, 33, 20, 11},
        YCase{"Y10_5RoundsTo10", 10.5L, "", 1, 32, 21, 11}, YCase{"Y11", 11, "", 2, 60, 7, 6},
        YCase{"Y50", 50, "", 2, 13, 33, 26}, YCase{"Y51", 51, "", 5, 32, 11, 11},
        YCase{"Y100", 100, "", 5, 17, 22, 21}, YCase{"Y101", 101, "", 10, 33, 11, 11},
        YCase{"Y200", 200, "", 10, 17, 21, 21}, YCase{"Y201", 201, "", 20, 33, 10, 11},
        YCase{"Y500", 500, "", 20, 13, 26, 26}, YCase{"Y501", 501, "", 50, 33, 10, 11},
        YCase{"Y1000", 1000, "", 50, 17, 20, 21}, YCase{"Y1001", 1001, "", 100, 33, 10, 11},
        YCase{"Y2000", 2000, "", 100, 17, 20, 21}, YCase{"Y2001", 2001, "", 500, 83, 4, 5},
        YCase{"Y10000", 10000, "", 500, 17, 20, 21}, YCase{"Y10001", 10001, "", 2000, 66, 5, 6},
        YCase{"Y50000", 50000, "", 2000, 13, 25, 26}, YCase{"Y50001", 50001, "", 5000, 33, 10, 11},
        YCase{"Y100000", 100000, "", 5000, 17, 20, 21},
        YCase{"Y100001", 100001, "", 50000, 165, 2, 3},
        YCase{"Y1000000", 1000000, "", 50000, 17, 20, 21},
        YCase{"Y1000001", 1000001, "", 200000, 66, 5, 6},
        YCase{"Y4999999", 4999999, "", 200000, 13, 25, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// Halves, tenths and hundredths: MaxY is scaled up and the figures count in steps of 1.
INSTANTIATE_TEST_SUITE_P(
    Rescaling, YScaleTest,
    testing::Values(YCase{"Three", 3, "Y axis figures in halves", 1, 55, 12, 7},
                    YCase{"JustAboveTwo", 2.0000001L, "Y axis figures in halves", 1, 83, 8, 5},
                    YCase{"FourPointNine", 4.9L, "Y axis figures in halves", 1, 34, 20, 10},
                    YCase{"ExactlyFiveIsNotRescaled", 5, "", 1, 66, 10, 6},
                    YCase{"ExactlyTwo", 2, "Y axis figures in tenths", 1, 17, 40, 21},
                    YCase{"OnePointFive", 1.5L, "Y axis figures in tenths", 1, 22, 30, 16},
                    YCase{"JustAboveAFifth", 0.21L, "Y axis figures in tenths", 1, 158, 4, 3},
                    YCase{"ExactlyAFifth", 0.2L, "Y axis figures in hundredths", 1, 17, 40, 21},
                    YCase{"ATenth", 0.1L, "Y axis figures in hundredths", 1, 33, 20, 11},
                    YCase{"AHundredthTimesFive", 0.05L, "Y axis figures in hundredths", 1, 66, 10,
                          6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawScales, MinusTenToTenYFiguresRunPastTheTopEdge) {
    // MaxY 10: 1 to 20 above the axis, those from 11 on above row 0; -1 to -11 below.
    Scales scales;
    scales.Draw(-10, 10, 10);
    const auto figures = scales.YFiguresAt(kYColumn - 30);
    ASSERT_EQ(figures.size(), 31u);
    EXPECT_EQ(figures[9].text, "10");
    // "10" is at 331 - 33 * 10 = 1; "11" is 33 rows higher, at -32, above the picture.
    EXPECT_EQ(figures[9].y, 1);
    EXPECT_EQ(figures[10].text, "11");
    EXPECT_LT(figures[10].y, 0);
    EXPECT_EQ(figures[19].text, "20");
    EXPECT_EQ(figures[20].text, "-1");
    // "-11" is at 331 - 18 + 33 * 11 = 676, below the 663-row picture.
    EXPECT_EQ(figures[30].text, "-11");
}

TEST(DrawScales, NoYFiguresWithoutAYAxisButTheNoticesStay) {
    const struct {
        long double lowX, highX, maxY;
        std::vector<std::string> notices;
    } cases[] = {{1, 10, 10, {}},
                 {0, 2, 3, {"X axis figures in tenths", "Y axis figures in halves"}},
                 {-10, 0, 0.1L, {"Y axis figures in hundredths"}},
                 {0, 10, 1e7L, {"Y value range too great to show on screen. See Table"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowX << ".." << c.highX);
        Scales scales;
        // Starting at -1 lets the assertion prove that DrawAxes wrote the column.
        int yAxisColumn = -1;
        kurvex::DrawAxes(scales.canvas, scales.state, yAxisColumn, c.lowX, c.highX);
        ASSERT_EQ(yAxisColumn, 0);
        // With the column 0 that DrawAxes leaves for these ranges, DrawScales writes no Y figures,
        // but it still writes the X figures and every notice.
        scales.Draw(c.lowX, c.highX, c.maxY, yAxisColumn);
        EXPECT_EQ(TextsOf(scales.Notices()), c.notices);
        // -30 is where figures beside an axis at column 0 would sit.
        for (const int column : {-30, 25, kWidth - 35, kWidth - 40})
            EXPECT_TRUE(scales.YFiguresAt(column).empty()) << column;
        // Everything but the equation and the notices is an X figure.
        EXPECT_EQ(scales.canvas.Texts().size(), 1 + c.notices.size() + scales.XFigures().size());
    }
}

TEST(DrawScales, TextsInOrderWithTheirColours) {
    Scales scales;
    // A range of 2 gives tenths and a MaxY of 3 gives halves, so both notices appear, the X notice
    // before the X figures and the Y notice after them.
    scales.Draw(-1, 1, 3);
    const auto texts = scales.canvas.Texts();
    // Equation, tenths notice, 22 X figures (-10 to 11 tenths), halves notice, Y figures.
    ASSERT_GT(texts.size(), 25u);
    EXPECT_EQ(texts[0].text, "x");
    EXPECT_EQ(texts[1].text, "X axis figures in tenths");
    EXPECT_EQ(texts[2].text, "-10");
    EXPECT_EQ(texts[23].text, "11");
    for (int i = 2; i <= 23; ++i) EXPECT_EQ(texts[i].color, kurvex::kRed) << i;
    EXPECT_EQ(texts[24].text, "Y axis figures in halves");
    for (size_t i = 25; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].color, kurvex::kBlack) << i;
        EXPECT_EQ(texts[i].size, 10) << i;
    }
    // The halves row "Three" has 12 figures above and 7 below. Each of those sets is written at
    // three columns, giving 3 * (12 + 7) = 57 after the first 25 texts.
    EXPECT_EQ(texts.size(), 25u + 3 * (12 + 7));
}

// ---- Ranges and sizes no table covers ---------------------------------------------------------

TEST(DrawScales, FiguresLessThanAPixelApartOnlyTheLastOfEachColumn) {
    // 2^30 wide: interval 1000, 1e6 / 2^30 pixels apart, exactly. Figure k lands in column c
    // up to k = floor((c + 0.5) * 2^30 / 1e6).
    Scales scales;
    // The range is 2^30 = 1073741824 wide, which is beyond any table row, so the interval is 1000.
    scales.Draw(-536870912, 536870912, 10);
    const auto figures = scales.XFigures();
    ASSERT_GE(figures.size(), 4u);
    EXPECT_EQ(figures[0].text, "-536870912");
    EXPECT_EQ(figures[0].x, 0);
    const struct {
        int column;
        long long k;
    } lasts[] = {{0, 536}, {1, 1610}, {2, 2684}};
    for (const auto& last : lasts) {
        // Column 0 holds two figures, the first one and the last one to land there (k = 536, from
        // floor(0.5 * 1073.741824)), hence the index column + 1.
        EXPECT_EQ(figures[last.column + 1].x, last.column);
        EXPECT_EQ(figures[last.column + 1].text, std::to_string(-536870912 + 1000 * last.k));
    }
    // One figure per column up to the last, k = 1073741, on the right edge.
    ASSERT_EQ(figures.size(), 1002u);
    // After column 0, each figure is exactly one column right of the one before.
    for (size_t i = 2; i < figures.size(); ++i) EXPECT_EQ(figures[i].x, figures[i - 1].x + 1);
    EXPECT_EQ(figures.back().x, kWidth);
    EXPECT_EQ(figures.back().text, std::to_string(-536870912 + 1073741000));
}

TEST(DrawScales, ExtremeRangesAndSizesFinishQuickly) {
    const struct {
        long double lowX, highX, maxY;
    } cases[] = {{-1e30L, 1e30L, 10},
                 {-1e4932L, 1e4932L, 10},
                 {0, 1e-4000L, 10},
                 {0, 1e-4940L, 10},
                 {1e20L, 1e20L + 50, 10},
                 {-1e19L, -1e19L + 9, 10},
                 {-10, 10, 1e-4000L},
                 {-10, 10, 0.0000001L},
                 {-10, 10, 1e4932L},
                 {9.2e18L, 9.3e18L, 10},
                 // The first figure held at the 64-bit end, all figures far left of the picture.
                 {2e19L, 2e19L + 1e12L, 10},
                 {3, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<double>(c.lowX) << ".." << static_cast<double>(c.highX)
                     << " MaxY " << static_cast<double>(c.maxY));
        const auto start = std::chrono::steady_clock::now();
        Scales scales;
        scales.Draw(c.lowX, c.highX, c.maxY);
        // A time limit of one second catches loops that would step once per figure over an
        // astronomically wide range.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // At most 2W + 2 figures may be written, however many would fit the range.
        EXPECT_LE(scales.XFigures().size(), 2u * kWidth + 2);
        for (const Step& figure : scales.XFigures()) EXPECT_GE(figure.x, 0) << figure.text;
        for (const Step& text : scales.canvas.Texts()) {
            // Every text coordinate must stay within 2^24 of zero, so no coordinate is a wrapped
            // or saturated integer.
            EXPECT_LE(text.x < 0 ? -text.x : text.x, 1 << 24);
            EXPECT_LE(text.y < 0 ? -text.y : text.y, 1 << 24);
        }
    }
}

TEST(DrawScales, TinyMaxYPutsTheOneFigureBelowFarBeyondTheBottom) {
    Scales scales;
    scales.Draw(-10, 10, 1e-4000L);
    const auto figures = scales.YFiguresAt(kYColumn - 30);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].text, "-1");
    // With MaxY 1e-4000 the single figure below the axis lands past row 2 * 331 + 1 = 663, beyond
    // the bottom edge.
    EXPECT_GT(figures[0].y, 2 * kAxisRow + 1);
}

}  // namespace
