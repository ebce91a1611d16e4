// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_number.h"

#include <gtest/gtest.h>

#include <optional>

#include "row_name.h"

namespace quorvel {
namespace {

// A locale with its own signs: the minus is U+2212, the plus U+FF0B.
const NumberFormat kOwnSigns{",", "\xe2\x88\x92", "\xef\xbc\x8b"};

struct Reading {
    const char* text;
    std::optional<double> value;
};

class OwnSignsTest : public ::testing::TestWithParam<Reading> {};

// For each reading, parsing its text with kOwnSigns must give exactly the expected optional value:
// the same number, or no value at all where the text is refused.
TEST_P(OwnSignsTest, ReadsTheLocalesSignsBesideTheAsciiOnes) {
    EXPECT_EQ(ParseAnswer(GetParam().text, kOwnSigns), GetParam().value);
}

// The locale's minus and the ASCII minus both give -6, and the locale's plus with the comma mark
// gives 6.5; a leading comma reads as 0.25. A sign alone, two minus signs, or only the first two
// bytes of the three-byte minus followed by 6 are all refused.
INSTANTIATE_TEST_SUITE_P(Signs, OwnSignsTest,
                         ::testing::Values(Reading{"\xe2\x88\x92"
                                                   "6",
                                                   -6.0},
                                           Reading{"-6", -6.0},
                                           Reading{"\xef\xbc\x8b"
                                                   "6,5",
                                                   6.5},
                                           Reading{"+6", 6.0}, Reading{",25", 0.25},
                                           Reading{"\xe2\x88\x92", std::nullopt},
                                           Reading{"\xe2\x88\x92\xe2\x88\x92"
                                                   "6",
                                                   std::nullopt},
                                           // half a multi-byte minus is no sign
                                           Reading{"\xe2\x88"
                                                   "6",
                                                   std::nullopt}),
                         NamedBy<&Reading::text>());

// With an empty decimal mark, the full stop is just an unknown character. So "12" reads as 12 but
// "12.5" is refused.
TEST(ParseAnswerTest, AFormatWithoutADecimalMarkReadsWholeNumbersOnly) {
    const NumberFormat noMark{"", "-", "+"};
    EXPECT_EQ(ParseAnswer("12", noMark), 12.0);
    EXPECT_EQ(ParseAnswer("12.5", noMark), std::nullopt);
}

// The std::string is built with an explicit length of 3, so it holds a zero byte between the 6 and
// the 5. The whole three bytes are read, and the text is refused rather than read as 6.
TEST(ParseAnswerTest, ReadsTheWholeTextAndNothingBeyondIt) {
    // A text with a zero inside it is not cut short at the zero.
    const std::string withZero(
        "6\0"
        "5",
        3);
    EXPECT_EQ(ParseAnswer(withZero, NumberFormat{}), std::nullopt);
    // The view covers only the first character of "65", so the parser must stop at the view's end
    // and give 6, not 65.
    EXPECT_EQ(ParseAnswer(std::string_view("65", 1), NumberFormat{}), 6.0);
}

}  // namespace
}  // namespace quorvel
