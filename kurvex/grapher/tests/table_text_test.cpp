// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "csv_reader.h"
#include "row_names.h"

namespace kurvex {
namespace {

// One CSV case: the rows, the separator they are written under and the exact text expected.
struct Written {
    const char* name;
    TextRows rows;
    char separator;
    std::string csv;
};

// A cell is quoted only when it holds the separator in use, a quote, a line feed or a carriage
// return. A tab and the other separator stay bare, inner quotes are doubled, every row ends with
// CR LF including the last, and no rows give empty text.
const Written kCsvRows[] = {
    {"plain", {{"a", "b"}, {"c", "d"}}, ',', "a,b\r\nc,d\r\n"},
    {"headings keep their blanks",
     {{"    X Value", "    YValue"}, {"1.500000000000000000", " Tanlimit - Curve cut"}},
     ',',
     "    X Value,    YValue\r\n1.500000000000000000, Tanlimit - Curve cut\r\n"},
    {"comma quoted under commas", {{"1,5", "-2,25"}}, ',', "\"1,5\",\"-2,25\"\r\n"},
    {"comma bare under semicolons", {{"1,5", "-2,25"}}, ';', "1,5;-2,25\r\n"},
    {"semicolon quoted under semicolons", {{"a;b", "c"}}, ';', "\"a;b\";c\r\n"},
    {"semicolon bare under commas", {{"a;b", "c"}}, ',', "a;b,c\r\n"},
    {"quotes doubled", {{"say \"hi\"", "\""}}, ',', "\"say \"\"hi\"\"\",\"\"\"\"\r\n"},
    {"line feed quoted", {{"a\nb"}}, ',', "\"a\nb\"\r\n"},
    {"carriage return quoted", {{"a\rb", "c\r\n"}}, ',', "\"a\rb\",\"c\r\n\"\r\n"},
    {"tab bare", {{"a\tb"}}, ',', "a\tb\r\n"},
    {"empty cells", {{"", ""}, {"x", ""}, {"", "y"}}, ',', ",\r\nx,\r\n,y\r\n"},
    {"one cell", {{"0.000000000000000000"}}, ';', "0.000000000000000000\r\n"},
    {"no rows", {}, ',', ""},
};

class CsvOfTest : public ::testing::TestWithParam<Written> {};

TEST_P(CsvOfTest, QuotesAsRfc4180AndEndsEveryRowWithCrLf) {
    EXPECT_EQ(CsvOf(GetParam().rows, GetParam().separator), GetParam().csv);
}

// The round trip shows that the quoting loses nothing, down to empty cells and a cell that itself
// ends in CR LF.
TEST_P(CsvOfTest, ReadsBackAsTheRowsWritten) {
    EXPECT_EQ(ReadCsv(CsvOf(GetParam().rows, GetParam().separator), GetParam().separator),
              GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvOfTest, ::testing::ValuesIn(kCsvRows), NamedBy<&Written::name>());

struct Pasted {
    const char* name;
    TextRows rows;
    std::string tsv;
};

// Unlike CSV, rows are joined by line feeds with nothing after the last row. Quoting is set off by
// a tab, a line break or a quote, never by a comma or semicolon.
const Pasted kTsvRows[] = {
    {"one cell without a line end", {{"1.500000000000000000"}}, "1.500000000000000000"},
    {"X then Y, rows by line feeds",
     {{"-2.000000000000000000", "4.000000000000000000"},
      {"2.000000000000000000", "      MathError"}},
     "-2.000000000000000000\t4.000000000000000000\n2.000000000000000000\t      MathError"},
    {"headings keep their blanks", {{"    X Value", "    YValue"}}, "    X Value\t    YValue"},
    {"comma and semicolon bare", {{"1,5", "a;b"}}, "1,5\ta;b"},
    {"empty cells keep their places", {{"", "y"}, {"x", ""}}, "\ty\nx\t"},
    {"tab quoted", {{"a\tb", "c"}}, "\"a\tb\"\tc"},
    {"line break quoted", {{"a\nb"}, {"c\rd"}}, "\"a\nb\"\n\"c\rd\""},
    {"quotes doubled", {{"say \"hi\""}}, "\"say \"\"hi\"\"\""},
    {"no rows", {}, ""},
};

class TsvOfTest : public ::testing::TestWithParam<Pasted> {};

// An empty cell still takes its place between tabs, so columns stay aligned when pasted.
TEST_P(TsvOfTest, SeparatesCellsByTabsAndRowsByLineFeeds) {
    EXPECT_EQ(TsvOf(GetParam().rows), GetParam().tsv);
}

INSTANTIATE_TEST_SUITE_P(Rows, TsvOfTest, ::testing::ValuesIn(kTsvRows), NamedBy<&Pasted::name>());

struct Separators {
    const char* decimal;
    char csv;
};

class CsvSeparatorForTest : public ::testing::TestWithParam<Separators> {};

// The decimal separator is a string.
TEST_P(CsvSeparatorForTest, SemicolonOnlyWhereTheDecimalSeparatorIsAComma) {
    EXPECT_EQ(CsvSeparatorFor(GetParam().decimal), GetParam().csv);
}

// Only the text "," exactly gives a semicolon: empty, multi-byte and doubled separators all fall
// back to a comma.
INSTANTIATE_TEST_SUITE_P(Locales, CsvSeparatorForTest,
                         ::testing::Values(Separators{".", ','}, Separators{",", ';'},
                                           Separators{"", ','},
                                           Separators{"\xd9\xab", ','},  // Arabic decimal
                                           Separators{",,", ','}),
                         NamedBy<&Separators::decimal>());

// Every cell's text names its place, so a cell taken from the wrong row or column shows.
std::string PlaceText(int row, int column) {
    // PlaceText(4, 1) gives "r4c1".
    return "r" + std::to_string(row) + "c" + std::to_string(column);
}

struct Selection {
    const char* name;
    std::vector<CellPlace> selected;
    TextRows rows;
};

// The result's rows are the rows holding any selected cell and its columns the columns holding
// any, both ascending whatever the selection order. Places in that grid that were not selected
// come out empty. For example, {5,0} and {2,1} give rows 2 and 5 over columns 0 and 1, with "" at
// (2,0) and (5,1).
const Selection kSelections[] = {
    {"one cell", {{4, 1}}, {{"r4c1"}}},
    {"a block, in any order",
     {{3, 1}, {2, 0}, {3, 0}, {2, 1}},
     {{"r2c0", "r2c1"}, {"r3c0", "r3c1"}}},
    {"whole rows apart leave out the rows between",
     {{9, 0}, {9, 1}, {1, 0}, {1, 1}},
     {{"r1c0", "r1c1"}, {"r9c0", "r9c1"}}},
    {"one column", {{7, 1}, {3, 1}, {5, 1}}, {{"r3c1"}, {"r5c1"}, {"r7c1"}}},
    {"scattered cells keep their columns", {{5, 0}, {2, 1}}, {{"", "r2c1"}, {"r5c0", ""}}},
    {"a row and a lone cell", {{6, 0}, {6, 1}, {8, 1}}, {{"r6c0", "r6c1"}, {"", "r8c1"}}},
    {"a cell named twice counts once", {{2, 0}, {2, 0}}, {{"r2c0"}}},
    {"nothing selected", {}, {}},
};

class SelectedRowsTest : public ::testing::TestWithParam<Selection> {};

TEST_P(SelectedRowsTest, TakesTheRowsAndColumnsThatHoldASelectedCell) {
    EXPECT_EQ(SelectedRows(GetParam().selected, PlaceText), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectedRowsTest, ::testing::ValuesIn(kSelections),
                         NamedBy<&Selection::name>());

// The callback records every place it is asked for. Only the two selected places may be read, in
// the order shown, so the blanks at (1,1) and (4,0) must be filled without calling it.
TEST(SelectedRowsTest, ReadsNoCellThatIsNotSelected) {
    std::vector<CellPlace> read;
    const auto text = [&read](int row, int column) {
        read.push_back({row, column});
        return PlaceText(row, column);
    };
    SelectedRows({{1, 0}, {4, 1}}, text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].row, 1);
    EXPECT_EQ(read[0].column, 0);
    EXPECT_EQ(read[1].row, 4);
    EXPECT_EQ(read[1].column, 1);
}

// Rejected in turn: a bare line feed as the line end, a last row without its CR LF, text after a
// closing quote, and a quote never closed.
TEST(ReadCsvTest, RefusesTextThatIsNotRfc4180) {
    for (const char* bad : {"a,b\n", "a,b", "\"a\"b\r\n", "\"a\r\n"})
        EXPECT_THROW(ReadCsv(bad, ','), std::runtime_error) << bad;
}

}  // namespace
}  // namespace kurvex
