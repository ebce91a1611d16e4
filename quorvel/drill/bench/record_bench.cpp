// SPDX-License-Identifier: GPL-3.0-or-later
// The record's part of the result window's wait after a finished run: FileRunBook::Record (read,
// check, write the record whole and sync it), then the band's last ten for the chart and the
// products to practise picked from what it gave back. A record of 100,000 runs (4 MB, up to six
// products missed a run) against an empty record, timed in turns in the same run:
// record_to_empty is their ratio, extra_ms the time the long record adds. In one program that
// has read the record before, so its heap has grown already: the whole wait, from the key press
// to the window shown in a new program, is ResultWindowWith100000RunsAgainstEmpty's.
#include <benchmark/benchmark.h>

#include "practice_set.h"
#include "record_files.h"
#include "run_file.h"
#include "run_history.h"

namespace {

using namespace quorvel;

constexpr int kRuns = 100'000;

// What the window does with the runs it is given.
void RecordAsTheWindowDoes(FileRunBook& book) {
    const std::vector<Question> missed{{7, 8}, {6, 9}, {12, 4}};
    const RecordedRuns recorded = book.Record({12, 192, 3, missed});
    benchmark::DoNotOptimize(PracticeSet(missed, recorded.band.lastRuns, 12));
    benchmark::DoNotOptimize(LastRuns(recorded.band.lastRuns, 10));
    if (!recorded.problem.empty()) throw std::runtime_error(recorded.problem);
}

void RecordOf100000RunsAgainstEmpty(benchmark::State& state) {
    bench::EmptyAndLongRecords records(kRuns);
    try {
        bench::CompareWithEmpty(
            state, [&] { std::filesystem::remove(records.emptyFile); },
            [&] { RecordAsTheWindowDoes(records.emptyBook); },
            [&] { RecordAsTheWindowDoes(records.longBook); });
    } catch (const std::exception& failure) {
        return state.SkipWithError(failure.what());
    }
    state.counters["runs"] = kRuns;
    state.counters["megabytes"] = std::filesystem::file_size(records.longFile) / 1e6;
}
BENCHMARK(RecordOf100000RunsAgainstEmpty)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
