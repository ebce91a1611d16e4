// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace lottavo {
namespace {

struct FieldCase {
    const char* name;
    std::string text;
    std::string field;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

// csvField leaves a text as it is unless it holds a comma, a double quote, a line feed or a
// carriage return. Then it wraps the text in double quotes and doubles each quote inside. Leading
// and trailing spaces and the empty text pass through unquoted.
TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsQuotes) {
    EXPECT_EQ(csvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"Number", "4217266182", "4217266182"},
                                           FieldCase{"Empty", "", ""},
                                           FieldCase{"Comma", "a,b", "\"a,b\""},
                                           FieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                                           FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                                           FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                                           FieldCase{"Spaces", " a ", " a "}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list holds consecutive values, first, first + 1, and so on, over every slot. Its cumulated
// text imitates the text form: "#00" followed by the number gives three digits only for numbers 1
// to 9, which covers the lists used here.
MadeListC listOf(int32_t number, uint32_t first) {
    MadeListC list;
    list.number = number;
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        list.values[i] = first + static_cast<uint32_t>(i);
    }
    list.cumulated = "\n\nList #00" + std::to_string(number) + ":\n...\n";
    return list;
}

// The output is built the way a run writes it: opening, each list, closing. Only list 1 gets the
// first-list flag, so a format can leave out the separator before it. The closing is told whether
// any list went out. List 1 starts at 4294967280, so its sixteen values end exactly at the largest
// uint32. List 2 starts at 0.
std::string wholeOutput(ListFormatE format, int lists) {
    std::string out = listsOpening(format);
    for (int n = 1; n <= lists; ++n) {
        out += listBytes(format, listOf(n, n == 1 ? 4294967280u : 0), n == 1);
    }
    return out + listsClosing(format, lists > 0);
}

TEST(ListFormats, TextIsTheCumulativeTextAsMade) {
    // Text has neither opening nor closing, so zero lists give an empty output.
    EXPECT_EQ(wholeOutput(ListFormatE::Text, 2), "\n\nList #001:\n...\n\n\nList #002:\n...\n");
    EXPECT_EQ(wholeOutput(ListFormatE::Text, 0), "");
}

TEST(ListFormats, CsvHasARowForEachNumberWithItsListIndexDecimalAndHexadecimal) {
    const std::string csv = wholeOutput(ListFormatE::Csv, 2);
    EXPECT_TRUE(
        csv.starts_with("list,index,decimal,hexadecimal\r\n"
                        "1,0,4294967280,FFFFFFF0\r\n"
                        "1,1,4294967281,FFFFFFF1\r\n"));
    // This is the seam between the lists: list 1 ends at 4294967295, FFFFFFFF, and list 2 begins
    // at 0. The hexadecimal is uppercase and padded to eight digits.
    EXPECT_NE(csv.find("\r\n1,15,4294967295,FFFFFFFF\r\n2,0,0,00000000\r\n"), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\n2,15,15,0000000F\r\n"));
    std::size_t rows = 0;
    // Every row, the header included, ends in CRLF, so counting the terminators counts rows: 1 + 2
    // * 16 = 33.
    for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) ++rows;
    EXPECT_EQ(rows, 1u + 2 * 16);
    // The header is written even when there are no lists.
    EXPECT_EQ(wholeOutput(ListFormatE::Csv, 0), "list,index,decimal,hexadecimal\r\n");
}

TEST(ListFormats, JsonIsAnArrayOfListsWithTheirNumbersAsNumbers) {
    EXPECT_EQ(wholeOutput(ListFormatE::Json, 2),
              "[\n"
              "{\"list\": 1, \"values\": [4294967280, 4294967281, 4294967282, 4294967283, "
              "4294967284, 4294967285, 4294967286, 4294967287, 4294967288, 4294967289, "
              "4294967290, 4294967291, 4294967292, 4294967293, 4294967294, 4294967295]},\n"
              "{\"list\": 2, \"values\": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
              "15]}\n"
              "]\n");
    // With no lists, JSON closes to an empty array on one line.
    EXPECT_EQ(wholeOutput(ListFormatE::Json, 0), "[]\n");
}

}  // namespace
}  // namespace lottavo
