// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "row_name.h"
#include "run_file_fixture.h"
#include "run_history.h"
#include "run_record.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kHeader(kRunRecordHeader);

// The band's first run is a new best because nothing came before it, and the record begins with
// the header.
TEST_F(FileRunBookTest, TheFirstRunBeginsTheRecordTheNextAreAddedToIt) {
    RecordedRuns first = Record(12, 192, 3);
    EXPECT_EQ(first.problem, "");
    EXPECT_EQ(first.reason, "");
    EXPECT_EQ(first.setAside, "");
    EXPECT_EQ(first.band.lastRuns, (std::vector<FinishedRun>{{now_, 12, 192, 3}}));
    EXPECT_EQ(first.band.bestSeconds, 192);
    EXPECT_TRUE(first.band.newBest);
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,12,192,3,\n");

    // The second run uses another day and band, and its lastRuns holds only band 5's run, without
    // the band-12 one.
    now_ = "2026-12-13T08:00:00";
    RecordedRuns second = Record(5, 61);
    EXPECT_EQ(second.problem, "");
    EXPECT_EQ(second.band.lastRuns, (std::vector<FinishedRun>{{now_, 5, 61, 0}}));
    EXPECT_EQ(Contents(file_),
              kHeader + "2026-12-12T17:20:05,12,192,3,\n2026-12-13T08:00:00,5,61,0,\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));  // no temporary file left
}

// A record holding only a line end counts as having no header, so it is rewritten from the header
// and the blank line is dropped.
TEST_F(FileRunBookTest, AnEmptyRecordIsBegunAgain) {
    Write(file_, "\n");
    EXPECT_EQ(Record(5, 90).problem, "");
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,5,90,0,\n");
}

// The middle line carries control bytes, so it cannot be read as a run; the two lines around it
// can.
TEST_F(FileRunBookTest, ADamagedRecordIsPutAsideWholeAndANewOneBegunWithWhatCouldBeRead) {
    const std::string damaged = kHeader + "2026-12-10T09:00:00,5,100,1\n2026-12-11T0\x01\x02\n" +
                                "2026-12-11T09:30:00,5,80,0\n";
    Write(file_, damaged);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.reason, "");
    // The aside name is the record's stem, "-damaged-" and the clock's date part before the T.
    EXPECT_EQ(recorded.setAside, "runs-damaged-2026-12-12.csv");
    EXPECT_EQ(recorded.band.lastRuns, (std::vector<FinishedRun>{{"2026-12-10T09:00:00", 5, 100, 1},
                                                                {"2026-12-11T09:30:00", 5, 80, 0},
                                                                {now_, 5, 90, 0}}));
    // The aside copy holds the original bytes exactly, while the new record keeps only the
    // readable runs, rewritten with the empty products column.
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs-damaged-2026-12-12.csv", "runs.csv"}));
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12.csv"), damaged);
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-10T09:00:00,5,100,1,\n" +
                                   "2026-12-11T09:30:00,5,80,0,\n2026-12-12T17:20:05,5,90,0,\n");
}

// The plain aside name and its "-2" form are both taken, so the next free number, "-3", is used;
// neither earlier file may change.
TEST_F(FileRunBookTest, AnAsideNameAlreadyTakenIsNeverWrittenOver) {
    Write(file_.parent_path() / "runs-damaged-2026-12-12.csv", "first");
    Write(file_.parent_path() / "runs-damaged-2026-12-12-2.csv", "second");
    Write(file_, "garbage\n");
    const RecordedRuns recorded = Record(12, 300);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.setAside, "runs-damaged-2026-12-12-3.csv");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12.csv"), "first");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12-2.csv"), "second");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12-3.csv"), "garbage\n");
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,12,300,0,\n");
}

TEST_F(FileRunBookTest, ARecordThatCannotBeReadIsPutAsideUntouched) {
    // A folder in the record's place opens but cannot be read, even for root.
    fs::create_directories(file_ / "inside");
    // The folder is renamed aside together with its contents, and the new record holds the new run
    // alone.
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.setAside, "runs-damaged-2026-12-12.csv");
    EXPECT_EQ(recorded.band.lastRuns, (std::vector<FinishedRun>{{now_, 5, 90, 0}}));
    EXPECT_TRUE(fs::is_directory(file_.parent_path() / "runs-damaged-2026-12-12.csv" / "inside"));
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,5,90,0,\n");
}

// Runs in this process: SIGXFSZ is ignored so that a write past the size limit fails with EFBIG
// instead of ending the test.
TEST_F(FileRunBookTest, AFullDiskLeavesTheOldRecordWholeAndTheChildStillGetsTheRun) {
    const std::string before = kHeader + std::string("2026-12-10T09:00:00,5,100,1\n");
    Write(file_, before);
    // The current limits are saved so they can be restored right after the one Record call.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending us
    rlimit limited = saved;
    // The soft limit is the old record's size plus five bytes, so the old file fits but any copy
    // carrying the new line, which alone is longer than five bytes, does not.
    limited.rlim_cur = before.size() + 5;
    setrlimit(RLIMIT_FSIZE, &limited);
    const RecordedRuns recorded = Record(5, 90);
    // The limit and the handler are restored before any expectation, so a failing check cannot
    // leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The problem names the record's path, while the reason is the system's error text alone.
    EXPECT_EQ(recorded.problem, file_.string() + ": File too large");
    EXPECT_EQ(recorded.reason, "File too large");
    EXPECT_EQ(recorded.setAside, "");
    // The failed write still gives back the earlier run and the new one; 90 beats the earlier 100,
    // so it is a new best.
    EXPECT_EQ(recorded.band.lastRuns,
              (std::vector<FinishedRun>{{"2026-12-10T09:00:00", 5, 100, 1}, {now_, 5, 90, 0}}));
    EXPECT_EQ(recorded.band.bestSeconds, 90);
    EXPECT_TRUE(recorded.band.newBest);
    // The old bytes are untouched and the temporary copy is gone.
    EXPECT_EQ(Contents(file_), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// An empty path: there is nowhere to write, yet the run comes back.
TEST_F(FileRunBookTest, NoFolderToKeepItInStillGivesTheRun) {
    FileRunBook book(fs::path(), [this] { return now_; });
    const RecordedRuns recorded = book.Record({5, 90, 2});
    EXPECT_FALSE(recorded.problem.empty());
    EXPECT_EQ(recorded.reason, recorded.problem);  // there is no path to name
    EXPECT_EQ(recorded.band.lastRuns, (std::vector<FinishedRun>{{now_, 5, 90, 2}}));
}

// A read-only folder stops only an unprivileged user, so the record is made in a child process
// that gives up root first where it has it; the child reports what it was given back.
TEST_F(FileRunBookTest, AReadOnlyFolderLeavesTheRecordAsItWasAndTheChildStillGetsTheRun) {
    const std::string before = kHeader + std::string("2026-12-10T09:00:00,5,100,1\n");
    Write(file_, before);
    ::chmod(folder_.c_str(), 0755);
    ::chmod(file_.parent_path().c_str(), 0555);
    ::chmod(file_.c_str(), 0644);
    // Only when running as root does the child give up its group and then its user; the group goes
    // first because after dropping root the user could no longer change it. Exiting with 3 makes
    // InChild report a failure.
    const ChildRecording told = RecordInChild([] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    });

    // "2" counts the earlier run plus the new one.
    EXPECT_EQ(told.count, "2");
    EXPECT_EQ(told.reason, "Permission denied");
    // Only the reason text is pinned exactly; the problem is checked only for the error text.
    EXPECT_NE(told.problem.find("Permission denied"), std::string::npos) << told.problem;
    EXPECT_EQ(Contents(file_), before);
    // Neither a temporary nor an aside file was left in the read-only folder.
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// A write beyond the file size limit fails with EFBIG, as it does in the programs, which ignore
// SIGXFSZ; the limit holds only in a child process.
TEST_F(FileRunBookTest, AWriteBeyondTheSizeLimitLeavesTheOldRecordWholeAndNoTemporaryFile) {
    const std::string before = kHeader + std::string("2026-12-10T09:00:00,5,100,1\n");
    Write(file_, before);
    // The limit is set in the child only; a failed setrlimit exits with 3 so that InChild fails
    // instead of the test passing untested.
    const ChildRecording told = RecordInChild([&before] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = before.size() + 5;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) ::_exit(3);
    });

    EXPECT_EQ(told.count, "2");
    EXPECT_EQ(told.reason, "File too large");
    EXPECT_EQ(told.problem, file_.string() + ": File too large");
    EXPECT_EQ(Contents(file_), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// A record a later version began: its header names the columns in its own order, with columns
// this version does not know. A header without the products gains their column at its end.
struct LaterHeaderCase {
    std::string name;
    std::string before;    // the record as the later version left it
    std::string upgraded;  // the same with the products' column, when it had none
    std::string first;     // what the first run adds to it
    std::string second;    // what the second run adds after that
};

class LaterHeaderTest : public FileRunBookTest,
                        public ::testing::WithParamInterface<LaterHeaderCase> {};

// Two runs go into a record headed by a later version, and each is written in that header's column
// order.
TEST_P(LaterHeaderTest, NewRunsAreWrittenInTheHeadersOrderAndTheRecordStaysWhole) {
    const LaterHeaderCase& row = GetParam();
    Write(file_, row.before);
    const RecordedRuns first = Record(5, 90);
    EXPECT_EQ(first.problem, "");
    // After the first run, the header gains the products column if it lacked it, and the first
    // line is added.
    EXPECT_EQ(Contents(file_), row.upgraded + row.first);

    // The clock moves so the second line differs from the first.
    now_ = "2026-12-13T04:17:01";
    // The missed products {7,8} and {6,9} are written as "7x8 6x9".
    const RecordedRuns second = Record(12, 300, 2, {{7, 8}, {6, 9}});
    EXPECT_EQ(second.problem, "");
    EXPECT_EQ(second.setAside, "");
    // Each band's runs read back as the whole record reads them, the new run last.
    const std::vector<FinishedRun> all = FileRunBook(file_).Runs();
    // The second run is of band 12, so band 5's runs as read now still match what the first
    // recording gave back.
    EXPECT_EQ(first.band.lastRuns, LastRuns(RunsOfBand(all, 5), kRecentRunsOfBand));
    EXPECT_EQ(first.band.lastRuns.back(), (FinishedRun{"2026-12-12T17:20:05", 5, 90, 0}));
    EXPECT_EQ(second.band.lastRuns, LastRuns(RunsOfBand(all, 12), kRecentRunsOfBand));
    EXPECT_EQ(second.band.lastRuns.back(), (FinishedRun{now_, 12, 300, 2, {{7, 8}, {6, 9}}}));
    EXPECT_EQ(Contents(file_), row.upgraded + row.first + row.second);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// In the first row, the header puts seconds first, so the first run's line reads "90,", then the
// time, an empty device, 0, 5, and empty stars and products. In the CRLF row, the file had no end
// after its last line, so the first write starts with "\r\n".
INSTANTIATE_TEST_SUITE_P(
    Records, LaterHeaderTest,
    ::testing::Values(
        LaterHeaderCase{"moved and added columns",
                        "seconds,when,device,missed,band,stars\n"
                        "100,2026-12-08T09:00:00,tablet,1,5,2\n"
                        "95,2026-12-09T09:00:00,,0,5,3\n",
                        "seconds,when,device,missed,band,stars,missed_products\n"
                        "100,2026-12-08T09:00:00,tablet,1,5,2\n"
                        "95,2026-12-09T09:00:00,,0,5,3\n",
                        "90,2026-12-12T17:20:05,,0,5,,\n",
                        "300,2026-12-13T04:17:01,,2,12,,7x8 6x9\n"},
        LaterHeaderCase{"the products among them",
                        "seconds,missed_products,when,missed,band,stars\n"
                        "100,4x5,2026-12-08T09:00:00,1,5,2\n",
                        "seconds,missed_products,when,missed,band,stars\n"
                        "100,4x5,2026-12-08T09:00:00,1,5,2\n",
                        "90,,2026-12-12T17:20:05,0,5,\n",
                        "300,7x8 6x9,2026-12-13T04:17:01,2,12,\n"},
        LaterHeaderCase{"CRLF line ends, no end of line after the last",
                        "when,band,seconds,missed,hints\r\n"
                        "2026-12-10T09:00:00,5,100,1,\"7 X 8, 6 X 9\"",
                        "when,band,seconds,missed,hints,missed_products\r\n"
                        "2026-12-10T09:00:00,5,100,1,\"7 X 8, 6 X 9\"",
                        "\r\n2026-12-12T17:20:05,5,90,0,,\r\n",
                        "2026-12-13T04:17:01,12,300,2,,7x8 6x9\r\n"},
        LaterHeaderCase{
            "quoted column names", "\"missed\",\"note, long\",\"when\",band,\"seconds\"\r\n",
            "\"missed\",\"note, long\",\"when\",band,\"seconds\",missed_products\r\n",
            "0,,2026-12-12T17:20:05,5,90,\r\n", "2,,2026-12-13T04:17:01,12,300,7x8 6x9\r\n"},
        LaterHeaderCase{
            "a column named twice keeps its first place", "when,band,seconds,missed,band\n",
            "when,band,seconds,missed,band,missed_products\n", "2026-12-12T17:20:05,5,90,0,,\n",
            "2026-12-13T04:17:01,12,300,2,,7x8 6x9\n"},
        LaterHeaderCase{
            "an older version's record, after blank lines, its header alone unended",
            "\n\nwhen,band,seconds,missed", "\n\nwhen,band,seconds,missed,missed_products",
            "\n2026-12-12T17:20:05,5,90,0,\n", "2026-12-13T04:17:01,12,300,2,7x8 6x9\n"}),
    NamedBy<&LaterHeaderCase::name>());

// What recording a run wrote before it made only the band's last runs: every run of the record
// read (ReadRunRecord, which Runs still gives), the record written anew from them when damaged
// or without a header, else its bytes as they were, an older header gaining the products'
// column, the new line added under the header in its order and with its line end.
std::string WrittenFromEveryRun(const std::string& before, const FinishedRun& run) {
    // Every run of the old record is read, together with its header columns and line end.
    ReadRecord read = ReadRunRecord(before);
    // A record with damaged lines or without a header is rebuilt from this version's header,
    // keeping only the runs that could be read.
    if (read.damagedLines > 0 || !read.headed) {
        std::string text(kRunRecordHeader);
        for (const FinishedRun& kept : read.runs) text += RunRecordLine(kept);
        return text + RunRecordLine(run);
    }
    // Otherwise the old bytes are kept as they are.
    std::string text = before;
    // Without a products column, the column is added both to the column list and to the header
    // text at headerEnd, before the header's own line end, as the CRLF rows expect.
    if (std::find(read.columns.begin(), read.columns.end(), kMissedProductsColumn) ==
        read.columns.end()) {
        read.columns.emplace_back(kMissedProductsColumn);
        text.insert(read.headerEnd, "," + std::string(kMissedProductsColumn));
    }
    // A last bare '\r' gets '\n' to make a CRLF; a record with no end after its last line gets the
    // record's own line end.
    if (text.back() == '\r') {
        text += '\n';
    } else if (text.back() != '\n') {
        text += read.lineEnd;
    }
    // The new line follows the header's column order and uses the record's line end.
    return text + RunRecordLine(run, read.columns, read.lineEnd);
}

struct WrittenCase {
    std::string name;
    std::string before;  // the record as it was
    int band;            // of the run recorded
};

class RecordWrittenTest : public FileRunBookTest,
                          public ::testing::WithParamInterface<WrittenCase> {};

// Each record must be written byte for byte as WrittenFromEveryRun writes it, and the band figures
// must be those that ProgressOfBand finds over the earlier runs plus this one.
TEST_P(RecordWrittenTest, IsByteForByteWhatRecordingFromEveryRunWrote) {
    const WrittenCase& row = GetParam();
    Write(file_, row.before);
    const std::vector<FinishedRun> earlier = ReadRunRecord(row.before).runs;
    // A run with two missed products, so that the products column is always filled in.
    const FinishedRun run{now_, row.band, 95, 2, {{4, 5}, {2, 3}}};
    const RecordedRuns recorded = Record(run.band, run.seconds, run.missed, run.missedProducts);

    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(Contents(file_), WrittenFromEveryRun(row.before, run));
    // An aside copy is expected exactly when the reader counted damaged lines, not merely whenever
    // the record is rewritten.
    const bool damaged = ReadRunRecord(row.before).damagedLines > 0;
    EXPECT_EQ(recorded.setAside, damaged ? "runs-damaged-2026-12-12.csv" : "");
    if (damaged) {
        EXPECT_EQ(Contents(file_.parent_path() / recorded.setAside), row.before);
    }

    std::vector<FinishedRun> known = earlier;
    known.push_back(run);
    const BandProgress progress = ProgressOfBand(known, run.band, kRecentRunsOfBand);
    EXPECT_EQ(recorded.band.bestSeconds, progress.bestSeconds);
    EXPECT_EQ(recorded.band.newBest, progress.newBest);
    EXPECT_EQ(recorded.band.lastRuns, progress.lastRuns);
    // RecentRuns for the band must give the last four of the band's last runs, in the same order.
    EXPECT_EQ(FileRunBook(file_).RecentRuns(run.band, 4), LastRuns(progress.lastRuns, 4));
}

// Twelve runs of band 5 and six of band 12 in turns, in this version's header, and the same
// record as an older version wrote it, with CRLF line ends and no end after its last line.
std::string EighteenRuns(bool older) {
    // Row i falls on day 10 + i % 3 and belongs to band 12 when i % 3 is 2, so six runs are band
    // 12 and twelve are band 5. Its seconds are 90 + (i * 13) % 40: i = 2 gives 116, and i = 17
    // gives 111.
    std::string text = older ? "when,band,seconds,missed\r\n" : std::string(kRunRecordHeader);
    // In the older form, every line but the last (i = 17) ends with CRLF; in the current form,
    // each line carries the products "2x3" and ends with LF.
    for (int i = 0; i < 18; ++i) {
        text += "2026-12-" + std::to_string(10 + i % 3) + "T09:00:00," + (i % 3 == 2 ? "12" : "5") +
                "," + std::to_string(90 + i * 13 % 40) + ",1" + (older ? "" : ",2x3") +
                (older ? (i < 17 ? "\r\n" : "") : "\n");
    }
    return text;
}

// The "not text" bytes are built with an explicit length of 16 so that their three NUL bytes are
// kept, where a plain literal would stop at the first.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordWrittenTest,
    ::testing::Values(
        WrittenCase{"none", "", 5}, WrittenCase{"blank lines only", "\n \r\n", 12},
        WrittenCase{"this version's header alone", std::string(kRunRecordHeader), 5},
        WrittenCase{"many runs, the band's best among them", EighteenRuns(false), 5},
        WrittenCase{"many runs, no new best", EighteenRuns(false), 12},
        WrittenCase{"an older header, CRLF, no end of line after the last", EighteenRuns(true), 5},
        WrittenCase{"a bare carriage return after the last line",
                    "when,band,seconds,missed\n2026-12-10T09:00:00,5,100,1\r", 5},
        WrittenCase{"moved columns and a later version's, quoted",
                    "seconds,\"when\",device,missed,band,missed_products\n"
                    "100,2026-12-08T09:00:00,\"tab, \"\"let\"\"\",1,5,\"4x5\"\n"
                    "80,\"2026-12-09T09:00:00\",,0,05,\n",
                    5},
        WrittenCase{"damaged lines among good ones of a later version's header",
                    "seconds,when,device,missed,band\r\n"
                    "100,2026-12-08T09:00:00,tablet,1,5\r\n"
                    "x,2026-12-08T09:00:00,tablet,1,5\r\n"
                    "95,2026-12-09T09:00:00,,-0,005\r\n"
                    "\"90,2026-12-09T09:00:00,,0,5\r\n",
                    5},
        WrittenCase{"damaged products and a damaged last line unended",
                    std::string(kRunRecordHeader) + "2026-12-10T09:00:00,5,100,1,07x3\n" +
                        "2026-12-10T09:00:00,5,100,1,7x3\n" + "2026-12-10T09:00:00,12,10",
                    12},
        WrittenCase{"no header", "2026-12-10T09:00:00,5,100,1\n", 5},
        WrittenCase{"not text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 5}),
    NamedBy<&WrittenCase::name>());

// The products are written as "AxB", separated by spaces, in the order given. Reading back gives
// the same runs as lastRuns because the record holds only this run.
TEST_F(FileRunBookTest, TheProductsMissedAreKeptInTheOrderAsked) {
    const RecordedRuns recorded = Record(12, 192, 3, {{7, 8}, {6, 9}, {12, 4}});
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,12,192,3,7x8 6x9 12x4\n");
    FileRunBook book(file_);
    EXPECT_EQ(book.Runs(), recorded.band.lastRuns);
    EXPECT_EQ(book.Runs().back().missedProducts, (std::vector<Question>{{7, 8}, {6, 9}, {12, 4}}));
}

// Reading a missing record gives nothing and creates no folder. Reading a damaged one skips the
// bad line, and it neither rewrites the file nor puts anything aside.
TEST_F(FileRunBookTest, TheRunsAreReadWithoutWritingAnything) {
    FileRunBook book(file_);
    EXPECT_TRUE(book.Runs().empty());
    EXPECT_FALSE(fs::exists(file_.parent_path()));  // nothing made for a missing record

    const std::string damaged = "when,band,seconds,missed\n2026-12-10T09:00:00,5,100,1\ngarbage\n";
    Write(file_, damaged);
    EXPECT_EQ(book.Runs(), (std::vector<FinishedRun>{{"2026-12-10T09:00:00", 5, 100, 1}}));
    EXPECT_EQ(book.RecentRuns(5, 10), book.Runs());
    EXPECT_TRUE(book.RecentRuns(12, 10).empty());
    EXPECT_EQ(Contents(file_), damaged);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
    EXPECT_TRUE(FileRunBook(fs::path()).Runs().empty());
}

}  // namespace
}  // namespace quorvel
