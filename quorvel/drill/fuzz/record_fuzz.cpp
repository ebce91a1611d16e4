// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of the record of runs, as a damaged or foreign file would
// be. Crashes, sanitizer reports, runs the reader accepts but could not have read, runs that do
// not read back as themselves once stored, and a band's summary or a record written anew that
// differ from what the whole read gives are faults.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "run_history.h"
#include "run_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quorvel::ReadRecord read = quorvel::ReadRunRecord(text);
    if (read.runs.size() + static_cast<std::size_t>(read.damagedLines) > size) std::abort();

    // Recording a run checks every line as the whole read does but makes only the band's last
    // runs: what it finds of any band, and the record it writes anew, are the whole read's.
    std::vector<int> bands{5, 12};
    for (const quorvel::FinishedRun& run : read.runs) {
        if (bands.size() < 4 && std::find(bands.begin(), bands.end(), run.band) == bands.end()) {
            bands.push_back(run.band);
        }
    }
    for (const int band : bands) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{3}, std::size_t{9}}) {
            const quorvel::BandSummary summary = quorvel::SummariseRunRecord(text, band, count);
            const std::vector<quorvel::FinishedRun> ofBand = quorvel::RunsOfBand(read.runs, band);
            if (summary.damagedLines != read.damagedLines || summary.headed != read.headed ||
                summary.columns != read.columns || summary.lineEnd != read.lineEnd ||
                summary.headerEnd != read.headerEnd ||
                summary.bestSeconds != quorvel::BestSeconds(ofBand) ||
                summary.lastOfBand != quorvel::LastRuns(ofBand, count)) {
                std::abort();
            }
        }
    }
    std::string anew(quorvel::kRunRecordHeader);
    for (const quorvel::FinishedRun& run : read.runs) anew += quorvel::RunRecordLine(run);
    if (quorvel::ReadableRunRecord(text) != anew) std::abort();

    // Stored the way the program stores them, the runs read back exactly and undamaged.
    std::string stored(quorvel::kRunRecordHeader);
    for (const quorvel::FinishedRun& run : read.runs) {
        if (run.band <= 0 || run.seconds < 0 || run.missed < 0 || run.when.size() != 19) {
            std::abort();
        }
        for (const quorvel::Question& product : run.missedProducts) {
            if (product.a < 1 || product.b < 1 || product.a > run.band || product.b > run.band) {
                std::abort();
            }
        }
        stored += quorvel::RunRecordLine(run);
    }
    const quorvel::ReadRecord again = quorvel::ReadRunRecord(stored);
    if (again.runs != read.runs || again.damagedLines != 0 || !again.headed) std::abort();

    // A run added under the header found, in its columns' order, reads back after the others
    // and spoils no line; its products only where the header has their column.
    if (!read.headed) return 0;
    quorvel::FinishedRun added{"2026-12-12T17:20:05", 12, 192, 3, {{7, 8}, {6, 9}, {12, 12}}};
    std::string appended(text);
    if (!appended.empty() && appended.back() != '\n') {
        appended += appended.back() == '\r' ? "\n" : read.lineEnd;
    }
    appended += quorvel::RunRecordLine(added, read.columns, read.lineEnd);
    if (std::find(read.columns.begin(), read.columns.end(), quorvel::kMissedProductsColumn) ==
        read.columns.end()) {
        added.missedProducts.clear();
    }
    quorvel::ReadRecord grown = quorvel::ReadRunRecord(appended);
    if (grown.runs.empty() || grown.runs.back() != added ||
        grown.damagedLines != read.damagedLines || grown.columns != read.columns) {
        std::abort();
    }
    grown.runs.pop_back();
    if (grown.runs != read.runs) std::abort();
    return 0;
}
