// SPDX-License-Identifier: GPL-3.0-or-later
#include "err_handler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine_doubles.h"

namespace lottavo {
namespace {

// The status line that compose appends after the caller's text for status -1. It opens with its
// own line feed, so a caller's text that already ends in "\n" is followed by an empty line.
const std::string kStatusMinus1 = "\n   -----> Status = -1 *****\n";
// The line fatal adds after the status line. It is part of the text shown in the box.
const std::string kAbortLine = "\n\nFatal Error.   Aborting ...\n";
// This caller format ends with its own line feed, so the composed report shows the empty line that
// comes before the status line.
constexpr const char* kReallocFormat =
    "RandomizeC::sizTextPtr:  Can't realloc\n%u byte TextBufPtr for text window.\n";

// Each test gets a new reporter wired to a recording box and to an exit that throws ProgramEndedC.
// A fatal call can then be caught instead of ending the test process.
class ErrHandlerTest : public ::testing::Test {
protected:
    // The reporter adds system-error lines when errno holds a number the library knows. Clearing
    // it keeps a value left by an earlier call out of the expected text.
    void SetUp() override { errno = 0; }

    // compose takes its values as a list, as the reporting operations hand them on.
    void composeWith(int32_t status, const char* format, ...) LOTTAVO_PRINTF(3, 4) {
        std::va_list values;
        // The list must be started before compose reads it and ended after, while this frame still
        // owns it.
        va_start(values, format);
        err.compose(status, format, values);
        va_end(values);
    }

    RecordingMsgBoxC box;
    ThrowingExitC programExit;
    ErrHC err{box, programExit};
};

// Runs the same test for every status that check treats as a success.
class CheckPassesTest : public ErrHandlerTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(CheckPassesTest, GivesTheStatusBackAndShowsNothing) {
    errno = ENOMEM;  // not even a system error makes a report of a success
    // A success gives back the very status it got. It composes nothing, so the report stays empty.
    EXPECT_EQ(err.check(GetParam(), "never shown %d", 1), GetParam());
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(err.getMsgLen(), 0);
    EXPECT_STREQ(err.getMsgText(), "");
}

// Zero is a success as well as positive values, and INT32_MAX checks the top of the range.
INSTANTIATE_TEST_SUITE_P(ZeroAndPositive, CheckPassesTest, ::testing::Values(0, 1, 2, INT32_MAX));

// The composed text: the caller's two lines, an empty line left by the caller's own closing line
// feed, and the status line.
TEST_F(ErrHandlerTest, CheckShowsTheComposedReportInTheErrorBox) {
    // check gives back the failing status unchanged, so a caller can pass it on after the box is
    // shown.
    EXPECT_EQ(err.check(-1, kReallocFormat, 1200u), -1);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "RandomizeC::sizTextPtr:  Can't realloc\n1200 byte TextBufPtr for text window.\n"
              "\n   -----> Status = -1 *****\n");
    EXPECT_EQ(box.shown[0].caption, "Lottavo ERROR");
    EXPECT_EQ(box.shown[0].style, kBoxIconStop | kBoxTaskModal);
    // The error box is shown with no owner window.
    EXPECT_EQ(box.shown[0].owner, nullptr);
}

TEST_F(ErrHandlerTest, ShowEmptiesTheReportAfterTheBox) {
    // After the box, check empties the report, so one failure's text never reaches the next
    // report.
    err.check(-3, "first");
    EXPECT_EQ(err.getMsgLen(), 0);
    EXPECT_STREQ(err.getMsgText(), "");
}

TEST_F(ErrHandlerTest, TwoReportsInARowShowOnlyTheirOwnText) {
    err.check(-2, "first report");
    err.check(-5, "second report");
    ASSERT_EQ(box.shown.size(), 2u);
    // Without a closing line feed from the caller, the status line's leading "\n" is the only
    // break.
    EXPECT_EQ(box.shown[0].text, "first report\n   -----> Status = -2 *****\n");
    EXPECT_EQ(box.shown[1].text, "second report\n   -----> Status = -5 *****\n");
}

TEST_F(ErrHandlerTest, ComposeAddsToTheReportUntilItIsReset) {
    composeWith(-1, "one");
    // compose appends and never replaces. Only reset, or a shown box, empties the report.
    composeWith(-2, "two");
    EXPECT_STREQ(err.getMsgText(),
                 "one\n   -----> Status = -1 *****\ntwo\n   -----> Status = -2 *****\n");
    // getMsgLen follows the real length of the text, with no stale count.
    EXPECT_EQ(err.getMsgLen(), static_cast<int32_t>(std::strlen(err.getMsgText())));
    err.reset();
    EXPECT_EQ(err.getMsgLen(), 0);
    EXPECT_STREQ(err.getMsgText(), "");
}

TEST_F(ErrHandlerTest, OutsideTextIsShownAsItStands) {
    // Conversions inside an argument are copied into the box literally. Only the caller's format
    // is interpreted.
    const char* typed = "%s%n%d%%";
    err.check(-3, "Invalid input = [%s]", typed);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Invalid input = [%s%n%d%%]\n   -----> Status = -3 *****\n");
}

// The system-error lines: the number, then the library's message followed by its own line break
// and the line's.
struct SystemErrorCase {
    // name labels the instance in the test output, and lines is the text expected after the status
    // line.
    const char* name;
    int error;
    std::string lines;
};

class SystemErrorTest : public ErrHandlerTest,
                        public ::testing::WithParamInterface<SystemErrorCase> {};

TEST_P(SystemErrorTest, FollowTheStatusLineOnlyForAKnownErrorNumber) {
    errno = GetParam().error;
    err.check(-1, "text");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "text" + kStatusMinus1 + GetParam().lines);
    // The reporter only reads errno, so the caller still sees the failing number afterwards.
    EXPECT_EQ(errno, GetParam().error);  // read, never cleared
}

// 0, a negative number and a number beyond the library's table add nothing. ENOMEM and ENOENT add
// the number and the library's message.
INSTANTIATE_TEST_SUITE_P(
    Errno, SystemErrorTest,
    ::testing::Values(SystemErrorCase{"NoMemory", ENOMEM,
                                      "\nSYSTEM ERROR: errno=12\n Cannot allocate memory\n\n"},
                      SystemErrorCase{"NoEntry", ENOENT,
                                      "\nSYSTEM ERROR: errno=2\n No such file or directory\n\n"},
                      SystemErrorCase{"Unset", 0, ""}, SystemErrorCase{"Negative", -5, ""},
                      SystemErrorCase{"BeyondTheTable", 99999, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrHandlerTest, ReportsTheErrorOfAFailedLibraryCall) {
    // Opening a file in a missing directory fails and sets errno to ENOENT. The report must then
    // carry the "errno=2" lines without any help from the test.
    std::FILE* file = std::fopen("/nonexistent-directory/file", "r");
    ASSERT_EQ(file, nullptr);
    err.check(-4, "open failed");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "open failed\n   -----> Status = -4 *****\n"
              "\nSYSTEM ERROR: errno=2\n No such file or directory\n\n");
}

TEST_F(ErrHandlerTest, FatalShowsTheAbortLineAndEndsWithTheStatus) {
    // ThrowingExitC throws ProgramEndedC with the status, so control comes back here. FAIL catches
    // a fatal that returns normally.
    try {
        err.fatal(-2, "RandomizeC::messageRandomNum(%d) failed:", 7);
        FAIL() << "fatal returned";
    } catch (const ProgramEndedC& ended) {
        EXPECT_EQ(ended.status, -2);
    }
    ASSERT_EQ(box.shown.size(), 1u);  // shown before the end
    EXPECT_EQ(
        box.shown[0].text,
        "RandomizeC::messageRandomNum(7) failed:\n   -----> Status = -2 *****\n" + kAbortLine);
    EXPECT_EQ(box.shown[0].caption, "Lottavo ERROR");
    // The report is emptied before the program ends, as it is after check.
    EXPECT_EQ(err.getMsgLen(), 0);
}

// The report keeps 2047 characters and its last character stays a terminator, however much is
// offered.
class LongReportTest : public ErrHandlerTest {
protected:
    // The length of the report composed from a caller's text of the given length.
    int32_t composedLength(std::size_t callerLength) {
        // The report holds the caller's text plus the status line. Resetting afterwards lets each
        // call start from an empty report.
        const std::string text(callerLength, 'x');
        composeWith(-1, "%s", text.c_str());
        const int32_t length = err.getMsgLen();
        EXPECT_EQ(std::strlen(err.getMsgText()), static_cast<std::size_t>(length));
        err.reset();
        return length;
    }

    // kStatusMinus1 is 29 characters long, so a caller's text of 2018 characters plus this line
    // fills exactly 2047.
    const int32_t statusLine = static_cast<int32_t>(kStatusMinus1.size());
};

TEST_F(LongReportTest, AReportThatFitsIsKeptWhole) {
    EXPECT_EQ(composedLength(2047 - statusLine), 2047);
}

TEST_F(LongReportTest, ALongerReportIsCutAtTheLimit) {
    // One character more is dropped from the end of the status line. At 5000 the status line is
    // lost entirely, and the length is still 2047.
    EXPECT_EQ(composedLength(2048 - statusLine), 2047);
    EXPECT_EQ(composedLength(5000), 2047);
}

TEST_F(LongReportTest, AFullReportTakesNoMore) {
    // 3000 x's already fill all 2047 places, so neither this status line nor the next compose's
    // text adds anything.
    composeWith(-1, "%s", std::string(3000, 'x').c_str());
    composeWith(-2, "more");
    EXPECT_EQ(err.getMsgLen(), 2047);
    EXPECT_EQ(std::string(err.getMsgText()), std::string(2047, 'x'));
}

TEST_F(LongReportTest, TheBoxGetsTheCutReport) {
    // The box receives only the first 2047 'y's, with no status line.
    err.check(-1, "%s", std::string(4000, 'y').c_str());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, std::string(2047, 'y'));
}

TEST_F(ErrHandlerTest, LaterReportsGoToTheServicesSetLast) {
    RecordingMsgBoxC windowBox;
    ThrowingExitC windowExit;
    // setServices redirects every later report. The first box gets nothing more.
    err.setServices(windowBox, windowExit);
    err.check(-1, "after the switch");
    EXPECT_TRUE(box.shown.empty());
    ASSERT_EQ(windowBox.shown.size(), 1u);
    EXPECT_EQ(windowBox.shown[0].text, "after the switch" + kStatusMinus1);
}

TEST(ShowMsgBoxTest, HandsEverythingToTheBoxAndGivesBackTheButton) {
    RecordingMsgBoxC box;
    box.answer = kButtonYes;
    int owner = 0;
    // showMsgBox passes the owner, text, caption and style on unchanged, and returns the button
    // the box answers with.
    EXPECT_EQ(showMsgBox(box, &owner, "the text", "the caption", 0x11024), kButtonYes);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].owner, &owner);
    EXPECT_EQ(box.shown[0].text, "the text");
    EXPECT_EQ(box.shown[0].caption, "the caption");
    EXPECT_EQ(box.shown[0].style, 0x11024u);
}

// The program's own reporter, with its own services: the box on standard error and the end
// through std::exit, whose exit-time handlers run. Exit codes are read as one byte: -2 is 254.
void announceCleanUp() {
    // This line appears on standard error only if fatal ended through std::exit, which runs the
    // handlers registered with atexit.
    std::fputs("exit-time clean-up ran\n", stderr);
}

TEST(ErrHandlerDeathTest, FatalEndsTheProgramThroughTheNormalExit) {
    // The block runs in a child process. The global reporter's box writes to standard error, where
    // the regex matches the caption, the report, the abort line and finally the handler's line.
    EXPECT_EXIT(
        {
            std::atexit(announceCleanUp);
            errno = 0;
            errHandler.fatal(-2, "LottavoDlgC ctor:  Can't init zero seed value");
        },
        ::testing::ExitedWithCode(254),
        "Lottavo ERROR.*LottavoDlgC ctor:  Can't init zero seed value.*Status = -2.*"
        "Fatal Error\\.   Aborting \\.\\.\\..*exit-time clean-up ran");
}

TEST(ErrHandlerDeathTest, CheckLetsTheProgramGoOn) {
    // check shows the report and returns, so the child goes on writing and exits with 0 on its
    // own.
    EXPECT_EXIT(
        {
            errHandler.check(-3, "survived");
            std::fputs("still running\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "survived.*Status = -3.*still running");
}

}  // namespace
}  // namespace lottavo
