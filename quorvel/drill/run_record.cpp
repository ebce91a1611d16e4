// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace quorvel {
namespace {

using Fields = std::vector<std::string>;

// Reads CSV records one at a time, a line each. A record whose quotes are not closed on its line,
// or that has text after a closing quote, is marked damaged and ends at that line's end, so one
// stray quote cannot swallow the lines after it.
class CsvRecords {
public:
    explicit CsvRecords(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }

    // The next record's fields; `damaged` tells whether they could be read as CSV.
    Fields Next(bool& damaged) {
        Fields fields(1);
        damaged = false;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++at_;
                break;
            }
            if (c == '"') {
                // Quotes open a field or are not CSV.
                if (!fields.back().empty() || !ReadQuoted(fields.back())) {
                    damaged = true;
                    SkipLine();
                    break;
                }
                continue;
            }
            ++at_;
            if (c == ',') {
                fields.emplace_back();
            } else if (c != '\r' || (at_ < text_.size() && text_[at_] != '\n')) {
                fields.back() += c;
            }
        }
        return fields;
    }

private:
    // Reads "..." with "" for a quote, leaving the position after the closing quote; false when
    // the field is not closed on its line or is followed by more than a comma or a line's end.
    bool ReadQuoted(std::string& field) {
        const std::size_t lineEnd = std::min(text_.find('\n', at_), text_.size());
        std::size_t at = at_ + 1;
        std::string value;
        for (;;) {
            const std::size_t quote = text_.find('"', at);
            if (quote >= lineEnd) return false;
            value.append(text_.substr(at, quote - at));
            at = quote + 1;
            if (at < lineEnd && text_[at] == '"') {
                value += '"';
                ++at;
                continue;
            }
            break;
        }
        const std::string_view rest = text_.substr(at, lineEnd - at);
        if (!rest.empty() && rest[0] != ',' && rest != "\r") return false;
        field = std::move(value);
        at_ = at;
        return true;
    }

    void SkipLine() {
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsBlank(const Fields& fields) {
    return fields.size() == 1 &&
           std::all_of(fields[0].begin(), fields[0].end(), [](char c) { return c == ' '; });
}

std::optional<int> WholeNumber(std::string_view text, int most) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most) {
        return std::nullopt;
    }
    return value;
}

// "YYYY-MM-DDTHH:MM:SS", each part in its range.
bool IsLocalDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return false;
    }
    struct Part {
        std::size_t at, length;
        int least, most;
    };
    constexpr std::array<Part, 6> kParts{{{0, 4, 1, 9999},
                                          {5, 2, 1, 12},
                                          {8, 2, 1, 31},
                                          {11, 2, 0, 23},
                                          {14, 2, 0, 59},
                                          {17, 2, 0, 60}}};
    return std::all_of(kParts.begin(), kParts.end(), [&](const Part& part) {
        const std::string_view digits = text.substr(part.at, part.length);
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        const std::optional<int> value = WholeNumber(digits, part.most);
        return value && *value >= part.least;
    });
}

// Where the header puts each of the four columns this version reads.
struct Columns {
    std::size_t when, band, seconds, missed;

    std::size_t Needed() const { return std::max({when, band, seconds, missed}) + 1; }
};

std::optional<Columns> FindColumns(const Fields& header) {
    const auto column = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto found = std::find(header.begin(), header.end(), name);
        if (found == header.end()) return std::nullopt;
        return static_cast<std::size_t>(found - header.begin());
    };
    const auto when = column("when"), band = column("band"), seconds = column("seconds"),
               missed = column("missed");
    if (!when || !band || !seconds || !missed) return std::nullopt;
    return Columns{*when, *band, *seconds, *missed};
}

// Far above anything a run can reach, low enough that no sum of them overflows.
constexpr int kMostCount = 1'000'000;

std::optional<FinishedRun> ReadRun(const Fields& fields, const Columns& columns) {
    if (fields.size() < columns.Needed() || !IsLocalDateTime(fields[columns.when])) {
        return std::nullopt;
    }
    const auto band = WholeNumber(fields[columns.band], kMostCount);
    const auto seconds = WholeNumber(fields[columns.seconds], kMostCount);
    const auto missed = WholeNumber(fields[columns.missed], kMostCount);
    if (!band || *band == 0 || !seconds || !missed) return std::nullopt;
    return FinishedRun{fields[columns.when], *band, *seconds, *missed};
}

}  // namespace

std::string RunRecordLine(const FinishedRun& run) {
    // The date is digits and signs, the rest numbers: nothing in a line ever needs quotes.
    return run.when + ',' + std::to_string(run.band) + ',' + std::to_string(run.seconds) + ',' +
           std::to_string(run.missed) + '\n';
}

ReadRecord ReadRunRecord(std::string_view text) {
    ReadRecord read;
    CsvRecords records(text);
    std::optional<Columns> columns;
    bool headerSeen = false;
    while (!records.AtEnd()) {
        bool damaged = false;
        const Fields fields = records.Next(damaged);
        if (!damaged && IsBlank(fields)) continue;
        if (!headerSeen) {
            headerSeen = true;
            if (!damaged) columns = FindColumns(fields);
            read.headed = columns.has_value();
            if (!columns) ++read.damagedLines;
            continue;
        }
        const std::optional<FinishedRun> run =
            damaged || !columns ? std::nullopt : ReadRun(fields, *columns);
        if (run) {
            read.runs.push_back(*run);
        } else {
            ++read.damagedLines;
        }
    }
    return read;
}

}  // namespace quorvel
