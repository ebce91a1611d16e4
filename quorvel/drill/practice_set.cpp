// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_set.h"

#include <algorithm>

namespace quorvel {
namespace {

struct Tally {
    Question product;
    int runs = 0;  // in how many of the recent runs it was missed
};

// How often each product was missed in the band's last runs of `record`, counted once a run,
// in the order of first sight from the newest run back. The record is walked from its end, so a
// long one costs no more than a short one.
std::vector<Tally> TallyMissed(const std::vector<FinishedRun>& record, int band) {
    std::vector<Tally> tallies;
    std::size_t runs = 0;
    for (auto run = record.rbegin(); run != record.rend() && runs < kPracticeRecentRuns; ++run) {
        if (run->band != band) continue;
        ++runs;
        std::vector<Question> seen;
        for (const Question& product : run->missedProducts) {
            if (std::find(seen.begin(), seen.end(), product) != seen.end()) continue;
            seen.push_back(product);
            const auto found = std::find_if(tallies.begin(), tallies.end(),
                                            [&](const Tally& t) { return t.product == product; });
            if (found == tallies.end()) {
                tallies.push_back({product, 1});
            } else {
                ++found->runs;
            }
        }
    }
    // Stable: equal counts keep the newest first.
    std::stable_sort(tallies.begin(), tallies.end(),
                     [](const Tally& a, const Tally& b) { return a.runs > b.runs; });
    return tallies;
}

void AddOnce(std::vector<Question>& set, const Question& product) {
    if (set.size() >= kPracticeSetMost) return;
    if (std::find(set.begin(), set.end(), product) == set.end()) set.push_back(product);
}

}  // namespace

std::vector<Question> PracticeSet(const std::vector<Question>& thisRun,
                                  const std::vector<FinishedRun>& record, int band) {
    std::vector<Question> set;
    for (const Question& product : thisRun) AddOnce(set, product);
    for (const Tally& tally : TallyMissed(record, band)) AddOnce(set, tally.product);
    return set;
}

}  // namespace quorvel
