// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_printing.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kHeader(kRunRecordHeader);

// A private folder for each test, the record "runs.csv" inside it, and a book on it whose clock
// reads whatever the test sets.
class FileRunBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quorvel-runs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "Quorvel" / "runs.csv";
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(file_.parent_path(), fs::perms::owner_all, error);
        fs::remove_all(folder_, error);
    }

    RecordedRuns Record(int band, int seconds, int missed = 0) {
        FileRunBook book(file_, [this] { return now_; });
        return book.Record({band, seconds, missed});
    }

    void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names in the record's folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    fs::path file_;
    std::string now_ = "2026-12-12T17:20:05";
};

TEST_F(FileRunBookTest, TheFirstRunBeginsTheRecordTheNextAreAddedToIt) {
    RecordedRuns first = Record(12, 192, 3);
    EXPECT_EQ(first.problem, "");
    EXPECT_EQ(first.runs, (std::vector<FinishedRun>{{now_, 12, 192, 3}}));
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,12,192,3\n");

    now_ = "2026-12-13T08:00:00";
    RecordedRuns second = Record(5, 61);
    EXPECT_EQ(second.problem, "");
    EXPECT_EQ(second.runs,
              (std::vector<FinishedRun>{{"2026-12-12T17:20:05", 12, 192, 3}, {now_, 5, 61, 0}}));
    EXPECT_EQ(Contents(file_),
              kHeader + "2026-12-12T17:20:05,12,192,3\n2026-12-13T08:00:00,5,61,0\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));  // no temporary file left
}

TEST_F(FileRunBookTest, ALaterVersionsRecordIsKeptByteForByte) {
    const std::string later =
        "when,band,seconds,missed,hints\r\n2026-12-10T09:00:00,5,100,1,\"7 X 8, 6 X 9\"";
    Write(file_, later);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.runs.size(), 2u);
    EXPECT_EQ(Contents(file_), later + "\n2026-12-12T17:20:05,5,90,0\n");
}

TEST_F(FileRunBookTest, AnEmptyRecordIsBegunAgain) {
    Write(file_, "\n");
    EXPECT_EQ(Record(5, 90).problem, "");
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,5,90,0\n");
}

TEST_F(FileRunBookTest, ADamagedRecordIsPutAsideWholeAndANewOneBegunWithWhatCouldBeRead) {
    const std::string damaged = kHeader + "2026-12-10T09:00:00,5,100,1\n2026-12-11T0\x01\x02\n" +
                                "2026-12-11T09:30:00,5,80,0\n";
    Write(file_, damaged);
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.runs.size(), 3u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs-damaged-2026-12-12.csv", "runs.csv"}));
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12.csv"), damaged);
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-10T09:00:00,5,100,1\n" +
                                   "2026-12-11T09:30:00,5,80,0\n2026-12-12T17:20:05,5,90,0\n");
}

TEST_F(FileRunBookTest, AnAsideNameAlreadyTakenIsNeverWrittenOver) {
    Write(file_.parent_path() / "runs-damaged-2026-12-12.csv", "first");
    Write(file_.parent_path() / "runs-damaged-2026-12-12-2.csv", "second");
    Write(file_, "garbage\n");
    EXPECT_EQ(Record(12, 300).problem, "");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12.csv"), "first");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12-2.csv"), "second");
    EXPECT_EQ(Contents(file_.parent_path() / "runs-damaged-2026-12-12-3.csv"), "garbage\n");
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,12,300,0\n");
}

TEST_F(FileRunBookTest, ARecordThatCannotBeReadIsPutAsideUntouched) {
    // A folder in the record's place opens but cannot be read, even for root.
    fs::create_directories(file_ / "inside");
    const RecordedRuns recorded = Record(5, 90);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.runs, (std::vector<FinishedRun>{{now_, 5, 90, 0}}));
    EXPECT_TRUE(fs::is_directory(file_.parent_path() / "runs-damaged-2026-12-12.csv" / "inside"));
    EXPECT_EQ(Contents(file_), kHeader + "2026-12-12T17:20:05,5,90,0\n");
}

TEST_F(FileRunBookTest, AFullDiskLeavesTheOldRecordWholeAndTheChildStillGetsTheRun) {
    const std::string before = kHeader + std::string("2026-12-10T09:00:00,5,100,1\n");
    Write(file_, before);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending us
    rlimit limited = saved;
    limited.rlim_cur = before.size() + 5;
    setrlimit(RLIMIT_FSIZE, &limited);
    const RecordedRuns recorded = Record(5, 90);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(recorded.problem.find("runs.csv"), std::string::npos) << recorded.problem;
    EXPECT_EQ(recorded.runs.size(), 2u);
    EXPECT_EQ(Contents(file_), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

TEST_F(FileRunBookTest, NoFolderToKeepItInStillGivesTheRun) {
    FileRunBook book(fs::path(), [this] { return now_; });
    const RecordedRuns recorded = book.Record({5, 90, 2});
    EXPECT_FALSE(recorded.problem.empty());
    EXPECT_EQ(recorded.runs, (std::vector<FinishedRun>{{now_, 5, 90, 2}}));
}

// A read-only folder stops only an unprivileged user, so the record is made in a child process
// that gives up root first where it has it; the child reports what it was given back.
TEST_F(FileRunBookTest, AReadOnlyFolderLeavesTheRecordAsItWasAndTheChildStillGetsTheRun) {
    const std::string before = kHeader + std::string("2026-12-10T09:00:00,5,100,1\n");
    Write(file_, before);
    ::chmod(folder_.c_str(), 0755);
    ::chmod(file_.parent_path().c_str(), 0555);
    ::chmod(file_.c_str(), 0644);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const RecordedRuns recorded = Record(5, 90);
        const std::string report = std::to_string(recorded.runs.size()) + "\n" + recorded.problem;
        const bool written = ::write(pipeEnds[1], report.data(), report.size()) ==
                             static_cast<ssize_t>(report.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::istringstream lines(report);
    std::string count, problem;
    std::getline(lines, count);
    std::getline(lines, problem);
    EXPECT_EQ(count, "2");
    EXPECT_NE(problem.find("Permission denied"), std::string::npos) << problem;
    EXPECT_EQ(Contents(file_), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"runs.csv"}));
}

}  // namespace
}  // namespace quorvel
