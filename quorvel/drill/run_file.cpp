// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_file.h"

#include <ctime>
#include <system_error>

#include "record_file_io.h"

namespace quorvel {
namespace {

// "runs.csv" becomes "runs-damaged-2026-12-12.csv", then "...-2.csv" and on if that is taken.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& date,
                                int attempt) {
    std::string name = file.stem().string() + "-damaged-" + date;
    if (attempt > 1) name.append(1, '-').append(std::to_string(attempt));
    return file.parent_path() / (name + file.extension().string());
}

// Renames a record that may not be written over out of the way, keeping every byte of it.
std::string PutAside(const std::filesystem::path& file, const std::string& date) {
    constexpr int kAttempts = 100;
    std::string problem;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        bool taken = false;
        problem = RenameWithoutReplacing(file, AsideName(file, date, attempt), taken);
        if (!taken) return problem;
    }
    return problem;
}

std::string RecordOf(const std::vector<FinishedRun>& runs) {
    std::string text(kRunRecordHeader);
    for (const FinishedRun& run : runs) text += RunRecordLine(run);
    return text;
}

}  // namespace

std::string LocalDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    if (!localtime_r(&now, &local) ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0) {
        return "1970-01-01T00:00:00";
    }
    return text;
}

FileRunBook::FileRunBook(std::filesystem::path file, std::function<std::string()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

RecordedRuns FileRunBook::Record(const RunResult& result) {
    const FinishedRun run{now_(), result.band, result.seconds, result.missed};
    RecordedRuns recorded;
    if (file_.empty()) {
        recorded.runs = {run};
        recorded.problem = "there is no folder to keep the record in";
        return recorded;
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const FolderLock lock(file_.parent_path());

    const WholeFile whole = ReadWholeFile(file_);
    const ReadRecord read =
        whole.state == WholeFile::State::Read ? ReadRunRecord(whole.bytes) : ReadRecord{};
    recorded.runs = read.runs;
    recorded.runs.push_back(run);

    std::string next;
    if (whole.state == WholeFile::State::Unreadable || read.damagedLines > 0) {
        recorded.problem = PutAside(file_, run.when.substr(0, 10));
        if (!recorded.problem.empty()) return recorded;
        next = RecordOf(recorded.runs);
    } else if (!read.headed) {  // empty, or blank lines only
        next = RecordOf(recorded.runs);
    } else {
        // The record as it stands, byte for byte, so columns of a later version stay.
        next = whole.bytes;
        if (next.back() != '\n') next += '\n';
        next += RunRecordLine(run);
    }
    recorded.problem = ReplaceWholeFile(file_, next);
    return recorded;
}

}  // namespace quorvel
