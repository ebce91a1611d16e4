// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// One finished run of the drill, as the child's record keeps it.
struct FinishedRun {
    std::string when;  // local date and time it ended, "2026-12-12T17:20:05"
    int band = 0;      // the band's top factor: 5 or 12
    int seconds = 0;   // whole seconds, as the time message reports them
    int missed = 0;    // products answered wrong at least once

    friend bool operator==(const FinishedRun&, const FinishedRun&) = default;
};

// The record is CSV (RFC 4180) in UTF-8, one run a line, under a header naming the columns:
//
//   when,band,seconds,missed
//   2026-12-12T17:20:05,12,192,3
//
// Columns are found by their names in the header, so a later version may add columns, or move
// them, and this one still reads its four and writes new runs in the header's order.
inline constexpr std::string_view kRunRecordHeader = "when,band,seconds,missed\n";

// The line a run is stored as under this version's header, with its end of line.
std::string RunRecordLine(const FinishedRun& run);

// The line a run is stored as under a header naming `columns` in its own order: each column this
// version knows holds its value, every other column is left empty. Ends with `lineEnd`.
std::string RunRecordLine(const FinishedRun& run, const std::vector<std::string>& columns,
                          std::string_view lineEnd);

// What could be read from a record. A damaged line (too few fields, a value that is no number,
// a date that is no date) is skipped and counted; so is every line under a missing header.
struct ReadRecord {
    std::vector<FinishedRun> runs;  // in the order stored
    int damagedLines = 0;
    bool headed = false;               // a header naming the four columns was found
    std::vector<std::string> columns;  // the header's column names in its order, when headed
    std::string lineEnd = "\n";        // how the header's line ends: "\n", or "\r\n"
};

ReadRecord ReadRunRecord(std::string_view text);

}  // namespace quorvel
