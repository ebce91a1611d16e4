// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <optional>

namespace quorvel {
namespace {

// The products of a run as the record writes them: "7x8 6x9", in the order asked.
std::string ProductsText(const std::vector<Question>& products) {
    std::string text;
    for (const Question& product : products) {
        if (!text.empty()) text += ' ';
        text += std::to_string(product.a) + 'x' + std::to_string(product.b);
    }
    return text;
}

// The columns this version reads and writes, in the order of its own header. A record may lack
// a column that is not required; its runs then read without it.
struct Column {
    std::string_view name;
    bool required;
    std::string (*text)(const FinishedRun&);
};
constexpr std::array<Column, 5> kColumns{{
    {"when", true, [](const FinishedRun& run) { return run.when; }},
    {"band", true, [](const FinishedRun& run) { return std::to_string(run.band); }},
    {"seconds", true, [](const FinishedRun& run) { return std::to_string(run.seconds); }},
    {"missed", true, [](const FinishedRun& run) { return std::to_string(run.missed); }},
    {kMissedProductsColumn, false,
     [](const FinishedRun& run) { return ProductsText(run.missedProducts); }},
}};
enum ColumnIndex : std::size_t { kWhen, kBand, kSeconds, kMissed, kProducts };

using Fields = std::vector<std::string_view>;

// Reads CSV records one at a time, a line each. A record whose quotes are not closed on its line,
// or that has text after a closing quote, is damaged and ends at that line's end, so one stray
// quote cannot swallow the lines after it. Fields are views into the text, or into the reader
// for a quoted field with doubled quotes, valid until the next record is read.
class CsvRecords {
public:
    explicit CsvRecords(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }

    // Where the last record read begins in the text, and where it ends, before its line end.
    std::size_t LastStart() const { return lastStart_; }
    std::size_t LastEnd() const { return lastEnd_; }

    // The next record's fields; false when they could not be read as CSV. `crlf` tells that
    // its line ended with a carriage return, which is no part of the last field.
    bool Next(Fields& fields, bool& crlf) {
        lastStart_ = at_;
        fields.clear();
        // A plain line is split in one look at each byte, as a long record is mostly such
        // lines; a quote sends the line to the reader of quoted fields.
        const char* const text = text_.data();
        std::size_t at = at_, field = at_;
        for (; at < text_.size() && text[at] != '\n'; ++at) {
            if (text[at] == ',') {
                fields.emplace_back(text + field, at - field);
                field = at + 1;
            } else if (text[at] == '"') {
                fields.clear();
                return NextQuoted(fields, crlf);
            }
        }
        crlf = at > at_ && text[at - 1] == '\r';
        lastEnd_ = crlf ? at - 1 : at;
        fields.emplace_back(text + field, lastEnd_ - field);
        at_ = at + 1;
        return true;
    }

private:
    bool NextQuoted(Fields& fields, bool& crlf) {
        const char* start = text_.data() + at_;
        const void* newline = std::memchr(start, '\n', text_.size() - at_);
        std::string_view line(
            start, newline ? static_cast<const char*>(newline) - start : text_.size() - at_);
        at_ += line.size() + 1;
        crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        lastEnd_ = static_cast<std::size_t>(line.data() - text_.data()) + line.size();
        return SplitQuoted(line, fields);
    }

    // Quotes open a field or are not CSV: "..." with "" for a quote, then a comma or the end.
    bool SplitQuoted(std::string_view line, Fields& fields) {
        unquoted_.clear();
        for (;;) {
            if (line.empty() || line[0] != '"') {
                const std::size_t comma = line.find(',');
                const std::string_view field = line.substr(0, comma);
                if (field.find('"') != std::string_view::npos) return false;
                fields.push_back(field);
                if (comma == std::string_view::npos) return true;
                line.remove_prefix(comma + 1);
                continue;
            }
            const std::optional<std::size_t> end = ReadQuoted(line, fields);
            if (!end) return false;
            line.remove_prefix(*end);
            if (line.empty()) return true;
            if (line[0] != ',') return false;
            line.remove_prefix(1);
        }
    }

    // The quoted field at the start of `line` added to `fields`; how far it reaches, none when
    // it is not closed.
    std::optional<std::size_t> ReadQuoted(std::string_view line, Fields& fields) {
        std::size_t quote = line.find('"', 1);
        if (quote == std::string_view::npos) return std::nullopt;
        if (quote + 1 >= line.size() || line[quote + 1] != '"') {
            fields.push_back(line.substr(1, quote - 1));
            return quote + 1;
        }
        std::string& value = unquoted_.emplace_back(line.substr(1, quote));
        for (std::size_t at = quote + 2;;) {
            quote = line.find('"', at);
            if (quote == std::string_view::npos) return std::nullopt;
            value.append(line.substr(at, quote - at));
            at = quote + 1;
            if (at < line.size() && line[at] == '"') {
                value += '"';
                ++at;
                continue;
            }
            fields.push_back(value);
            return at;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t lastStart_ = 0;
    std::size_t lastEnd_ = 0;
    std::deque<std::string> unquoted_;  // stays put while it grows, so views into it hold
};

bool IsBlank(const Fields& fields) {
    return fields.size() == 1 &&
           std::all_of(fields[0].begin(), fields[0].end(), [](char c) { return c == ' '; });
}

// Decimal digits, at most nine, up to `most`. A minus sign is taken before zeros only, the one
// negative text that reads as no negative number.
std::optional<int> WholeNumber(std::string_view text, int most) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    const bool minus = text[0] == '-';
    if (minus) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if ((minus && value != 0) || value > most) return std::nullopt;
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
    // Read digit by digit: every run of a long record has its date checked.
    return std::all_of(kParts.begin(), kParts.end(), [&](const Part& part) {
        int value = 0;
        for (const char c : text.substr(part.at, part.length)) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return value >= part.least && value <= part.most;
    });
}

// Where a header puts each of this version's columns: the first column of that name, or
// kAbsent for a column it may lack.
using Columns = std::array<std::size_t, kColumns.size()>;
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

template <typename Names>
std::optional<Columns> FindColumns(const Names& header) {
    Columns columns{};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const auto found = std::find(header.begin(), header.end(), kColumns[i].name);
        if (found == header.end() && kColumns[i].required) return std::nullopt;
        columns[i] =
            found == header.end() ? kAbsent : static_cast<std::size_t>(found - header.begin());
    }
    return columns;
}

// The last field a line must have: that of the rightmost required column.
std::size_t LastRequired(const Columns& columns) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (kColumns[i].required) last = std::max(last, columns[i]);
    }
    return last;
}

// Far above anything a run can reach, low enough that no sum of them overflows.
constexpr int kMostCount = 1'000'000;

// A factor as the record writes it, read from `text` at `at` up to `end`: decimal digits, at
// most nine, from 1 to `band`; 0 when the text is none. `at` is left where the digits end.
int FactorAt(std::string_view text, std::size_t& at, char end, int band) {
    const std::size_t first = at;
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (at - first < 9) value = value * 10 + (text[at] - '0');
    }
    const bool ended = at == text.size() ? end == ' ' : text[at] == end;
    return ended && at > first && at - first <= 9 && value <= band ? value : 0;
}

// "7x8 6x9": products written as the record writes them, each factor from 1 to `band`, one
// blank between two, each given to `each` in turn. Empty text is no products; anything else is
// none, and false. Read in one look at each byte: every run of a long record has them checked.
template <typename Each>
bool EachProduct(std::string_view text, int band, Each each) {
    if (text.empty()) return true;
    for (std::size_t at = 0;;) {
        const int first = FactorAt(text, at, 'x', band);
        if (first == 0) return false;
        ++at;
        const int second = FactorAt(text, at, ' ', band);
        if (second == 0) return false;
        each(Question{first, second});
        if (at == text.size()) return true;
        ++at;
    }
}

// A run's values as a line holds them, checked; the texts are views into the line's fields.
struct RunValues {
    std::string_view when;
    int band = 0, seconds = 0, missed = 0;
    std::string_view products;
};

std::optional<RunValues> CheckRun(const Fields& fields, const Columns& columns) {
    if (fields.size() <= LastRequired(columns) || !IsLocalDateTime(fields[columns[kWhen]])) {
        return std::nullopt;
    }
    const auto band = WholeNumber(fields[columns[kBand]], kMostCount);
    const auto seconds = WholeNumber(fields[columns[kSeconds]], kMostCount);
    const auto missed = WholeNumber(fields[columns[kMissed]], kMostCount);
    if (!band || *band == 0 || !seconds || !missed) return std::nullopt;
    // A line written before the products were kept ends before their column.
    const std::string_view products =
        columns[kProducts] < fields.size() ? fields[columns[kProducts]] : std::string_view();
    if (!EachProduct(products, *band, [](Question) {})) return std::nullopt;
    return RunValues{fields[columns[kWhen]], *band, *seconds, *missed, products};
}

FinishedRun RunOf(const RunValues& values) {
    FinishedRun run{std::string(values.when), values.band, values.seconds, values.missed};
    if (!values.products.empty()) {
        run.missedProducts.reserve(static_cast<std::size_t>(std::count(
                                       values.products.begin(), values.products.end(), ' ')) +
                                   1);
    }
    EachProduct(values.products, values.band,
                [&run](Question product) { run.missedProducts.push_back(product); });
    return run;
}

// Walks the lines of a record: finds its header, counts its damaged lines into `shape`, and gives
// each run that can be read to `onRun` with where its line begins in `text`. Gives back where the
// header puts this version's columns, none without a header.
template <typename OnRun>
std::optional<Columns> WalkRecord(std::string_view text, RecordShape& shape, OnRun onRun) {
    CsvRecords records(text);
    std::optional<Columns> columns;
    bool headerSeen = false;
    Fields fields;
    while (!records.AtEnd()) {
        bool crlf = false;
        const bool damaged = !records.Next(fields, crlf);
        if (!damaged && IsBlank(fields)) continue;
        if (!headerSeen) {
            headerSeen = true;
            if (!damaged) columns = FindColumns(fields);
            shape.headed = columns.has_value();
            if (!columns) {
                ++shape.damagedLines;
                continue;
            }
            shape.columns.assign(fields.begin(), fields.end());
            shape.headerEnd = records.LastEnd();
            if (crlf) shape.lineEnd = "\r\n";
            continue;
        }
        const std::optional<RunValues> run =
            damaged || !columns ? std::nullopt : CheckRun(fields, *columns);
        if (run) {
            onRun(*run, records.LastStart());
        } else {
            ++shape.damagedLines;
        }
    }
    return columns;
}

// The run on the line that begins at `start`, a line WalkRecord found readable.
FinishedRun RunAt(std::string_view text, std::size_t start, const Columns& columns) {
    CsvRecords line(text.substr(start));
    Fields fields;
    bool crlf = false;
    line.Next(fields, crlf);
    return RunOf(CheckRun(fields, columns).value());
}

void AppendNumber(std::string& text, int value) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

// The line RunRecordLine writes for the run, without making the run: its texts need no quotes.
void AppendRunLine(std::string& text, const RunValues& run) {
    text.append(run.when).append(1, ',');
    AppendNumber(text, run.band);
    text += ',';
    AppendNumber(text, run.seconds);
    text += ',';
    AppendNumber(text, run.missed);
    text += ',';
    bool first = true;
    EachProduct(run.products, run.band, [&](Question product) {
        if (!first) text += ' ';
        first = false;
        AppendNumber(text, product.a);
        text += 'x';
        AppendNumber(text, product.b);
    });
    text += '\n';
}

// A field as CSV: quoted, its quotes doubled, when it holds a separator, a quote or a line end.
void AppendField(std::string& line, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// A room for the runs of a record, guessed from its lines; no run line is shorter than this.
constexpr std::size_t kShortestRunLine = 26;

std::size_t RunsAtMost(std::string_view text) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    return std::min(lines, text.size() / kShortestRunLine + 1);
}

}  // namespace

std::string RunRecordLine(const FinishedRun& run) {
    static const std::vector<std::string> kOwnColumns = [] {
        std::vector<std::string> names;
        for (const Column& column : kColumns) names.emplace_back(column.name);
        return names;
    }();
    return RunRecordLine(run, kOwnColumns, "\n");
}

std::string RunRecordLine(const FinishedRun& run, const std::vector<std::string>& columns,
                          std::string_view lineEnd) {
    std::vector<std::string> fields(columns.size());
    for (const Column& column : kColumns) {
        const auto found = std::find(columns.begin(), columns.end(), column.name);
        if (found != columns.end()) fields[found - columns.begin()] = column.text(run);
    }
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        AppendField(line, fields[i]);
    }
    line += lineEnd;
    return line;
}

ReadRecord ReadRunRecord(std::string_view text) {
    ReadRecord read;
    read.runs.reserve(RunsAtMost(text));
    WalkRecord(text, read,
               [&read](const RunValues& run, std::size_t) { read.runs.push_back(RunOf(run)); });
    return read;
}

BandSummary SummariseRunRecord(std::string_view text, int band, std::size_t count) {
    BandSummary summary;
    // Where the band's last `count` lines begin, in turns: the runs are made only at the end.
    std::vector<std::size_t> starts(count);
    std::size_t seen = 0;
    const std::optional<Columns> columns =
        WalkRecord(text, summary, [&](const RunValues& run, std::size_t start) {
            if (run.band != band) return;
            summary.bestSeconds = std::min(summary.bestSeconds.value_or(run.seconds), run.seconds);
            if (count > 0) starts[seen % count] = start;
            ++seen;
        });
    for (std::size_t i = seen - std::min(seen, count); i < seen; ++i) {
        summary.lastOfBand.push_back(RunAt(text, starts[i % count], *columns));
    }
    return summary;
}

std::string ReadableRunRecord(std::string_view text) {
    std::string record(kRunRecordHeader);
    RecordShape shape;
    WalkRecord(text, shape,
               [&record](const RunValues& run, std::size_t) { AppendRunLine(record, run); });
    return record;
}

}  // namespace quorvel
