// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_round.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

// A product leaves the round after this many right answers with no wrong one between.
constexpr int kRightsToLeave = 2;

}  // namespace

PracticeRound::PracticeRound(const std::vector<Question>& set, std::mt19937 random)
    : random_(std::move(random)) {
    for (const Question& product : set) queue_.push_back({product});
    // Fisher and Yates by hand: std::shuffle mixes differently from one library to the next,
    // and a seeded round should ask alike wherever it is built.
    for (std::size_t i = queue_.size(); i > 1; --i) std::swap(queue_[i - 1], queue_[Below(i)]);
}

void PracticeRound::AnswerWrong() {
    ++tries_;
    queue_.front().rightsInARow = 0;
    queue_.front().missedNow = true;
}

void PracticeRound::AnswerRight() {
    ++tries_;
    Item item = queue_.front();
    queue_.pop_front();
    ++item.rightsInARow;
    if (item.rightsInARow >= kRightsToLeave) return;
    if (item.missedNow) {
        // Two or three questions later: after one or two others, when there are as many.
        item.missedNow = false;
        const std::size_t others = 1 + Below(2);
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(others, queue_.size())),
                      item);
    } else {
        queue_.push_back(item);
    }
}

}  // namespace quorvel
