// SPDX-License-Identifier: GPL-3.0-or-later
// A record reached through a symbolic link, and the permission bits a record keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "row_name.h"
#include "run_file.h"
#include "run_file_fixture.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Copied into a std::string so it can be joined to the expected lines with +.
const std::string kHeader(kRunRecordHeader);
// What Record(5, 90) writes at the fixture's default clock: the time, the band, the seconds, no
// misses, and an empty last column after the final comma because no products were missed.
const std::string kFirstLine = "2026-12-12T17:20:05,5,90,0,\n";
// What RecordTwice's second run writes: band 12, 300 seconds, one missed, at the clock set in
// between.
const std::string kSecondLine = "2026-12-13T08:00:00,12,300,1,\n";

// Masks with 07777 to keep the permission, set-id and sticky bits and drop the file-type bits, so
// a mode compares directly with 0640; gives 0 when stat fails, which no expected mode below
// equals.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The record kept in another folder (a synced one), the record's name a link to it.
class LinkedRecordTest : public FileRunBookTest {
protected:
    // Makes the record's folder and the synced folder but not the target file, so each test
    // decides whether the target exists before the link is made.
    void SetUp() override {
        FileRunBookTest::SetUp();
        synced_ = folder_ / "Synced";
        target_ = synced_ / "quorvel-runs.csv";
        fs::create_directories(file_.parent_path());
        fs::create_directories(synced_);
    }

    // Each run must record without a problem; the clock moves between the two so the second run's
    // line is kSecondLine and not a copy of the first.
    void RecordTwice() {
        EXPECT_EQ(Record(5, 90).problem, "");
        now_ = "2026-12-13T08:00:00";
        EXPECT_EQ(Record(12, 300, 1).problem, "");
    }

    fs::path synced_;
    fs::path target_;
};

// One way of linking the record's name to the target, named after its row.
struct LinkCase {
    std::string name;
    bool relative;  // the link names its target from its own folder
    bool chained;   // through a second link in between
};

class LinkKindTest : public LinkedRecordTest, public ::testing::WithParamInterface<LinkCase> {};

// The link must survive both writes and still hold the same text, and the synced folder must hold
// only the target, so no temporary file was left beside it.
TEST_P(LinkKindTest, TheLinkStaysAndItsTargetHoldsEveryRun) {
    const LinkCase& row = GetParam();
    Write(target_, "");
    // A relative target is resolved from the link's own folder, so "../Synced" climbs out of the
    // record's folder into the synced one.
    fs::path pointed = row.relative ? fs::path("../Synced/quorvel-runs.csv") : target_;
    if (row.chained) {
        fs::create_symlink(pointed, file_.parent_path() / "between.csv");
        // The outer link names the in-between link by a name relative to the folder they share.
        pointed = "between.csv";
    }
    fs::create_symlink(pointed, file_);

    RecordTwice();
    EXPECT_TRUE(fs::is_symlink(file_));
    // read_symlink returns the stored text, so a link rewritten with an absolute path or pointed
    // past the middle link would fail here.
    EXPECT_EQ(fs::read_symlink(file_), pointed);
    EXPECT_EQ(Contents(target_), kHeader + kFirstLine + kSecondLine);
    EXPECT_EQ(Names(synced_), (std::vector<std::string>{"quorvel-runs.csv"}));
}

// NamedBy turns each row's name into a test name: row 2, "a chain of two", becomes
// "2_a_chain_of_two".
INSTANTIATE_TEST_SUITE_P(Links, LinkKindTest,
                         ::testing::Values(LinkCase{"absolute", false, false},
                                           LinkCase{"relative", true, false},
                                           LinkCase{"a chain of two", true, true}),
                         NamedBy<&LinkCase::name>());

// The link dangles, but its target's folder exists from SetUp, so recording must create the target
// there and keep the link.
TEST_F(LinkedRecordTest, ALinkToAFileNotYetMadeMakesItInTheLinksFolder) {
    fs::create_symlink(target_, file_);
    RecordTwice();
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Contents(target_), kHeader + kFirstLine + kSecondLine);
}

// The folder the link points into is missing. The run is still given back, the problem names that
// folder, and the book must not create the folder.
TEST_F(LinkedRecordTest, ALinkIntoAMissingFolderKeepsNothingAndMakesNoFolder) {
    const fs::path away = folder_ / "Unplugged" / "runs.csv";
    fs::create_symlink(away, file_);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.reason, "No such file or directory");
    EXPECT_EQ(recorded.problem, away.parent_path().string() + ": No such file or directory");
    EXPECT_EQ(recorded.band.lastRuns, (std::vector<FinishedRun>{{now_, 5, 90, 0}}));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_FALSE(fs::exists(away.parent_path()));
}

// The link names itself, so following it loops; no temporary or aside file may appear next to it.
TEST_F(LinkedRecordTest, ALinkThatLoopsKeepsNothingAndStays) {
    fs::create_symlink("runs.csv", file_);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.reason, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// The damaged file is renamed aside beside itself; renaming the link aside instead would leave
// the damaged bytes where the new record is then written.
TEST_F(LinkedRecordTest, ADamagedLinkedRecordIsPutAsideBesideItsTarget) {
    // One readable line without the products column, then an unreadable one.
    const std::string damaged = kHeader + "2026-12-10T09:00:00,5,100,1\ngarbage\n";
    Write(target_, damaged);
    fs::create_symlink(target_, file_);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    // The aside name is the target's stem, "-damaged-" and the clock's date part before the T, so
    // it is built from the linked file's name and not the link's.
    EXPECT_EQ(recorded.setAside, "quorvel-runs-damaged-2026-12-12.csv");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Contents(synced_ / "quorvel-runs-damaged-2026-12-12.csv"), damaged);
    // The readable line is written back with its empty products column added, and the new run
    // follows it.
    EXPECT_EQ(Contents(target_), kHeader + "2026-12-10T09:00:00,5,100,1,\n" + kFirstLine);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

// The target's 0640 must survive both writes made through the link.
TEST_F(LinkedRecordTest, ALinkedRecordKeepsItsPermissions) {
    Write(target_, "");
    ::chmod(target_.c_str(), 0640);
    fs::create_symlink(target_, file_);
    RecordTwice();
    EXPECT_EQ(ModeOf(target_), 0640u);
}

struct ModeCase {
    std::string name;
    // A nonzero mode is applied to a record written before the run; 0 leaves no record.
    mode_t existing;  // 0: no record yet
    mode_t umask;
    mode_t expected;
};

// Initialising saved_ runs before SetUp. It sets the umask to 022 for the fixture's own writes and
// keeps the process's previous mask, and TearDown puts that mask back so later tests see the
// original.
class RecordModeTest : public FileRunBookTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    void TearDown() override {
        ::umask(saved_);
        FileRunBookTest::TearDown();
    }
    mode_t saved_ = ::umask(022);
};

TEST_P(RecordModeTest, AnExistingRecordKeepsItsModeANewOneFollowsTheUmask) {
    const ModeCase& row = GetParam();
    // The existing record is written under umask 022, then given the row's mode explicitly, so
    // that mode does not depend on the umask.
    if (row.existing != 0) {
        Write(file_, kHeader);
        ::chmod(file_.c_str(), row.existing);
    }
    ::umask(row.umask);
    EXPECT_EQ(Record(5, 90).problem, "");
    EXPECT_EQ(Contents(file_), kHeader + kFirstLine);
    EXPECT_EQ(ModeOf(file_), row.expected);
}

// Each existing mode is paired with a umask that would give a different mode to a new file: 0644
// under 077 would become 0600. For new records the mode is 0666 without the umask bits: 0666 under
// 077 gives 0600.
INSTANTIATE_TEST_SUITE_P(Modes, RecordModeTest,
                         ::testing::Values(ModeCase{"0644 stays", 0644, 077, 0644},
                                           ModeCase{"0640 stays", 0640, 022, 0640},
                                           ModeCase{"0600 stays", 0600, 022, 0600},
                                           ModeCase{"0664 stays", 0664, 077, 0664},
                                           ModeCase{"new under umask 022", 0, 022, 0644},
                                           ModeCase{"new under umask 077", 0, 077, 0600},
                                           ModeCase{"new under umask 002", 0, 002, 0664}),
                         NamedBy<&ModeCase::name>());

}  // namespace
}  // namespace quorvel
