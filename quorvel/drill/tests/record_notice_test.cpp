// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "row_name.h"

namespace quorvel {
namespace {

// kFull joins a path and a reason with a colon. The line shown to the user carries only the
// reason, while the log carries the whole problem.
constexpr const char* kFull = "/home/child/.local/share/Quorvel/runs.csv: No space left on device";
constexpr const char* kAside = "runs-damaged-2026-12-12.csv";

// Problem, reason and the set-aside file name go into a RecordedRuns. The line and the log are the
// texts expected from it.
struct NoticeRow {
    std::string name;
    std::string problem, reason, setAside;
    std::string line, log;
};

class RecordNoticeTest : public ::testing::TestWithParam<NoticeRow> {};

// The line and the log are both built from the same RecordedRuns, so each row checks the two texts
// together.
TEST_P(RecordNoticeTest, TellsOfALostRunFirstThenOfARecordSetAside) {
    const NoticeRow& row = GetParam();
    RecordedRuns recorded;
    recorded.problem = row.problem;
    recorded.reason = row.reason;
    recorded.setAside = row.setAside;
    EXPECT_EQ(RecordNoticeLine(recorded), row.line);
    EXPECT_EQ(RecordNoticeLog(recorded), row.log);
}

// Nothing set gives two empty texts. A reason that already ends in a full stop gets no second one.
// A problem with no reason gives a line ending at "saved." while the log still names the problem.
// A set-aside file alone gives the same sentence in both texts; with both present, the lost run
// comes first and a space joins the two sentences.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordNoticeTest,
    ::testing::Values(
        NoticeRow{"kept", "", "", "", "", ""},
        NoticeRow{"not kept", kFull, "No space left on device", "",
                  "This run could not be saved: No space left on device.",
                  std::string("This run could not be saved: ") + kFull + "."},
        NoticeRow{"not kept, a reason with its own full stop",
                  "/data/runs.csv: Disk quota exceeded.", "Disk quota exceeded.", "",
                  "This run could not be saved: Disk quota exceeded.",
                  "This run could not be saved: /data/runs.csv: Disk quota exceeded."},
        NoticeRow{"not kept, no reason given", "there is no folder to keep the record in", "", "",
                  "This run could not be saved.",
                  "This run could not be saved: there is no folder to keep the record in."},
        NoticeRow{"set aside", "", "", kAside,
                  "Your old record had damaged lines; it was kept as runs-damaged-2026-12-12.csv.",
                  "Your old record had damaged lines; it was kept as runs-damaged-2026-12-12.csv."},
        NoticeRow{"set aside then not kept", kFull, "No space left on device", kAside,
                  "This run could not be saved: No space left on device. Your old record had "
                  "damaged lines; it was kept as runs-damaged-2026-12-12.csv.",
                  std::string("This run could not be saved: ") + kFull +
                      ". Your old record had damaged lines; it was kept as "
                      "runs-damaged-2026-12-12.csv."}),
    NamedBy<&NoticeRow::name>{});

}  // namespace
}  // namespace quorvel
