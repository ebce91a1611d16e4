// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "pi.h"

namespace kurvex {
namespace {

// A picture 1014 columns wide from X = 0 to 1014: column c lies at X = c.
DrawingScale UnitColumns() {
    // Whole-number X keep the expected intervals exact, so most checks can use EXPECT_EQ.
    return {.drawn = true, .lowX = 0, .xIncrement = 1, .sampleCount = 1014, .halfHeight = 330};
}

// The ends are ordered by min and max, and the column step is the scale's xIncrement unchanged.
TEST(DraggedIntervalTest, TheEndsColumnsEitherWayRound) {
    const DrawingScale scale = UnitColumns();
    const XInterval expected{100, 110, 1};
    EXPECT_EQ(DraggedInterval(scale, 100, 110), expected);
    EXPECT_EQ(DraggedInterval(scale, 110, 100), expected);
}

// With kLeastDragColumns at 3, ends 2 columns apart are refused and 3 apart accepted.
TEST(DraggedIntervalTest, FewerThanThreeColumnsApartIsASlip) {
    const DrawingScale scale = UnitColumns();
    EXPECT_EQ(DraggedInterval(scale, 100, 102), std::nullopt);
    EXPECT_EQ(DraggedInterval(scale, 102, 100), std::nullopt);
    EXPECT_EQ(DraggedInterval(scale, 100, 100), std::nullopt);
    EXPECT_EQ(DraggedInterval(scale, 100, 103), (XInterval{100, 103, 1}));
    // Both ends beyond the same side are held at the same column.
    EXPECT_EQ(DraggedInterval(scale, 2000, 3000), std::nullopt);
}

TEST(DraggedIntervalTest, EndsOffThePictureAreHeldAtItsSides) {
    // -40 is held at column 0 and 5000 at column 1013, the last of 1014, so high is 1013, not
    // 1014.
    EXPECT_EQ(DraggedInterval(UnitColumns(), -40, 5000), (XInterval{0, 1013, 1}));
}

// Each function checks drawn before any arithmetic.
TEST(DraggedIntervalTest, NothingWithoutADrawing) {
    DrawingScale scale = UnitColumns();
    scale.drawn = false;
    EXPECT_EQ(DraggedInterval(scale, 100, 200), std::nullopt);
    EXPECT_EQ(PannedInterval(scale, 50), std::nullopt);
    EXPECT_EQ(ZoomedInterval(scale, 500, 1), std::nullopt);
}

// Column 507 lies at -2π + 507·4π/1014 = 0. Column 760 lies at π(-2 + 3040/1014) = π·1012/1014,
// which is the 2·253/507 of π checked below. The scale's X already include π, and the step is
// passed through as it is.
TEST(DraggedIntervalTest, TimesPiColumnsGiveTheirX) {
    const DrawingScale scale{.drawn = true,
                             .lowX = -2 * kPi,
                             .xIncrement = 4 * kPi / 1014,
                             .sampleCount = 1014,
                             .halfHeight = 330,
                             .timesPi = true};
    const std::optional<XInterval> interval = DraggedInterval(scale, 507, 760);
    ASSERT_TRUE(interval);
    EXPECT_NEAR(static_cast<double>(interval->low), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(interval->high / kPi), 2 * 253.0 / 507, 1e-15);
    EXPECT_EQ(interval->columnStep, scale.xIncrement);
}

// Dragging the picture to the right brings in what lay to its left.
TEST(PannedIntervalTest, ThePictureFollowsThePointer) {
    const DrawingScale scale = UnitColumns();
    EXPECT_EQ(PannedInterval(scale, 10), (XInterval{-10, 1004, 1}));
    EXPECT_EQ(PannedInterval(scale, -10), (XInterval{10, 1024, 1}));
    EXPECT_EQ(PannedInterval(scale, 2), std::nullopt);
    EXPECT_EQ(PannedInterval(scale, -2), std::nullopt);
}

// The limits come through pow on long double, so they are compared within a tolerance rather than
// exactly.
void ExpectInterval(const std::optional<XInterval>& interval, const XInterval& expected) {
    ASSERT_TRUE(interval);
    EXPECT_NEAR(static_cast<double>(interval->low), static_cast<double>(expected.low), 1e-12);
    EXPECT_NEAR(static_cast<double>(interval->high), static_cast<double>(expected.high), 1e-12);
    EXPECT_NEAR(static_cast<double>(interval->columnStep), static_cast<double>(expected.columnStep),
                1e-15);
}

// Zooming in one notch makes the step 1.25^-1 = 0.8. The anchor is ColumnX(507) = 507, so low =
// 507 - 507·0.8 = 101.4 and high = 101.4 + 1014·0.8 = 912.6. Zooming out gives step 1.25, low =
// 507 - 633.75 = -126.75 and high = -126.75 + 1267.5 = 1140.75.
TEST(ZoomedIntervalTest, ANotchScalesByAQuarterAboutThePointer) {
    const DrawingScale scale = UnitColumns();
    // In: 0.8 per column, column 507 stays at X = 507.
    ExpectInterval(ZoomedInterval(scale, 507, 1), {101.4L, 912.6L, 0.8L});
    // Out: 1.25 per column.
    ExpectInterval(ZoomedInterval(scale, 507, -1), {-126.75L, 1140.75L, 1.25L});
    // About the first column the low limit stays; half a notch is half the power.
    ExpectInterval(ZoomedInterval(scale, 0, 2), {0, 648.96L, 0.64L});
    const long double half = 1 / std::sqrt(1.25L);
    ExpectInterval(ZoomedInterval(scale, 0, 0.5L), {0, 1014 * half, half});
}

// The anchor property is checked over edge columns and whole, fractional, negative and large notch
// counts. The new width must be the old one, 0.0071·1014, times 1.25^-notches.
TEST(ZoomedIntervalTest, TheXUnderThePointerStaysUnderIt) {
    DrawingScale scale = UnitColumns();
    scale.lowX = -3.25L, scale.xIncrement = 0.0071L;
    for (const int column : {0, 1, 333, 1013}) {
        for (const long double notches : {-3.0L, -0.4L, 0.5L, 1.0L, 7.0L}) {
            const std::optional<XInterval> zoomed = ZoomedInterval(scale, column, notches);
            ASSERT_TRUE(zoomed);
            const DrawingScale after{.drawn = true,
                                     .lowX = zoomed->low,
                                     .xIncrement = zoomed->columnStep,
                                     .sampleCount = 1014};
            EXPECT_NEAR(static_cast<double>(ColumnX(after, column)),
                        static_cast<double>(ColumnX(scale, column)), 1e-15)
                << column << " " << static_cast<double>(notches);
            EXPECT_NEAR(static_cast<double>(zoomed->high - zoomed->low),
                        static_cast<double>(0.0071L * 1014 * std::pow(1.25L, -notches)), 1e-12);
        }
    }
}

// Too deep a zoom would make neighbouring columns one X; too wide a one would leave the range
// of a limit.
TEST(ZoomedIntervalTest, StopsWhereColumnsOrLimitsWouldFail) {
    // 200 notches make the step about 4e-20 against limits near 500, under the 1e-17 relative
    // minimum. -50000 notches make the width about 1e4845, past the 1e4000 cap. -1e9 overflows pow
    // to infinity, which is not finite.
    DrawingScale scale = UnitColumns();
    scale.lowX = 1;
    EXPECT_TRUE(ZoomedInterval(scale, 500, 100));
    EXPECT_EQ(ZoomedInterval(scale, 500, 200), std::nullopt);
    EXPECT_TRUE(ZoomedInterval(scale, 500, -30000));
    EXPECT_EQ(ZoomedInterval(scale, 500, -50000), std::nullopt);
    EXPECT_EQ(ZoomedInterval(scale, 500, -1e9L), std::nullopt);
}

}  // namespace
}  // namespace kurvex

namespace kurvex {
namespace {

// The keyboard's pan: a tenth of the interval either way, whatever the columns.
TEST(PannedByShareTest, MovesTheWholeIntervalByItsShare) {
    // A share of 0.1 shifts by 1014·1·0.1 = 101.4, giving 101.4 to 1115.4 with the step unchanged.
    // The huge scale shifts high to about 1.1e4000, beyond the largest limit allowed.
    const DrawingScale scale = UnitColumns();
    EXPECT_EQ(PannedByShare(scale, 0.1L), (XInterval{101.4L, 1115.4L, 1}));
    EXPECT_EQ(PannedByShare(scale, -0.1L), (XInterval{-101.4L, 912.6L, 1}));
    DrawingScale blank = scale;
    blank.drawn = false;
    EXPECT_EQ(PannedByShare(blank, 0.1L), std::nullopt);
    DrawingScale huge = scale;
    huge.xIncrement = 1e3997L;
    EXPECT_EQ(PannedByShare(huge, 0.1L), std::nullopt);
}

}  // namespace
}  // namespace kurvex
