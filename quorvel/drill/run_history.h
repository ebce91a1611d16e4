// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run_record.h"

namespace quorvel {

// The runs of one band, oldest first.
std::vector<FinishedRun> RunsOfBand(const std::vector<FinishedRun>& runs, int band);

// The shortest time among `runs`, none when there are none.
std::optional<int> BestSeconds(const std::vector<FinishedRun>& runs);

// The last `count` of `runs`, oldest first.
std::vector<FinishedRun> LastRuns(const std::vector<FinishedRun>& runs, std::size_t count);

// What the result window shows of a band after a run: its best time, whether this run (the
// band's last) set it, and its last runs for the chart.
struct BandProgress {
    std::optional<int> bestSeconds;     // none when the band has no runs
    bool newBest = false;               // as IsNewBest tells of the band's runs
    std::vector<FinishedRun> lastRuns;  // at most the count asked for, oldest first
};

// The progress of `band` in `runs`: what BestSeconds, IsNewBest and LastRuns(…, `shown`) give
// of RunsOfBand(runs, band), found without copying the band, which in a long record holds tens
// of thousands of runs: only the last `shown` are copied.
BandProgress ProgressOfBand(const std::vector<FinishedRun>& runs, int band, std::size_t shown);

// "3 minutes 12 seconds", "1 minute 1 second", "0 minutes 45 seconds".
std::string MinutesAndSecondsWords(int seconds);

// "3:12", "0:05": a time short enough for the label under a bar.
std::string MinutesAndSecondsShort(int seconds);

// Whether the last of `band` (this run) is a new best time: shorter than every earlier run of
// the band. The band's first run is one, as it sets the first time to beat; a tie is not, as the
// best time stands as it was.
bool IsNewBest(const std::vector<FinishedRun>& band);

// "Your best: 3 minutes 12 seconds", led by "New best time! " when this run set it.
std::string BestLine(int seconds, bool newBest = false);

// The chart's caption, counting the runs it shows, so that a tall bar is not read as a good one:
// "Your last 3 times — shorter is better", or "Your time — shorter is better" for one.
std::string ChartCaption(std::size_t shown);

// The chart read aloud, from its caption: "Your last 3 times — shorter is better: 4 minutes 10
// seconds, 3 minutes 50 seconds, and this time 3 minutes 12 seconds. Your best: 3 minutes 12
// seconds." The last of `shown` is this run.
std::string ChartSummary(const std::vector<FinishedRun>& shown, int bestSeconds);

}  // namespace quorvel
