// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_history.h"

#include <algorithm>

namespace quorvel {

std::vector<FinishedRun> RunsOfBand(const std::vector<FinishedRun>& runs, int band) {
    const auto ofThisBand = [band](const FinishedRun& run) { return run.band == band; };
    std::vector<FinishedRun> ofBand;
    // Counted first: a long record's band grown by doubling would copy its runs again and again.
    ofBand.reserve(static_cast<std::size_t>(std::count_if(runs.begin(), runs.end(), ofThisBand)));
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(ofBand), ofThisBand);
    return ofBand;
}

// Nothing for no runs; among equal shortest times, the first one found gives the value, which is
// the same for all of them.
std::optional<int> BestSeconds(const std::vector<FinishedRun>& runs) {
    if (runs.empty()) return std::nullopt;
    return std::min_element(
               runs.begin(), runs.end(),
               [](const FinishedRun& a, const FinishedRun& b) { return a.seconds < b.seconds; })
        ->seconds;
}

std::vector<FinishedRun> LastRuns(const std::vector<FinishedRun>& runs, std::size_t count) {
    // A count beyond the size keeps every run: three runs asked for ten gives all three.
    const std::size_t first = runs.size() > count ? runs.size() - count : 0;
    return {runs.begin() + static_cast<std::ptrdiff_t>(first), runs.end()};
}

// Whole minutes, then the seconds left over, each singular at one: 61 gives "1 minute 1 second",
// 125 gives "2 minutes 5 seconds".
std::string MinutesAndSecondsWords(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + (minutes == 1 ? " minute " : " minutes ") +
           std::to_string(rest) + (rest == 1 ? " second" : " seconds");
}

std::string MinutesAndSecondsShort(int seconds) {
    const int rest = seconds % 60;
    // Seconds are padded to two digits: 65 gives "1:05", and 600 gives "10:00".
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// True when the last run is strictly shorter than each earlier one; a lone run is a new best, but
// a tie with an earlier time is not.
bool IsNewBest(const std::vector<FinishedRun>& band) {
    if (band.empty()) return false;
    // Compared in place: a copy of the earlier runs would cost as much as the band.
    const auto earlier = band.end() - 1;
    return std::all_of(band.begin(), earlier,
                       [&](const FinishedRun& run) { return band.back().seconds < run.seconds; });
}

BandProgress ProgressOfBand(const std::vector<FinishedRun>& runs, int band, std::size_t shown) {
    BandProgress progress;
    const auto ofThisBand = [band](const FinishedRun& run) { return run.band == band; };
    // Searched from the end, so the band's last run is found without a pass over the whole record;
    // a band with no runs gives the empty default.
    const auto last = std::find_if(runs.rbegin(), runs.rend(), ofThisBand);
    if (last == runs.rend()) return progress;
    std::optional<int> earlierBest;
    // last.base() - 1 is the forward position of that same last run, so earlierBest covers only
    // the band's runs before it.
    for (auto run = runs.begin(); run != last.base() - 1; ++run) {
        if (ofThisBand(*run))
            earlierBest = std::min(earlierBest.value_or(run->seconds), run->seconds);
    }
    progress.newBest = !earlierBest || last->seconds < *earlierBest;
    progress.bestSeconds = std::min(earlierBest.value_or(last->seconds), last->seconds);
    // Collected newest first, from that run backward, until `shown` are held, then reversed to
    // oldest first.
    for (auto run = last; run != runs.rend() && progress.lastRuns.size() < shown; ++run) {
        if (ofThisBand(*run)) progress.lastRuns.push_back(*run);
    }
    std::reverse(progress.lastRuns.begin(), progress.lastRuns.end());
    return progress;
}

std::string BestLine(int seconds, bool newBest) {
    return (newBest ? "New best time! Your best: " : "Your best: ") +
           MinutesAndSecondsWords(seconds);
}

std::string ChartCaption(std::size_t shown) {
    // Zero or one run shown reads as a single time.
    const std::string times =
        shown > 1 ? "Your last " + std::to_string(shown) + " times" : "Your time";
    return times + " \u2014 shorter is better";
}

std::string ChartSummary(const std::vector<FinishedRun>& shown, int bestSeconds) {
    std::string summary = ChartCaption(shown.size()) + ": ";
    if (shown.size() > 1) {
        // Every run but the last is listed with a comma; the last is named "this time", since it
        // is the run just finished.
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            summary += MinutesAndSecondsWords(shown[i].seconds) + ", ";
        }
        summary += "and this time ";
    }
    if (!shown.empty()) summary += MinutesAndSecondsWords(shown.back().seconds) + ". ";
    return summary + BestLine(bestSeconds) + ".";
}

}  // namespace quorvel
