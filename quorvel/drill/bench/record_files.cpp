// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_files.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_record.h"

namespace quorvel::bench {

// mkdtemp fills in the six X characters of the pattern in place, which is why its buffer is
// passed; when no folder can be made, path_ stays empty and the destructor removes nothing.
BenchFolder::BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
BenchFolder::~BenchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

// Members start in declaration order, so the folder exists before both paths are built from it;
// only the long record's folder is made and filled here, and the empty book starts with no file.
EmptyAndLongRecords::EmptyAndLongRecords(int runs)
    : emptyFile(folder.Path() / "empty" / "runs.csv"),
      longFile(folder.Path() / "long" / "runs.csv"),
      emptyBook(emptyFile, [] { return std::string("2026-12-12T17:20:05"); }),
      longBook(longFile, [] { return std::string("2026-12-12T17:20:05"); }) {
    std::filesystem::create_directories(longFile.parent_path());
    WriteRecordOfRuns(longFile, runs);
}

void WriteRecordOfRuns(const std::filesystem::path& file, int count) {
    std::string text(kRunRecordHeader);
    char when[32];
    for (int i = 0; i < count; ++i) {
        // Days of 28 made-up months from the year 1800 on: every date valid, each one later.
        const int day = i % 28, month = (i / 28) % 12, year = 1800 + i / (28 * 12);
        std::snprintf(when, sizeof when, "%04d-%02d-%02dT17:20:05", year, month + 1, day + 1);
        // Up to six products missed, within the smaller band's factors.
        const int band = i % 3 == 0 ? 12 : 5, missed = i % 7;
        std::vector<Question> products;
        for (int j = 0; j < missed; ++j) products.push_back({2 + j % 4, 1 + (i + j) % 5});
        text += RunRecordLine({when, band, 60 + (i * 37) % 400, missed, products});
    }
    // The whole text goes out in one write; binary mode keeps the line ends exactly as
    // RunRecordLine made them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void CompareWithEmpty(benchmark::State& state, const std::function<void()>& makeEmpty,
                      const std::function<void()>& withEmpty,
                      const std::function<void()>& withRecord) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const std::function<void()>& sample) {
        const auto start = Clock::now();
        sample();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    CompareSamplesWithEmpty(
        state,
        [&] {
            // makeEmpty runs outside the timed call, so each empty sample starts from a removed
            // file without paying for the removal.
            makeEmpty();
            return timed(withEmpty);
        },
        [&] { return timed(withRecord); });
}

void CompareSamplesWithEmpty(benchmark::State& state, const Sample& withEmpty,
                             const Sample& withRecord) {
    double empty = 0, full = 0;
    // The two samples alternate within each iteration, so drift in the machine's speed falls on
    // both alike; only the long record's sample becomes the iteration time.
    for (auto _ : state) {
        empty += withEmpty();
        const double sample = withRecord();
        full += sample;
        state.SetIterationTime(sample);
    }
    // kAvgIterations divides each sum by the iteration count, so these counters are milliseconds
    // per sample.
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["empty_ms"] = benchmark::Counter(empty * 1000, perRun);
    state.counters["record_ms"] = benchmark::Counter(full * 1000, perRun);
    state.counters["extra_ms"] = benchmark::Counter((full - empty) * 1000, perRun);
    // The ratio is left at 0 when no empty time was measured, rather than dividing by zero.
    state.counters["record_to_empty"] = empty > 0 ? full / empty : 0;
}

}  // namespace quorvel::bench
