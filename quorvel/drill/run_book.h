// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "run_history.h"
#include "run_record.h"

namespace quorvel {

// What a finished run adds to the child's record.
struct RunResult {
    int band = 0;
    int seconds = 0;
    int missed = 0;
    std::vector<Question> missedProducts{};  // in the order they were asked

    friend bool operator==(const RunResult&, const RunResult&) = default;
};

// How many of a band's last runs a recorded run gives back: enough for the result window's chart
// and for the practice set, which look no further back.
inline constexpr std::size_t kRecentRunsOfBand = 10;

// What the result window needs of the record once a run was recorded, and why the run could not
// be kept, if it could not. The record itself may hold a hundred thousand runs; only the band's
// last few are given back.
struct RecordedRuns {
    // Of the run's band, this run among them whether or not it was kept: the best time, whether
    // this run set it (as IsNewBest tells), and the last kRecentRunsOfBand runs read back, oldest
    // first, this run last.
    BandProgress band;
    std::string problem;   // empty when the new run was kept; else the path and reason
    std::string reason;    // the system's reason alone ("No space left on device")
    std::string setAside;  // the name a damaged record was kept under, empty when none was
};

// Where the finished runs are kept between one day and the next.
class RunBook {
public:
    virtual ~RunBook() = default;

    virtual RecordedRuns Record(const RunResult& result) = 0;

    // The runs kept so far, oldest first, as far as they can be read; nothing is written.
    virtual std::vector<FinishedRun> Runs() const = 0;

    // The last `count` runs of `band` kept so far, oldest first, as far as they can be read;
    // nothing is written.
    virtual std::vector<FinishedRun> RecentRuns(int band, std::size_t count) const {
        return LastRuns(RunsOfBand(Runs(), band), count);
    }
};

}  // namespace quorvel
