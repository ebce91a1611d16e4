// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "record_file_io.h"
#include "run_book.h"

namespace quorvel {

// The local date and time now, as a record stores it.
std::string LocalDateTimeNow();

// Keeps the runs in one record file. Each run replaces the file by a complete new one (written
// beside it, synced, then renamed over it), so a crash or a full disk leaves the old record
// whole. A record that cannot be read, or has damaged lines, is never written over: it is
// renamed aside with the date ("runs-damaged-2026-12-12.csv") and a new one begun with the runs
// that could be read. A record name that is a symbolic link is followed: the file it leads to is
// replaced, or renamed aside, in its own folder, so the link goes on working; the replaced file
// keeps its permission bits. A record begun before the products missed were kept gains their
// column at the end of its header, its lines as they were.
class FileRunBook : public RunBook {
public:
    explicit FileRunBook(std::filesystem::path file,
                         std::function<std::string()> now = LocalDateTimeNow);

    RecordedRuns Record(const RunResult& result) override;
    std::vector<FinishedRun> Runs() const override;
    std::vector<FinishedRun> RecentRuns(int band, std::size_t count) const override;

private:
    // The record as it stands, through its links; missing when there is none to read.
    WholeFile ReadKept() const;

    std::filesystem::path file_;
    std::function<std::string()> now_;
};

}  // namespace quorvel
