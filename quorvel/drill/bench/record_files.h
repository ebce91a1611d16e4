// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "run_file.h"

namespace quorvel::bench {

// A folder of its own in the temporary folder (TMPDIR), removed when done. The figures hold for
// the file system it is on: point TMPDIR at the disk the record is kept on, since on a tmpfs a
// sync costs nothing.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// An empty record and a long one of `runs` runs, in a folder of their own, each with the book
// that keeps it; every run recorded in them ends at the same fixed time.
struct EmptyAndLongRecords {
    explicit EmptyAndLongRecords(int runs);

    BenchFolder folder;
    std::filesystem::path emptyFile, longFile;
    FileRunBook emptyBook, longBook;
};

// Writes a record of `count` runs, both bands, a day apart, as the program writes them.
void WriteRecordOfRuns(const std::filesystem::path& file, int count);

// Times `withRecord` against `withEmpty` in turns, the empty one after `makeEmpty` (untimed),
// and reports both, the extra time and the ratio; the benchmark's own time is `withRecord`'s.
void CompareWithEmpty(benchmark::State& state, const std::function<void()>& makeEmpty,
                      const std::function<void()>& withEmpty,
                      const std::function<void()>& withRecord);

// As CompareWithEmpty, for samples that take their own time: each call gives the seconds of
// one sample, with the empty record and with the long one, in turns.
using Sample = std::function<double()>;
void CompareSamplesWithEmpty(benchmark::State& state, const Sample& withEmpty,
                             const Sample& withRecord);

}  // namespace quorvel::bench
