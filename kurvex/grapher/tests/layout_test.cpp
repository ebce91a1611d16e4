// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <gtest/gtest.h>

namespace kurvex {
namespace {

// 1024 × 0.99 = 1013.76, which rounds to 1014. The units choice is 70 wide and ends at the right
// edge, since 944 + 70 = 1014. Each table column is half the window width.
TEST(FormCreateLayout, At1024By768) {
    const Layout l = FormCreateLayout(1024, 768, MeasuredWidths{});
    EXPECT_EQ(l.windowWidth, 1014);
    EXPECT_EQ(l.windowHeight, 768);
    EXPECT_EQ(l.image, (Rect{0, 0, 1014, 660}));
    EXPECT_EQ(l.goButton.left, 509);
    EXPECT_EQ(l.piRadioGroup.left, 944);
    EXPECT_EQ(l.piRadioGroup.width, 70);
    EXPECT_EQ(l.groupBox, (Rect{0, 0, 1014, 78}));
    EXPECT_EQ(l.pageControl, (Rect{0, 78, 1014, 660}));
    EXPECT_EQ(l.tableColumnWidth, 507);
}

TEST(FormCreateLayout, WindowWidthIsNinetyNinePercentRoundedHalvesToEven) {
    struct Row {
        int screen, window;
    };
    // 1050 × 0.99 is exactly 1039.5 and 850 × 0.99 exactly 841.5: the halves go to the even
    // neighbours 1040 and 842, and 1650 × 0.99 = 1633.5 to 1634; 940.5 and 1138.5 go down.
    for (const Row& row :
         {Row{1024, 1014}, Row{1050, 1040}, Row{1920, 1901}, Row{800, 792}, Row{850, 842},
          Row{848, 840}, Row{2560, 2534}, Row{1650, 1634}, Row{950, 940}, Row{1150, 1138}}) {
        EXPECT_EQ(FormCreateLayout(row.screen, 600, MeasuredWidths{}).windowWidth, row.window)
            << row.screen;
    }
}

// S × 99 / 100 in integers, the quotient rounded halves to even: what 0.99 in extended
// precision must give for every screen width, where a double 0.99 falls short at the halves.
TEST(FormCreateLayout, WindowWidthMatchesExactIntegerArithmeticUpToTenThousand) {
    // screen × 99 reaches at most 990000, which fits in an int.
    for (int screen = 0; screen <= 10000; ++screen) {
        const int hundredths = screen * 99;
        int expected = hundredths / 100;
        const int remainder = hundredths % 100;
        // Rounds halves to even. For 1050, 103950 gives 1039 with remainder 50; 1039 is odd, so
        // the result is 1040. For 950, 94050 gives 940 with remainder 50 and stays 940.
        if (remainder > 50 || (remainder == 50 && expected % 2 == 1)) ++expected;
        ASSERT_EQ(FormCreateLayout(screen, 600, MeasuredWidths{}).windowWidth, expected) << screen;
    }
}

// Label widths are set as measured text widths. The same chain of controls must hold at each
// screen width.
TEST(FormCreateLayout, ControlsFollowOneAnotherAcrossTheBand) {
    MeasuredWidths widths;
    widths.equationLabel = 66;
    widths.lowLimLabel = 48;
    widths.maxXLabel = 38;
    for (int screen : {848, 1024, 1280, 1920}) {
        const Layout l = FormCreateLayout(screen, 700, widths);
        const int w = l.windowWidth;
        EXPECT_EQ(l.equationEdit.left, l.equationLabel.right() + 2);
        EXPECT_EQ(l.equationEdit.right(), w / 2);
        for (const Rect& button : {l.goButton, l.clearButton, l.exitButton}) {
            EXPECT_EQ(button.width, 37) << "the buttons stay 37 wide";
            EXPECT_EQ(button.height, 26);
        }
        EXPECT_EQ(l.clearButton.left, l.goButton.right() + 2);
        EXPECT_EQ(l.exitButton.left, l.clearButton.right() + 2);
        EXPECT_EQ(l.lowLimLabel.left, l.exitButton.right() + 2);
        EXPECT_EQ(l.lowLimEdit.left, l.lowLimLabel.right() + 2);
        EXPECT_EQ(l.lowLimEdit.right(), l.highLimLabel.left);
        // The high limit label starts halfway across the space after the exit button, less 80.
        EXPECT_EQ(l.highLimLabel.left, l.lowLimLabel.left + (w - 80 - l.exitButton.right()) / 2);
        EXPECT_EQ(l.highLimEdit.right(), l.piRadioGroup.left - 2);
        EXPECT_EQ(l.specXEdit.left, l.equationEdit.left);
        EXPECT_EQ(l.specXEdit.width, l.lowLimEdit.width);
        // The three output boxes share one width, worked out from what is left after the specific
        // Y label.
        EXPECT_EQ(l.specYEdit.width,
                  (w - 72 - l.specYLabel.right() - 2 * widths.maxXLabel) / 3 - 4);
        EXPECT_EQ(l.maxXEdit.width, l.specYEdit.width);
        EXPECT_EQ(l.maxYEdit.width, l.specYEdit.width);
        EXPECT_EQ(l.maxYEdit.left, l.maxYLabel.right() + 2);
        EXPECT_LE(l.maxYEdit.right(), w - 70) << "the outputs end before the units choice";
    }
}

}  // namespace
}  // namespace kurvex
