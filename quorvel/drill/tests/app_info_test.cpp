// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_info.h"

#include <gtest/gtest.h>

#include <string>

#include "twips.h"

namespace quorvel {
namespace {

TEST(AppInfoTest, VersionTextJoinsTheThreeNumbers) {
    EXPECT_EQ(VersionText(), "Version 1.50.0");
}

// The description must keep two blanks after each full stop and in "learn  their". It must never
// have three blanks in a row, and it must end on the sentence shown.
TEST(AppInfoTest, DescriptionKeepsItsDoubleBlanks) {
    const std::string description = kDescription;
    EXPECT_NE(description.find("learn  their"), std::string::npos);
    EXPECT_NE(description.find("memorization.  This program will time them.  The program"),
              std::string::npos);
    EXPECT_NE(description.find("table.  The faster"), std::string::npos);
    EXPECT_EQ(description.find("   "), std::string::npos);
    EXPECT_TRUE(description.ends_with("the better they know it."));
}

// A length in twips, a screen resolution in dots per inch, and the whole number of pixels expected
// for them.
struct Length {
    int twips;
    double dotsPerInch;
    int pixels;
};

class TwipsTest : public ::testing::TestWithParam<Length> {};

TEST_P(TwipsTest, ConvertsAtTheScreensResolutionToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dotsPerInch), GetParam().pixels);
}

// 1440 twips make one inch, so at 96 dpi 4575 twips are 4575*96/1440 = 305 pixels. 7 twips are
// about 0.47 pixels and round down to 0, while 8 twips are about 0.53 and round up to 1.
INSTANTIATE_TEST_SUITE_P(Lengths, TwipsTest,
                         ::testing::Values(Length{1440, 96, 96}, Length{4575, 96, 305},
                                           Length{1359, 96, 91}, Length{1352, 96, 90},
                                           Length{237, 96, 16}, Length{7, 96, 0}, Length{8, 96, 1},
                                           Length{1440, 120, 120}, Length{5070, 144, 507},
                                           Length{0, 96, 0}));

}  // namespace
}  // namespace quorvel
