// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_file.h"
#include "run_printing.h"

namespace quorvel {

// A private folder for each test, the record "runs.csv" inside it, and a book on it whose clock
// reads whatever the test sets.
class FileRunBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-runs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "Quorvel" / "runs.csv";
    }
    void TearDown() override {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, error)) {
            if (entry.is_directory(error) && !entry.is_symlink(error)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             error);
            }
        }
        std::filesystem::remove_all(folder_, error);
    }

    RecordedRuns Record(int band, int seconds, int missed = 0,
                        std::vector<Question> products = {}) {
        FileRunBook book(file_, [this] { return now_; });
        return book.Record({band, seconds, missed, std::move(products)});
    }

    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names in a folder, sorted; the record's folder unless told.
    std::vector<std::string> Names(const std::filesystem::path& folder = {}) const {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder.empty() ? file_.parent_path() : folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs `work` in a child process and gives back what it returned, for what must not touch
    // this process (limits, users). Empty with a test failure when the child did not report.
    static std::string InChild(const std::function<std::string()>& work) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            const std::string report = work();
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
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            ADD_FAILURE() << "the child failed: " << status;
            return {};
        }
        return report;
    }

    // What recording a run of band 5 in 90 seconds told, in a child process that `restrict`
    // has first held back (a user without rights, a file size limit).
    struct ChildRecording {
        std::string count, reason,
            problem;  // the band's runs given back, the reason, the whole problem
    };
    ChildRecording RecordInChild(const std::function<void()>& restrict) {
        const std::string report = InChild([this, & restrict] {
            restrict();
            const RecordedRuns recorded = Record(5, 90);
            return std::to_string(recorded.band.lastRuns.size()) + "\n" + recorded.reason + "\n" +
                   recorded.problem;
        });
        std::istringstream lines(report);
        ChildRecording told;
        std::getline(lines, told.count);
        std::getline(lines, told.reason);
        std::getline(lines, told.problem);
        return told;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::string now_ = "2026-12-12T17:20:05";
};

}  // namespace quorvel
