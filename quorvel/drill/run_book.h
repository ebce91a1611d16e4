// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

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

// The runs known after one was recorded, and why it could not be kept, if it could not.
struct RecordedRuns {
    std::vector<FinishedRun> runs;  // every run read back, the new one last even when not kept
    std::string problem;            // empty when the new run was kept; else the path and reason
    std::string reason;             // the system's reason alone ("No space left on device")
    std::string setAside;           // the name a damaged record was kept under, empty when none was
};

// Where the finished runs are kept between one day and the next.
class RunBook {
public:
    virtual ~RunBook() = default;

    virtual RecordedRuns Record(const RunResult& result) = 0;

    // The runs kept so far, oldest first, as far as they can be read; nothing is written.
    virtual std::vector<FinishedRun> Runs() const = 0;
};

}  // namespace quorvel
