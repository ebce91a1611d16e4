// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grade_band.h"

namespace quorvel {

// One finished run of the drill, as the child's record keeps it.
struct FinishedRun {
    std::string when;                        // local date and time it ended, "2026-12-12T17:20:05"
    int band = 0;                            // the band's top factor: 5 or 12
    int seconds = 0;                         // whole seconds, as the time message reports them
    int missed = 0;                          // products answered wrong at least once
    std::vector<Question> missedProducts{};  // those products, in the order they were asked

    friend bool operator==(const FinishedRun&, const FinishedRun&) = default;
};

// The record is CSV (RFC 4180) in UTF-8, one run a line, under a header naming the columns:
//
//   when,band,seconds,missed,missed_products
//   2026-12-12T17:20:05,12,192,3,7x8 6x9 12x4
//
// Columns are found by their names in the header, so a later version may add columns, or move
// them, and this one still reads its own and writes new runs in the header's order. The first
// four must be there; missed_products came later: a record without it reads as before, its runs
// naming no products, and so does a line that ends before it.
inline constexpr std::string_view kRunRecordHeader = "when,band,seconds,missed,missed_products\n";

// The column a record written before the products were kept lacks.
inline constexpr std::string_view kMissedProductsColumn = "missed_products";

// The line a run is stored as under this version's header, with its end of line.
std::string RunRecordLine(const FinishedRun& run);

// The line a run is stored as under a header naming `columns` in its own order: each column this
// version knows holds its value, every other column is left empty. Ends with `lineEnd`.
std::string RunRecordLine(const FinishedRun& run, const std::vector<std::string>& columns,
                          std::string_view lineEnd);

// The shape of a record: its header, and how many of its lines are damaged. A damaged line (too
// few fields, a value that is no number, a date that is no date, products not written as
// "7x8 6x9" with factors from 1 to the band's top) is skipped and counted; so is every line
// under a missing header.
struct RecordShape {
    int damagedLines = 0;
    bool headed = false;               // a header naming the four first columns was found
    std::vector<std::string> columns;  // the header's column names in its order, when headed
    std::string lineEnd = "\n";        // how the header's line ends: "\n", or "\r\n"
    std::size_t headerEnd = 0;         // where the header's text ends, before its line end
};

// What could be read from a record: every run it holds.
struct ReadRecord : RecordShape {
    std::vector<FinishedRun> runs;  // in the order stored
};

ReadRecord ReadRunRecord(std::string_view text);

// What a new run of one band needs of a record, found by checking every line as ReadRunRecord
// does while keeping no run but the band's last few: a long record holds a hundred thousand.
struct BandSummary : RecordShape {
    std::optional<int> bestSeconds;       // the band's shortest time, none without runs
    std::vector<FinishedRun> lastOfBand;  // the band's last runs, at most the count asked for
};

BandSummary SummariseRunRecord(std::string_view text, int band, std::size_t count);

// The record as this version writes it anew: its own header, then each run of `text` that can be
// read, as RunRecordLine writes it. Damaged lines and columns of a later version are left out.
std::string ReadableRunRecord(std::string_view text);

}  // namespace quorvel
