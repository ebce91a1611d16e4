// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "grapher.h"
#include "number_texts.h"
#include "recording_canvas.h"
#include "recording_messages.h"
#include "rounding.h"

namespace kurvex {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Limits -2 and 2 over 400 columns, a picture 200 rows high, a curve whose largest |Y| is 2.
DrawingScale Scale() {
    return {.drawn = true,
            .lowX = -2,
            .xIncrement = 0.01L,
            .sampleCount = 400,
            .halfHeight = 100,
            .maxY = 2,
            .timesPi = false,
            .decimalSeparator = "."};
}

TEST(ReadPointerTest, ColumnsAndRowsOfThePicture) {
    const struct {
        int column, row;
        bool hasSample;
        long double x, y;
    } rows[] = {
        {0, 0, false, -2, 2},       // the low limit, which no sample takes; the top row is maxY
        {1, 100, true, -1.99L, 0},  // the first sample; the middle row is the axis
        {200, 50, true, 0, 1},      // above the axis
        {200, 150, true, 0, -1},    // below it
        {399, 199, true, 1.99L, -1.98L},  // the last column and row of the picture
    };
    for (const auto& row : rows) {
        const PointerReading r = ReadPointer(Scale(), row.column, row.row);
        EXPECT_TRUE(r.shown) << row.column;
        EXPECT_TRUE(r.hasY);
        EXPECT_EQ(r.hasSample, row.hasSample) << row.column;
        EXPECT_EQ(r.sample, row.hasSample ? row.column : 0);
        EXPECT_NEAR(static_cast<double>(r.x), static_cast<double>(row.x), 1e-15) << row.column;
        EXPECT_NEAR(static_cast<double>(r.y), static_cast<double>(row.y), 1e-15) << row.row;
    }
}

TEST(ReadPointerTest, NothingOffThePictureOrWithoutADrawing) {
    const struct {
        int column, row;
    } offPicture[] = {{-1, 50}, {400, 50}, {5000, 50}, {200, -1}, {200, 200}};
    for (const auto& at : offPicture)
        EXPECT_FALSE(ReadPointer(Scale(), at.column, at.row).shown) << at.column << " " << at.row;
    DrawingScale none = Scale();
    none.drawn = false;
    EXPECT_FALSE(ReadPointer(none, 200, 50).shown);
    EXPECT_FALSE(ReadPointer(DrawingScale{}, 0, 0).shown);
}

// The row a value is drawn on reads back as that value, within half a row, whichever sign
// maxY has: the drawing's mapping turned round.
TEST(ReadPointerTest, RowsReadBackAsTheValuesDrawnOnThem) {
    for (const long double maxY : {2.0L, -2.0L, 0.003L, 7e300L}) {
        DrawingScale scale = Scale();
        scale.maxY = maxY;
        const long double halfRow = std::fabs(maxY) / scale.halfHeight / 2;
        for (const long double share : {1.0L, 0.77L, 0.5L, 0.01L, 0.0L, -0.33L, -0.99L}) {
            const long double y = share * maxY;
            const int row = static_cast<int>(Round(100 - 100 * y / maxY));
            const PointerReading r = ReadPointer(scale, 10, row);
            ASSERT_TRUE(r.shown && r.hasY) << row;
            EXPECT_LE(std::fabs(r.y - y), halfRow * (1 + 1e-15L))
                << static_cast<double>(maxY) << " " << static_cast<double>(share);
        }
    }
    DrawingScale flat = Scale();
    flat.maxY = 0;  // axes without a curve: no Y scale
    EXPECT_FALSE(ReadPointer(flat, 10, 10).hasY);
    EXPECT_TRUE(ReadPointer(flat, 10, 10).shown);
}

TEST(ReadingLineTest, Forms) {
    DrawingScale timesPi = Scale();
    timesPi.timesPi = true;
    timesPi.lowX = -kPi;
    timesPi.xIncrement = 2 * kPi / 400;
    DrawingScale flat = Scale();
    flat.maxY = 0;
    DrawingScale comma = Scale();
    comma.decimalSeparator = ",";
    DrawingScale fine = Scale();
    fine.lowX = 1;
    fine.xIncrement = 2e-6L;  // limits 1 and 1.0008
    fine.maxY = 0.001L;       // one row is 0.00001
    const struct {
        const char* name;
        DrawingScale scale;
        int column, row;
        std::string line;
    } rows[] = {
        {"units", Scale(), 200, 50, "X = 0.0000   Y = 1.0000   sample Y = S"},
        {"negative", Scale(), 25, 175, "X = -1.7500   Y = -1.5000   sample Y = S"},
        {"no sample", Scale(), 0, 50, "X = -2.0000   Y = 1.0000"},
        {"times pi", timesPi, 300, 0, "X = 0.5000 π = 1.5708   Y = 2.0000   sample Y = S"},
        {"times pi below", timesPi, 25, 100, "X = -0.8750 π = -2.7489   Y = 0.0000   sample Y = S"},
        {"no curve", flat, 200, 50, "X = 0.0000   sample Y = S"},
        {"separator", comma, 25, 175, "X = -1,7500   Y = -1,5000   sample Y = S"},
        {"fine steps", fine, 3, 99, "X = 1.000006   Y = 0.00001   sample Y = S"},
        {"off the picture", Scale(), 400, 50, ""},
    };
    for (const auto& row : rows) {
        const PointerReading r = ReadPointer(row.scale, row.column, row.row);
        EXPECT_EQ(ReadingLine(r, row.scale, "S"), row.line) << row.name;
    }
}

// The reading as the grapher keeps it for the picture its Go commands drew.
class GrapherReadingTest : public ::testing::Test {
protected:
    static constexpr int kW = 200;  // a picture 200 × 100

    GrapherReadingTest() {
        grapher.Resize(kW, 100, 208);
        boxes.PiItemIndex = 0;
    }

    void Go(const std::string& equation, const std::string& low, const std::string& high) {
        boxes.Equation = equation;
        boxes.LowLim = low;
        boxes.HighLim = high;
        grapher.GoButtonClick(boxes, services);
    }
    std::string Line(int column, int row) const {
        const DrawingScale& scale = grapher.LastDrawing();
        const PointerReading r = ReadPointer(scale, column, row);
        return ReadingLine(r, scale, r.hasSample ? grapher.Cell(1, r.sample) : "");
    }

    RecordingMessages messages;
    RecordingCanvas picture;
    Boxes boxes;
    Services services{messages, picture, ".", {}, {}};
    Grapher grapher;
};

TEST_F(GrapherReadingTest, NothingBeforeTheFirstGo) {
    EXPECT_FALSE(grapher.LastDrawing().drawn);
    EXPECT_EQ(Line(100, 50), "");
}

TEST_F(GrapherReadingTest, AGoKeepsItsScales) {
    Go("x", "-2", "2");
    const DrawingScale& scale = grapher.LastDrawing();
    EXPECT_TRUE(scale.drawn);
    EXPECT_EQ(scale.lowX, -2);
    EXPECT_EQ(scale.xIncrement, grapher.XIncrement());
    EXPECT_EQ(scale.sampleCount, kW);
    EXPECT_EQ(scale.halfHeight, 50);
    EXPECT_EQ(scale.maxY, 2);
    EXPECT_FALSE(scale.timesPi);
    EXPECT_EQ(Line(150, 25), "X = 1.0000   Y = 1.0000   sample Y = 1.000000000000000000");
    // Every column's X is the X the table lists in that row.
    for (int column : {1, 37, 100, 199}) {
        const PointerReading r = ReadPointer(scale, column, 0);
        EXPECT_EQ(ValueText(r.x, "."), grapher.Cell(0, column)) << column;
    }
}

TEST_F(GrapherReadingTest, TheLargestNegativeValueSetsTheScale) {
    Go("x-3", "0", "2");  // Y from -2.99 to -1: maxY is 2.99
    EXPECT_NEAR(static_cast<double>(grapher.LastDrawing().maxY), 2.99, 1e-15);
    EXPECT_EQ(Line(1, 99), "X = 0.0100   Y = -2.9302   sample Y = -2.990000000000000000");
}

TEST_F(GrapherReadingTest, TableNoticesAreShownAsTheTableHasThem) {
    Go("tan(x)", "-2", "2");
    int cut = 0;
    for (int i = 1; i <= kW && !cut; ++i)
        if (grapher.Cell(1, i) == " Tanlimit - Curve cut") cut = i;
    ASSERT_NE(cut, 0);
    const std::string line = Line(cut, 50);
    EXPECT_EQ(line.substr(line.find("sample Y = ")), "sample Y =  Tanlimit - Curve cut");
}

// The limits stay multiples of pi while they are kept, whatever the units choice says.
TEST_F(GrapherReadingTest, TimesPiFollowsTheLimitsAsRead) {
    boxes.PiItemIndex = 1;
    Go("x", "-1", "1");
    EXPECT_TRUE(grapher.LastDrawing().timesPi);
    EXPECT_TRUE(Line(150, 0).starts_with("X = 0.5000 π = 1.5708   Y = 3.1416   sample Y = 1.5707"))
        << Line(150, 0);
    boxes.PiItemIndex = 0;
    Go("x", "", "1");  // the limits are not read again
    EXPECT_TRUE(grapher.LastDrawing().timesPi);
    Go("x", "-1", "1");
    EXPECT_FALSE(grapher.LastDrawing().timesPi);
    EXPECT_TRUE(Line(150, 0).starts_with("X = 0.5000   Y = 1.0000   sample Y = 0.5"))
        << Line(150, 0);
}

// A Go that writes no table leaves the reading with the Go whose table is shown; one that
// writes the table without a drawing leaves no reading.
TEST_F(GrapherReadingTest, FollowsTheGoThatWroteTheTable) {
    Go("x", "-2", "2");
    const DrawingScale first = grapher.LastDrawing();
    Go("sin x", "0", "10");  // refused by the syntax check
    EXPECT_EQ(grapher.LastDrawing(), first);
    Go("logn(x)", "-2", "-1");  // a math error at every X: a notice, no table
    EXPECT_EQ(grapher.LastDrawing(), first);
    Go("0", "-2", "2");  // axes without a curve
    EXPECT_TRUE(grapher.LastDrawing().drawn);
    EXPECT_EQ(grapher.LastDrawing().maxY, 0);
    EXPECT_EQ(Line(150, 25), "X = 1.0000   sample Y = 0.000000000000000000");
    Go("x", "2", "2");  // the table is written, nothing is drawn
    EXPECT_FALSE(grapher.LastDrawing().drawn);
    EXPECT_EQ(Line(150, 25), "");
}

TEST_F(GrapherReadingTest, ANewPictureHasNoReading) {
    Go("x", "-2", "2");
    grapher.Resize(kW, 100, 208);  // Clear lays the window out afresh
    EXPECT_EQ(grapher.LastDrawing(), DrawingScale{});
    EXPECT_EQ(Line(150, 25), "");
}

}  // namespace
}  // namespace kurvex
