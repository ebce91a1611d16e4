// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_file.h"

#include <algorithm>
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
    return FolderOf(file) / (name + file.extension().string());
}

// Renames a record that may not be written over out of the way, keeping every byte of it, and
// gives the name it now has.
FileProblem PutAside(const std::filesystem::path& file, const std::string& date,
                     std::string& asideName) {
    constexpr int kAttempts = 100;
    FileProblem problem;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        bool taken = false;
        const std::filesystem::path aside = AsideName(file, date, attempt);
        problem = RenameWithoutReplacing(file, aside, taken);
        if (!taken) {
            if (!problem.Failed()) asideName = aside.filename().string();
            return problem;
        }
    }
    return problem;
}

// The band's progress with `run` added after the runs of `earlier`, which holds one run fewer
// than the result window shows.
BandProgress ProgressWith(BandSummary& earlier, const FinishedRun& run) {
    BandProgress progress;
    progress.newBest = !earlier.bestSeconds || run.seconds < *earlier.bestSeconds;
    progress.bestSeconds = std::min(earlier.bestSeconds.value_or(run.seconds), run.seconds);
    progress.lastRuns = std::move(earlier.lastOfBand);
    progress.lastRuns.push_back(run);
    return progress;
}

void Note(RecordedRuns& recorded, const FileProblem& problem) {
    recorded.problem = problem.Line();
    recorded.reason = problem.reason;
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
    const FinishedRun run{now_(), result.band, result.seconds, result.missed,
                          result.missedProducts};
    RecordedRuns recorded;
    BandSummary none;
    if (file_.empty()) {
        recorded.band = ProgressWith(none, run);
        Note(recorded, {{}, "there is no folder to keep the record in"});
        return recorded;
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // A record kept elsewhere through a link is replaced where it is, and the link stays.
    const LinkEnd end = FollowLinks(file_);
    if (end.problem.Failed()) {
        recorded.band = ProgressWith(none, run);
        Note(recorded, end.problem);
        return recorded;
    }
    const std::filesystem::path& file = end.file;
    const FolderLock lock(FolderOf(file));

    // Every line is checked, but of the runs only the band's last few are made.
    const WholeFile whole = ReadWholeFile(file);
    BandSummary read = whole.state == WholeFile::State::Read
                           ? SummariseRunRecord(whole.bytes.View(), run.band, kRecentRunsOfBand - 1)
                           : BandSummary{};
    recorded.band = ProgressWith(read, run);
    const std::string date = run.when.substr(0, 10);

    if (whole.state == WholeFile::State::Unreadable || read.damagedLines > 0) {
        const FileProblem aside = PutAside(file, date, recorded.setAside);
        if (aside.Failed()) {
            Note(recorded, aside);
            return recorded;
        }
        Note(recorded,
             ReplaceWholeFile(file, {ReadableRunRecord(whole.bytes.View()), RunRecordLine(run)}));
    } else if (!read.headed) {  // missing, empty, or blank lines only
        Note(recorded, ReplaceWholeFile(file, {kRunRecordHeader, RunRecordLine(run)}));
    } else {
        // The record as it stands, byte for byte, so columns of a later version stay; the new
        // line in the header's column order and with its line ends. An older header gains the
        // products' column; its lines have nothing in it and read so.
        const bool addColumn = std::find(read.columns.begin(), read.columns.end(),
                                         kMissedProductsColumn) == read.columns.end();
        if (addColumn) read.columns.emplace_back(kMissedProductsColumn);
        const std::string line = RunRecordLine(run, read.columns, read.lineEnd);
        // Views all: a conditional mixing texts and a string would make a temporary string.
        const std::string_view bytes = whole.bytes.View();
        const std::size_t split = addColumn ? read.headerEnd : bytes.size();
        const std::string_view added = addColumn ? std::string_view(",") : std::string_view();
        const std::string_view column = addColumn ? kMissedProductsColumn : std::string_view();
        const char last = bytes.back();
        const std::string_view separator = last == '\n'   ? std::string_view()
                                           : last == '\r' ? std::string_view("\n")
                                                          : std::string_view(read.lineEnd);
        Note(recorded, ReplaceWholeFile(file, {bytes.substr(0, split), added, column,
                                               bytes.substr(split), separator, line}));
    }
    return recorded;
}

std::vector<FinishedRun> FileRunBook::Runs() const {
    const WholeFile whole = ReadKept();
    return whole.state == WholeFile::State::Read ? ReadRunRecord(whole.bytes.View()).runs
                                                 : std::vector<FinishedRun>{};
}

std::vector<FinishedRun> FileRunBook::RecentRuns(int band, std::size_t count) const {
    const WholeFile whole = ReadKept();
    return whole.state == WholeFile::State::Read
               ? SummariseRunRecord(whole.bytes.View(), band, count).lastOfBand
               : std::vector<FinishedRun>{};
}

WholeFile FileRunBook::ReadKept() const {
    if (file_.empty()) return {};
    const LinkEnd end = FollowLinks(file_);
    if (end.problem.Failed()) return {};
    return ReadWholeFile(end.file);
}

}  // namespace quorvel
