// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "row_name.h"
#include "run_history.h"
#include "run_printing.h"

namespace quorvel {
namespace {

// Writes three runs under the header and reads the text back as the same runs. The second run has
// no missed products, so its line ends in an empty last field. The third run's time has second 60
// and its length is 3599 seconds, and the read must take both as they are.
TEST(RunRecordLine, ReadsBackAsTheRunItWasMadeFrom) {
    const std::vector<FinishedRun> runs{
        {"2026-12-12T17:20:05", 12, 192, 3, {{7, 8}, {6, 9}, {12, 12}}},
        {"2027-01-01T00:00:00", 5, 0, 0},
        {"1999-12-31T23:59:60", 5, 3599, 20, {{5, 1}}}};
    // Starting from the header is what makes the read report headed; without it every line would
    // count as damaged, as the "no header" row below shows.
    std::string text(kRunRecordHeader);
    for (const FinishedRun& run : runs) text += RunRecordLine(run);
    EXPECT_EQ(kRunRecordHeader, "when,band,seconds,missed,missed_products\n");
    EXPECT_EQ(RunRecordLine(runs[0]), "2026-12-12T17:20:05,12,192,3,7x8 6x9 12x12\n");
    EXPECT_EQ(RunRecordLine(runs[1]), "2027-01-01T00:00:00,5,0,0,\n");
    const ReadRecord read = ReadRunRecord(text);
    EXPECT_EQ(read.runs, runs);
    EXPECT_EQ(read.damagedLines, 0);
    EXPECT_TRUE(read.headed);
}

// One header as read, the line end to append, and the line RunRecordLine is expected to make for
// the fixed run of the test below.
struct HeaderLineCase {
    std::string name;
    std::vector<std::string> columns;
    std::string lineEnd;
    std::string line;
};

class RunRecordLineUnderAHeader : public ::testing::TestWithParam<HeaderLineCase> {};

// The same run is written under each header: a known column gets its value, and a column it does
// not know gets an empty field. A field with no column is dropped, and a name given twice is
// filled at its first place only, so "band,when,band,..." gives "12,...,,".
TEST_P(RunRecordLineUnderAHeader, PutsEachValueUnderItsColumnAndLeavesTheOthersEmpty) {
    const HeaderLineCase& row = GetParam();
    EXPECT_EQ(RunRecordLine({"2026-12-12T17:20:05", 12, 192, 3, {{7, 8}, {6, 9}, {4, 7}}},
                            row.columns, row.lineEnd),
              row.line);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, RunRecordLineUnderAHeader,
    ::testing::Values(HeaderLineCase{"own order",
                                     {"when", "band", "seconds", "missed", "missed_products"},
                                     "\n",
                                     "2026-12-12T17:20:05,12,192,3,7x8 6x9 4x7\n"},
                      HeaderLineCase{"an older header without the products",
                                     {"when", "band", "seconds", "missed"},
                                     "\n",
                                     "2026-12-12T17:20:05,12,192,3\n"},
                      HeaderLineCase{"the products moved first",
                                     {"missed_products", "when", "band", "seconds", "missed", "x"},
                                     "\r\n",
                                     "7x8 6x9 4x7,2026-12-12T17:20:05,12,192,3,\r\n"},
                      HeaderLineCase{"moved, with columns of a later version",
                                     {"seconds", "when", "device", "missed", "band", "stars"},
                                     "\n",
                                     "192,2026-12-12T17:20:05,,3,12,\n"},
                      HeaderLineCase{"CRLF",
                                     {"missed", "when", "band", "seconds", "note"},
                                     "\r\n",
                                     "3,2026-12-12T17:20:05,12,192,\r\n"},
                      HeaderLineCase{"a name given twice takes the value once",
                                     {"band", "when", "band", "seconds", "missed"},
                                     "\n",
                                     "12,2026-12-12T17:20:05,,192,3\n"}),
    NamedBy<&HeaderLineCase::name>());

// Header fields may be quoted, with doubled quotes inside standing for one, so the second column
// reads as a, "b". The line end is the header's own, CRLF here, even though the run line after it
// ends in LF alone.
TEST(ReadRunRecord, TellsTheHeadersColumnsAndHowItsLineEnds) {
    const ReadRecord crlf = ReadRunRecord(
        "\"missed\",\"a, \"\"b\"\"\",when,band,seconds\r\n3,x,2026-12-12T17:20:05,12,192\n");
    EXPECT_EQ(crlf.columns,
              (std::vector<std::string>{"missed", "a, \"b\"", "when", "band", "seconds"}));
    EXPECT_EQ(crlf.lineEnd, "\r\n");
    EXPECT_EQ(crlf.runs, (std::vector<FinishedRun>{{"2026-12-12T17:20:05", 12, 192, 3}}));

    // headerEnd is the offset just past the header's last name, before its line end: 8 for the
    // quoted "missed", 1 comma, 10 for the second quoted name, then 5, 5 and 8 for ",when",
    // ",band" and ",seconds", 37 in all.
    EXPECT_EQ(crlf.headerEnd, 37u);

    const ReadRecord plain = ReadRunRecord("\n  \n" + std::string(kRunRecordHeader));
    EXPECT_EQ(plain.columns,
              (std::vector<std::string>{"when", "band", "seconds", "missed", "missed_products"}));
    EXPECT_EQ(plain.lineEnd, "\n");
    // Blank and space-only lines before the header are skipped but still counted: 4 characters of
    // them, then the header without its newline.
    EXPECT_EQ(plain.headerEnd, 4 + kRunRecordHeader.size() - 1);
}

struct RecordCase {
    std::string name;
    std::string text;
    std::vector<FinishedRun> runs;
    int damagedLines;
    bool headed;
};

class ReadRunRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ReadRunRecordTest, KeepsEveryRunItCanReadAndCountsTheRest) {
    const RecordCase& row = GetParam();
    const ReadRecord read = ReadRunRecord(row.text);
    EXPECT_EQ(read.runs, row.runs);
    EXPECT_EQ(read.damagedLines, row.damagedLines);
    EXPECT_EQ(read.headed, row.headed);
}

// Recording a run checks the record as ReadRunRecord does but makes only the band's last runs;
// what it finds, and the record it writes anew, are those of the whole read, for any band.
TEST_P(ReadRunRecordTest, TheBandsSummaryAndTheRecordWrittenAnewAreThoseOfTheWholeRead) {
    const RecordCase& row = GetParam();
    const ReadRecord whole = ReadRunRecord(row.text);
    // Band 10 appears in only one row, and count 0 asks for no last runs. Each pair checks
    // SummariseRunRecord against RunsOfBand, BestSeconds and LastRuns applied to the whole read.
    for (const int band : {5, 10, 12}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
            SCOPED_TRACE("band " + std::to_string(band) + ", count " + std::to_string(count));
            const BandSummary summary = SummariseRunRecord(row.text, band, count);
            EXPECT_EQ(summary.damagedLines, whole.damagedLines);
            EXPECT_EQ(summary.headed, whole.headed);
            EXPECT_EQ(summary.columns, whole.columns);
            EXPECT_EQ(summary.lineEnd, whole.lineEnd);
            EXPECT_EQ(summary.headerEnd, whole.headerEnd);
            const std::vector<FinishedRun> ofBand = RunsOfBand(whole.runs, band);
            EXPECT_EQ(summary.bestSeconds, BestSeconds(ofBand));
            EXPECT_EQ(summary.lastOfBand, LastRuns(ofBand, count));
        }
    }
    // The record written anew is this version's header followed by every run that read, in order,
    // so damaged lines, blank lines and a later version's columns all drop out.
    std::string anew(kRunRecordHeader);
    for (const FinishedRun& run : whole.runs) anew += RunRecordLine(run);
    EXPECT_EQ(ReadableRunRecord(row.text), anew);
}

// Runs of both bands in turns, more than a band's last ten, with line ends of both kinds, quoted
// fields and a few damaged lines, under a header of a later version.
struct ManyRuns {
    // A later version's header: the known columns in another order and an unknown note column
    // last.
    std::string text = "seconds,missed,band,missed_products,when,note\r\n";
    std::vector<FinishedRun> runs;

    ManyRuns() {
        // Forty runs: i % 3 == 0 gives band 12, fourteen of them, and the rest band 5, twenty-six,
        // so each band has more than ten.
        for (int i = 0; i < 40; ++i) {
            char when[20];
            // Days run from 01 to 28 and repeat; the 19 characters and the terminator fill the
            // buffer exactly.
            std::snprintf(when, sizeof when, "2026-11-%02dT08:00:00", i % 28 + 1);
            // Seconds are 300 minus (i * 7) % 50, from 251 to 300. Band 12 runs miss nothing and
            // carry no products; the others miss 1 or 2 and carry 4x5 and 5x1.
            const FinishedRun run{
                when, i % 3 == 0 ? 12 : 5, 300 - i * 7 % 50, i % 3,
                i % 3 == 0 ? std::vector<Question>{} : std::vector<Question>{{4, 5}, {5, 1}}};
            char line[96];
            // Fields follow the header's order, and the products are written "05x1", so a leading
            // zero must read as 5. Every fourth line adds a quoted note holding a comma and
            // doubled quotes. Even lines end in CRLF, odd ones in LF.
            std::snprintf(line, sizeof line, "%d,%d,%d,%s,%s,%s%s", run.seconds, run.missed,
                          run.band, i % 3 == 0 ? "" : "\"4x5 05x1\"", when,
                          i % 4 == 0 ? "\"a, \"\"b\"\"\"" : "", i % 2 == 0 ? "\r\n" : "\n");
            text += line;
            runs.push_back(run);
            // For i of 5, 16, 27 and 38 a three-field line follows, four damaged lines in all, the
            // count the record case expects.
            if (i % 11 == 5) text += "2026-11-01T08:00:00,5,100\n";
        }
    }
};

// The headerless rows read no runs at all, and each non-blank line counts as damaged. A header
// lacking missed, as "when,band,seconds", is no header, so it and kLineA make 2.
const FinishedRun kA{"2026-12-10T09:00:00", 5, 100, 1};
const FinishedRun kB{"2026-12-11T09:30:00", 12, 250, 0};
// An older version's record: no products.
const std::string kHeader = "when,band,seconds,missed\n";
// Written under the new header in one row, this four-field line still reads, with no products,
// while a three-field line under the old header is damaged.
const std::string kLineA = "2026-12-10T09:00:00,5,100,1\n";
// Twenty-nine characters with its newline; the "no end of line after the last" row keeps the first
// 28, which drops only the newline.
const std::string kLineB = "2026-12-11T09:30:00,12,250,0\n";
// This version's, with the products.
const std::string kNewHeader(kRunRecordHeader);
const FinishedRun kC{"2026-12-12T10:00:00", 12, 90, 2, {{7, 8}, {6, 9}}};
// Products are factor pairs joined by a lowercase x and parted by single spaces. An X, a star, a
// semicolon, a doubled or trailing space, a missing or third factor and -0 each spoil the line.
// Under band 5 a factor must run from 1 to 5, so 6x5 and 0x5 are refused while 5x5 is kept.
const std::string kLineC = "2026-12-12T10:00:00,12,90,2,7x8 6x9\n";

// Numbers must be plain digits that fit, so a plus sign, point, exponent, leading space, word,
// minus or "-3" spoils the line, while "-0" reads as zero. Band 0 is refused but 10 is kept. A
// month past 12, hour 24 and a space for T are refused. A quote may only open and close a whole
// field, and a stray one spoils its own line but not the next.
INSTANTIATE_TEST_SUITE_P(
    Records, ReadRunRecordTest,
    ::testing::Values(
        RecordCase{"empty", "", {}, 0, false},
        RecordCase{"blank lines only", "\n\n  \n", {}, 0, false},
        RecordCase{"header only", kHeader, {}, 0, true},
        RecordCase{"two runs", kHeader + kLineA + kLineB, {kA, kB}, 0, true},
        RecordCase{"no end of line after the last",
                   kHeader + kLineA + kLineB.substr(0, 28),
                   {kA, kB},
                   0,
                   true},
        RecordCase{"CRLF line ends",
                   "when,band,seconds,missed\r\n2026-12-10T09:00:00,5,100,1\r\n",
                   {kA},
                   0,
                   true},
        RecordCase{"blank lines between runs",
                   kHeader + "\n" + kLineA + "\n\n" + kLineB,
                   {kA, kB},
                   0,
                   true},
        RecordCase{"a later version's extra columns",
                   "when,band,seconds,missed,hints,note\n2026-12-10T09:00:00,5,100,1,2,\"a, b\"\n",
                   {kA},
                   0,
                   true},
        RecordCase{"columns moved",
                   "missed,seconds,when,band\n1,100,2026-12-10T09:00:00,5\n",
                   {kA},
                   0,
                   true},
        RecordCase{
            "quoted fields", kHeader + "\"2026-12-10T09:00:00\",\"5\",100,\"1\"\n", {kA}, 0, true},
        RecordCase{"a band this version does not know is kept",
                   kHeader + "2026-12-10T09:00:00,10,100,1\n",
                   {{"2026-12-10T09:00:00", 10, 100, 1}},
                   0,
                   true},
        RecordCase{
            "a line cut short", kHeader + kLineA + "2026-12-11T09:3\n" + kLineB, {kA, kB}, 1, true},
        RecordCase{
            "too few fields", kHeader + "2026-12-10T09:00:00,5,100\n" + kLineB, {kB}, 1, true},
        RecordCase{"numbers that are not",
                   kHeader + "2026-12-10T09:00:00,5,1e2,1\n" + "2026-12-10T09:00:00,five,100,1\n" +
                       "2026-12-10T09:00:00,5,-3,1\n" + "2026-12-10T09:00:00,0,100,1\n" +
                       "2026-12-10T09:00:00,5,100, 1\n" + kLineB,
                   {kB},
                   5,
                   true},
        RecordCase{"dates that are not",
                   kHeader + "2026-13-10T09:00:00,5,100,1\n2026-12-10 09:00:00,5,100,1\n" +
                       "2026-12-10T24:00:00,5,100,1\n2026-12-1xT09:00:00,5,100,1\n" + kLineB,
                   {kB},
                   4,
                   true},
        RecordCase{"a stray quote spoils its own line only",
                   kHeader + "2026-12-10T09:00:00,\"5,100,1\n" + kLineB,
                   {kB},
                   1,
                   true},
        RecordCase{"text after a closing quote",
                   kHeader + "\"2026-12-10T09:00:00\"x,5,100,1\n" + kLineB,
                   {kB},
                   1,
                   true},
        RecordCase{"a quote inside a bare field",
                   kHeader + "2026-12-10T09:00:00,5\",100,1\n" + kLineB,
                   {kB},
                   1,
                   true},
        RecordCase{"a negative zero is zero",
                   kHeader + "2026-12-10T09:00:00,5,100,-0\n" + kLineB,
                   {{"2026-12-10T09:00:00", 5, 100, 0}, kB},
                   0,
                   true},
        RecordCase{"a sign or a point in a number",
                   kHeader + "2026-12-10T09:00:00,+5,100,1\n2026-12-10T09:00:00,5,100.0,1\n" +
                       "2026-12-10T09:00:00,5,100,-\n" + kLineB,
                   {kB},
                   3,
                   true},
        RecordCase{"numbers too large",
                   kHeader + "2026-12-10T09:00:00,5,99999999999,1\n" + kLineB,
                   {kB},
                   1,
                   true},
        RecordCase{"products missed", kNewHeader + kLineC + kLineB, {kC, kB}, 0, true},
        RecordCase{"products under a header that moved them",
                   "missed_products,missed,when,band,seconds\n\"7x8 6x9\",2,2026-12-12T10:00:00,"
                   "12,90\n",
                   {kC},
                   0,
                   true},
        RecordCase{
            "no products missed", kNewHeader + "2026-12-11T09:30:00,12,250,0,\n", {kB}, 0, true},
        RecordCase{"a line of an older version under the new header reads without products",
                   kNewHeader + kLineA + kLineC,
                   {kA, kC},
                   0,
                   true},
        RecordCase{
            "products that are not",
            kNewHeader + "2026-12-12T10:00:00,12,90,2,7X8\n" +
                "2026-12-12T10:00:00,12,90,2,7x8;6x9\n" + "2026-12-12T10:00:00,12,90,2,7x8  6x9\n" +
                "2026-12-12T10:00:00,12,90,2,7x8 \n" + "2026-12-12T10:00:00,12,90,2,x8\n" +
                "2026-12-12T10:00:00,12,90,2,7x\n" + "2026-12-12T10:00:00,12,90,2,7x8x9\n" +
                "2026-12-12T10:00:00,12,90,2,-0x8\n" + "2026-12-12T10:00:00,12,90,2,7*8\n" + kLineB,
            {kB},
            9,
            true},
        RecordCase{"factors beyond the band or none",
                   kNewHeader + "2026-12-12T10:00:00,5,90,1,6x5\n" +
                       "2026-12-12T10:00:00,5,90,1,0x5\n" + "2026-12-12T10:00:00,5,90,1,5x5\n",
                   {{"2026-12-12T10:00:00", 5, 90, 1, {{5, 5}}}},
                   2,
                   true},
        RecordCase{"many runs of both bands, some damaged", ManyRuns().text, ManyRuns().runs, 4,
                   true},
        RecordCase{"no header: every line is damaged", kLineA + kLineB, {}, 2, false},
        RecordCase{"a header missing a column", "when,band,seconds\n" + kLineA, {}, 2, false},
        RecordCase{
            "not text at all", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, 3, false}),
    NamedBy<&RecordCase::name>());

}  // namespace
}  // namespace quorvel
