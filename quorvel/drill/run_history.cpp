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

std::optional<int> BestSeconds(const std::vector<FinishedRun>& runs) {
    if (runs.empty()) return std::nullopt;
    return std::min_element(
               runs.begin(), runs.end(),
               [](const FinishedRun& a, const FinishedRun& b) { return a.seconds < b.seconds; })
        ->seconds;
}

std::vector<FinishedRun> LastRuns(const std::vector<FinishedRun>& runs, std::size_t count) {
    const std::size_t first = runs.size() > count ? runs.size() - count : 0;
    return {runs.begin() + static_cast<std::ptrdiff_t>(first), runs.end()};
}

std::string MinutesAndSecondsWords(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + (minutes == 1 ? " minute " : " minutes ") +
           std::to_string(rest) + (rest == 1 ? " second" : " seconds");
}

std::string MinutesAndSecondsShort(int seconds) {
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool IsNewBest(const std::vector<FinishedRun>& band) {
    if (band.empty()) return false;
    const std::vector<FinishedRun> earlier(band.begin(), band.end() - 1);
    const std::optional<int> best = BestSeconds(earlier);
    return !best || band.back().seconds < *best;
}

std::string BestLine(int seconds, bool newBest) {
    return (newBest ? "New best time! Your best: " : "Your best: ") +
           MinutesAndSecondsWords(seconds);
}

std::string ChartCaption(std::size_t shown) {
    const std::string times =
        shown > 1 ? "Your last " + std::to_string(shown) + " times" : "Your time";
    return times + " \u2014 shorter is better";
}

std::string ChartSummary(const std::vector<FinishedRun>& shown, int bestSeconds) {
    std::string summary = ChartCaption(shown.size()) + ": ";
    if (shown.size() > 1) {
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            summary += MinutesAndSecondsWords(shown[i].seconds) + ", ";
        }
        summary += "and this time ";
    }
    if (!shown.empty()) summary += MinutesAndSecondsWords(shown.back().seconds) + ". ";
    return summary + BestLine(bestSeconds) + ".";
}

}  // namespace quorvel
