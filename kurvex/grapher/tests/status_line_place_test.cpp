// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line_place.h"

#include <gtest/gtest.h>

namespace kurvex {
namespace {

// Strict comparisons on both axes, so two rectangles that only share an edge do not count as
// overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// In the strip below the pages, 4 pixels down, as wide as the window less the band's margins.
TEST(StatusLinePlaceTest, BelowThePagesInsideTheWindow) {
    // Each row is a screen size and the exact place expected there. For example, at 800 by 600 the
    // line runs from 574 down to 594, clear of the window's bottom.
    const struct {
        int screenWidth, screenHeight;
        Rect place;
    } rows[] = {
        {800, 600, {8, 574, 776, 20}},
        {1024, 768, {8, 742, 998, 20}},
        {1920, 1080, {8, 1054, 1885, 20}},
    };
    for (const auto& row : rows) {
        // Built from default-constructed widths, so the expected places depend on the screen size
        // alone.
        const Layout l = FormCreateLayout(row.screenWidth, row.screenHeight, MeasuredWidths{});
        const Rect place = StatusLinePlace(l);
        // The screen width in the message tells which row failed.
        EXPECT_EQ(place, row.place) << row.screenWidth;
        // Besides the exact values, the rules themselves are checked: the line starts below the
        // pages and stays inside the window.
        EXPECT_GE(place.top, l.pageControl.top + l.pageControl.height);
        EXPECT_LE(place.top + place.height, l.windowHeight);
        EXPECT_LE(place.right(), l.windowWidth);
    }
}

// Any control added to the layout must be added to this list, or an overlap with it goes
// unchecked.
TEST(StatusLinePlaceTest, ClearOfEveryPlacedControl) {
    const Layout l = FormCreateLayout(1024, 768, MeasuredWidths{});
    const Rect place = StatusLinePlace(l);
    for (const Rect& control :
         {l.groupBox,     l.equationLabel, l.equationEdit, l.goButton,     l.clearButton,
          l.exitButton,   l.lowLimLabel,   l.lowLimEdit,   l.highLimLabel, l.highLimEdit,
          l.piRadioGroup, l.specXLabel,    l.specXEdit,    l.specYLabel,   l.specYEdit,
          l.maxXLabel,    l.maxXEdit,      l.maxYLabel,    l.maxYEdit,     l.pageControl})
        EXPECT_FALSE(Overlap(place, control))
            << control.left << " " << control.top << " " << control.width << " " << control.height;
}

}  // namespace
}  // namespace kurvex
