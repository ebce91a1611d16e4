// SPDX-License-Identifier: GPL-3.0-or-later
#include "limit_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "number_texts.h"
#include "pi.h"

namespace kurvex {
namespace {

// LimitDecimals must give the fewest decimals whose last unit is no larger than the step's size.
// For 0.0394, 0.01 fits but 0.1 does not, so it gets 2. A negative step counts by its size
// (-0.00394 gives 3), and steps of 1 or more need none.
TEST(LimitDecimalsTest, FewestWhoseLastUnitIsNotAboveTheStep) {
    const struct {
        long double step;
        int decimals;
    } rows[] = {
        {1000, 0},     {1, 0},         {0.8L, 1},  {0.1L, 1},    {0.0394L, 2},
        {0.00394L, 3}, {-0.00394L, 3}, {1e-5L, 5}, {3e-23L, 23},
    };
    // The cast to double only labels a failing row; the comparison itself uses the full long
    // double step.
    for (const auto& row : rows)
        EXPECT_EQ(LimitDecimals(row.step), row.decimals) << static_cast<double>(row.step);
}

TEST(LimitTextTest, WrittenAsTypedWithThoseDecimals) {
    const struct {
        long double value, step;
        const char* separator;
        std::string text;
    } rows[] = {
        {100, 1, ".", "100"},
        {101.4L, 0.8L, ".", "101.4"},
        {101.4L, 0.8L, ",", "101,4"},
        {-126.75L, 1.25L, ".", "-127"},
        {0.5L, 1, ".", "0"},  // halves to even
        {-2, 4 / 1014.0L, ".", "-2.000"},
        {0, 1e-30L, ".", "0.000000000000000000"},
        {-0.0001L, 0.01L, ".", "0.00"},  // no sign on a rounded 0
        // Beyond 18 decimals or 15 whole digits: scientific, to the step's decimal.
        {1.5e-20L, 1e-23L, ".", "1.5E-20"},
        {-1.25e-19L, 1e-22L, ",", "-1,25E-19"},
        {3e16L, 1, ".", "3E16"},
        {1234567890123456789.0L, 100, ".", "1.2345678901234568E18"},
    };
    // The expected text is streamed so that a failing row names itself.
    for (const auto& row : rows)
        EXPECT_EQ(LimitText(row.value, row.step, row.separator), row.text) << row.text;
}

// The box reads every text back to within half a step of the value.
TEST(LimitTextTest, TheBoxReadsItBackWithinHalfAStep) {
    // The values run from about 8e-21 to about 7e299 and the steps from 1e-24 to 1e290, covering
    // both fixed and scientific texts.
    const struct {
        long double value, step;
    } rows[] = {
        {kPi, 0.003L},   {-2 * kPi / 3, 1e-12L}, {1e-20L / 3, 1e-24L},
        {7e17L / 3, 50}, {-5e300L / 7, 1e290L},  {12.5L, 7e-19L},
    };
    // Both separators are tried, so BoxNumber must accept whichever one LimitText wrote.
    for (const char* separator : {".", ","}) {
        for (const auto& row : rows) {
            const std::string text = LimitText(row.value, row.step, separator);
            // Half a step is the bound because rounding to the step's decimals misses by at most
            // half a last unit, and that unit is never above the step.
            EXPECT_LE(std::fabs(BoxNumber(text, separator) - row.value), row.step / 2) << text;
        }
    }
}

// Every two neighbouring columns of the picture get different texts, in either unit.
TEST(WrittenLimitsTest, NeighbouringColumnsAreToldApart) {
    for (const bool timesPi : {false, true}) {
        const long double unit = timesPi ? kPi : 1;
        // Each interval is exactly one column wide, so neighbouring texts differ by only one step,
        // the closest pair the texts must still tell apart.
        const long double low = -2.37L * unit, step = 4.91L * unit / 1901;
        for (int column = 0; column < 1901; ++column) {
            const XInterval interval{low + column * step, low + (column + 1) * step, step};
            const LimitTexts texts = WrittenLimits(interval, timesPi, ".");
            // ASSERT ends the test at the first clash rather than reporting every later column.
            ASSERT_NE(texts.low, texts.high) << column << (timesPi ? " times pi" : "");
        }
    }
}

// Under timesPi both limits and the step are divided by pi. Here the step 4π/1014 becomes 4/1014
// and gives 3 decimals, so -2π and 0.75π read "-2.000" and "0.750". In plain units the step ≈
// 0.0124 gives 2 decimals: "-6,28" and "2,36".
TEST(WrittenLimitsTest, DividedByPiUnderTimesPi) {
    const long double step = 4 * kPi / 1014;
    const XInterval interval{-2 * kPi, 0.75L * kPi, step};
    EXPECT_EQ(WrittenLimits(interval, true, "."), (LimitTexts{"-2.000", "0.750"}));
    EXPECT_EQ(WrittenLimits(interval, false, ","), (LimitTexts{"-6,28", "2,36"}));
}

// The limits get 4 decimals here. Under timesPi they read as a multiple of pi followed by the
// radians. When the interval's step is finer than the picture's column width, the step's own
// decimals are used: 2e-9 needs 9 decimals, so 1 becomes "1,000000000".
TEST(IntervalLineTest, ReadsAsThePointersReadingInTheLastGosTerms) {
    const DrawingScale units{.drawn = true, .lowX = 0, .xIncrement = 1, .sampleCount = 1014};
    EXPECT_EQ(IntervalLine({100, 110, 1}, units), "X from 100.0000 to 110.0000");
    const DrawingScale comma{
        .drawn = true, .lowX = 0, .xIncrement = 1, .sampleCount = 1014, .decimalSeparator = ","};
    EXPECT_EQ(IntervalLine({100, 110, 1}, comma), "X from 100,0000 to 110,0000");

    const DrawingScale timesPi{.drawn = true,
                               .lowX = 0,
                               .xIncrement = 2 * kPi / 1014,
                               .sampleCount = 1014,
                               .timesPi = true};
    EXPECT_EQ(IntervalLine({kPi / 4, kPi / 2, timesPi.xIncrement}, timesPi),
              "X from 0.2500 π = 0.7854 to 0.5000 π = 1.5708");
    // A zoom deeper than the picture's columns shows the finer step's decimals.
    EXPECT_EQ(IntervalLine({1, 1.000002L, 2e-9L}, comma), "X from 1,000000000 to 1,000002000");
}

}  // namespace
}  // namespace kurvex
