// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_number.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvex {
namespace {

// ReadingDecimals gives four decimals for any step whose first significant digit lies at the
// fourth decimal or above, and one more decimal for each further place. The sign is ignored, so
// 0.00003 and -0.00003 both give 5. The count stops at 18: a zero step, 1e-30 and 2e-18 all give
// 18, while 5e-11 still gets its own 11.
TEST(ReadingDecimalsTest, FourUnlessOneStepNeedsMore) {
    const struct {
        long double step;
        int decimals;
    } rows[] = {
        {1000, 4},  {1, 4},  {0.004L, 4},  {0.0002L, 4}, {0.00003L, 5}, {-0.00003L, 5},
        {2e-6L, 6}, {0, 18}, {1e-30L, 18}, {2e-18L, 18}, {5e-11L, 11},
    };
    // The step is cast to double so that a failing row names its step in the message.
    for (const auto& row : rows)
        EXPECT_EQ(ReadingDecimals(row.step), row.decimals) << static_cast<double>(row.step);
}

// The rows check rounding at the last decimal kept. An exact half goes to the even neighbour:
// 0.125 gives "0.12", 0.375 gives "0.38", 2.5 gives "2" and 3.5 gives "4". A value that rounds to
// zero is written without a sign. A carry may add a leading digit, so 9.99996 becomes "10.0000".
TEST(FixedTextTest, RoundsAtTheLastDecimalHalvesToEven) {
    const struct {
        long double value;
        int decimals;
        std::string text;
    } rows[] = {
        {3.926990816987241548L, 4, "3.9270"},
        {0.5L, 4, "0.5000"},
        {-1.5L, 4, "-1.5000"},
        {0, 4, "0.0000"},
        {-0.0L, 2, "0.00"},
        {-0.00004L, 4, "0.0000"},  // rounds to 0, which has no sign
        {0.00006L, 4, "0.0001"},   // the first digit lies just below the last decimal
        {-0.00006L, 4, "-0.0001"},
        {0.000001L, 4, "0.0000"},  // far below it
        {9.99996L, 4, "10.0000"},  // rounding up makes a new leading digit
        {-99.99999L, 3, "-100.000"},
        {0.125L, 2, "0.12"},  // exact halves go to the even neighbour
        {0.375L, 2, "0.38"},
        {2.5L, 0, "2"},
        {3.5L, 0, "4"},
        {0.000012345L, 6, "0.000012"},
        {1.0L / 3, 18, "0.333333333333333333"},
        {123456789012345.25L, 1, "123456789012345.2"},
        {-7, 4, "-7.0000"},
    };
    // Every row uses a point here; the next test checks that the separator argument is written in
    // its place.
    for (const auto& row : rows)
        EXPECT_EQ(FixedText(row.value, row.decimals, "."), row.text)
            << static_cast<double>(row.value) << " to " << row.decimals;
}

// The separator stands in for the point in negative values as well as positive ones.
TEST(FixedTextTest, WritesTheGivenSeparator) {
    EXPECT_EQ(FixedText(1.5L, 2, ","), "1,50");
    EXPECT_EQ(FixedText(-0.25L, 4, ","), "-0,2500");
}

// ReadingNumber picks its decimals as ReadingDecimals does for the step: step 0.01 keeps four
// ("3.1416") and step 2e-6 keeps six ("3.141593"). A magnitude below 1e15 stays fixed-point, so
// 999999999999999.5 keeps four decimals. From 1e15 up the text is scientific with an "E" exponent
// and the given separator, so -2.5e20 becomes "-2,5E20".
TEST(ReadingNumberTest, FixedBelowTenToTheFifteenScientificFrom) {
    const struct {
        long double value, step;
        std::string separator, text;
    } rows[] = {
        {3.14159265L, 0.01L, ".", "3.1416"},
        {3.14159265L, 2e-6L, ".", "3.141593"},
        {-3.14159265L, 2e-6L, ",", "-3,141593"},
        {999999999999999.5L, 1, ".", "999999999999999.5000"},
        {1e15L, 1, ".", "1E15"},
        {-2.5e20L, 1e18L, ",", "-2,5E20"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ReadingNumber(row.value, row.step, row.separator), row.text) << row.text;
}

}  // namespace
}  // namespace kurvex
