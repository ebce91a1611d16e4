// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine_rig.h"

namespace lottavo {
namespace {

// Output kept in memory; it refuses the write numbered `failAt` (from 1) as a full disk would.
class MemorySinkC final : public ByteSinkC {
public:
    // The counter is raised before the comparison, so the first write is number 1 and failAt 0
    // never matches. A refused write adds nothing to text.
    bool write(std::string_view bytes) override {
        if (++writes == failAt) return false;
        text += bytes;
        return true;
    }
    // readerGone_ chooses which system reason is reported, so a test can make a refused write look
    // like either a full disk or a closed pipe.
    std::string failure() const override {
        return readerGone_ ? "Broken pipe" : "No space left on device";
    }
    bool readerGone() const override { return readerGone_; }

    std::string text;
    int writes = 0;
    int failAt = 0;
    bool readerGone_ = false;  // the refused write found the pipe's reader gone
};

class ListRunTest : public ::testing::Test, public EngineRig {
protected:
    // Every test starts from the accepted seed "12345", so runs get past the seed check unless a
    // test sets another seed.
    void SetUp() override {
        errno = 0;
        engine.setUSeedStr("12345");
    }

    // The progress callback records each finished list number and sets interrupted once that
    // number reaches interruptAfter, which stands in for a signal arriving during a run. Progress
    // starts at 1, so an interruptAfter of 0 never interrupts. Complaints collects the lines meant
    // for the user.
    int run(int32_t count, ListFormatE format) {
        return runLists(
            engine, err, count, format, sink, interrupted,
            [&](int32_t done) {
                progress.push_back(done);
                if (done == interruptAfter) interrupted = true;
            },
            [&](const std::string& line) { complaints.push_back(line); });
    }

    MemorySinkC sink;
    std::atomic<bool> interrupted{false};
    int32_t interruptAfter = 0;
    std::vector<int32_t> progress;
    std::vector<std::string> complaints;
};

TEST_F(ListRunTest, TextIsTheCumulativeTextByteForByte) {
    EXPECT_EQ(run(3, ListFormatE::Text), kListsDone);
    // Text output must equal the engine's cumulative text exactly, with three progress reports and
    // no complaint.
    EXPECT_EQ(sink.text, engine.getTextPtr());
    EXPECT_EQ(progress, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(complaints.empty());
}

TEST_F(ListRunTest, CsvAndJsonAreOpenedAndClosedAroundTheLists) {
    EXPECT_EQ(run(2, ListFormatE::Json), kListsDone);
    EXPECT_TRUE(sink.text.starts_with("[\n{\"list\": 1, \"values\": ["));
    EXPECT_NE(sink.text.find("]},\n{\"list\": 2, \"values\": ["), std::string::npos);
    EXPECT_TRUE(sink.text.ends_with("]}\n]\n"));
    // Only the sink is reset. The engine keeps its list count, so the single CSV list here is list
    // 3.
    sink = {};
    EXPECT_EQ(run(1, ListFormatE::Csv), kListsDone);
    EXPECT_TRUE(sink.text.starts_with("list,index,decimal,hexadecimal\r\n3,0,"));
    // The expected last row is built from the engine's own entry 15, using %u and %08X, the same
    // forms the CSV rows show.
    char lastRow[64];
    std::snprintf(lastRow, sizeof lastRow, "\r\n3,15,%u,%08X\r\n", engine.getListEntry(15),
                  engine.getListEntry(15));
    EXPECT_TRUE(sink.text.ends_with(lastRow));
}

TEST_F(ListRunTest, ARefusedSeedWritesNothing) {
    // For every format, a refused seed must leave the sink untouched, not even its opening
    // written, and must report no progress.
    for (const ListFormatE format : {ListFormatE::Text, ListFormatE::Csv, ListFormatE::Json}) {
        engine.setUSeedStr("12a");
        EXPECT_EQ(run(3, format), kListsRefused);
        EXPECT_EQ(sink.text, "");
        EXPECT_EQ(sink.writes, 0);
    }
    EXPECT_TRUE(progress.empty());
}

TEST_F(ListRunTest, AnInterruptionEndsAfterTheListInHandWithValidOutput) {
    // Progress 2 raises the interruption. The run finishes list 2, stops, and still closes the
    // JSON array.
    interruptAfter = 2;
    EXPECT_EQ(run(10, ListFormatE::Json), kListsInterrupted);
    EXPECT_EQ(engine.getListNum(), 2);
    EXPECT_NE(sink.text.find("{\"list\": 2,"), std::string::npos);
    EXPECT_TRUE(sink.text.ends_with("]}\n]\n"));
}

TEST_F(ListRunTest, AnInterruptionBeforeTheFirstListWrittenStillClosesTheOutput) {
    // An interruption already set before the run still lets list 1 be made, reported and written
    // before the output is closed.
    interrupted = true;
    EXPECT_EQ(run(10, ListFormatE::Csv), kListsInterrupted);
    EXPECT_EQ(engine.getListNum(), 1);  // the list in hand is finished and written
    EXPECT_EQ(progress, (std::vector<int32_t>{1}));
}

TEST_F(ListRunTest, AFailedWriteStopsTheListsAndIsToldInOneLine) {
    // The second write is refused. The engine has made list 2, but progress only reaches 1. The
    // failure is told in one line: the program prefix followed by the sink's reason.
    sink.failAt = 2;
    EXPECT_EQ(run(10, ListFormatE::Text), kListsUnwritten);
    EXPECT_EQ(engine.getListNum(), 2);
    EXPECT_EQ(complaints,
              std::vector<std::string>{"lottavo: cannot write the lists: No space left on device"});
    EXPECT_EQ(progress, (std::vector<int32_t>{1}));
}

TEST_F(ListRunTest, AReaderThatHasGoneStopsTheListsWithoutAWord) {
    for (const int failAt : {2, 3}) {  // a list, the closing
        sink = {};
        sink.failAt = failAt;
        // With the reader gone, the run returns kListsReaderGone and complains about nothing,
        // whether a list's write or the closing fails.
        sink.readerGone_ = true;
        EXPECT_EQ(run(2, ListFormatE::Json), kListsReaderGone);
        EXPECT_TRUE(complaints.empty());
    }
}

TEST_F(ListRunTest, AFailedClosingIsAFailedWrite) {
    // Failing the closing write counts the same as failing a list: kListsUnwritten and exactly one
    // complaint.
    sink.failAt = 3;
    EXPECT_EQ(run(2, ListFormatE::Json), kListsUnwritten);
    EXPECT_EQ(complaints.size(), 1u);
}

struct SinkFailureCase {
    const char* name;
    // open returns a descriptor on which every write fails. error is the errno expected from that
    // write.
    std::function<int()> open;  // a descriptor whose writes fail
    int error;
};

class FdSinkTest : public ::testing::TestWithParam<SinkFailureCase> {};

TEST_P(FdSinkTest, ReportsTheSystemsReason) {
    // SIGPIPE is ignored so that writing to a pipe with no reader fails with EPIPE instead of
    // ending the test process. The old handler is put back afterwards.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    const int fd = GetParam().open();
    ASSERT_GE(fd, 0);
    FdSinkC sink(fd);
    EXPECT_FALSE(sink.write(std::string(70000, 'x')));
    // The failure text must be the system's strerror text for the errno. readerGone is true only
    // for EPIPE.
    EXPECT_EQ(sink.failure(), std::strerror(GetParam().error));
    EXPECT_EQ(sink.readerGone(), GetParam().error == EPIPE);
    ::close(fd);
    std::signal(SIGPIPE, oldHandler);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FdSinkTest,
    ::testing::Values(SinkFailureCase{"FullDisk", [] { return ::open("/dev/full", O_WRONLY); },
                                      ENOSPC},
                      SinkFailureCase{"ClosedPipe",
                                      [] {
                                          int ends[2];
                                          // The read end is closed at once, so the write end has
                                          // no reader.
                                          if (::pipe(ends) != 0) return -1;
                                          ::close(ends[0]);
                                          return ends[1];
                                      },
                                      EPIPE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FdSink, WritesEveryByte) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    FdSinkC sink(ends[1]);
    ASSERT_TRUE(sink.write("List #001:\n"));
    ::close(ends[1]);
    // The zeroed buffer puts a terminator after the 11 bytes read, which is what EXPECT_STREQ
    // needs.
    char buffer[32] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "List #001:\n");
    ::close(ends[0]);
}

}  // namespace
}  // namespace lottavo
