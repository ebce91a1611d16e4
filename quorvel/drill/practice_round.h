// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <random>
#include <vector>

#include "grade_band.h"

namespace quorvel {

// One practice round over a set of products: the set in mixed order; a product answered right
// goes to the back, and leaves once it has been answered right twice in a row. A product
// answered wrong stays on show until it is answered right, as in the drill, which starts its
// count again: that right answer is the first of two, and the product comes back two or three
// questions later (sooner only when fewer are left) for the second. A slip just before leaving
// thus costs one more asking, so a product leaves only when the child last knew it at once. The
// round ends when every product has left.
class PracticeRound {
public:
    // `random` mixes the set and chooses between two and three; seeded alike, two rounds over
    // one set ask alike.
    PracticeRound(const std::vector<Question>& set, std::mt19937 random);

    bool Done() const { return queue_.empty(); }
    // The product on show; only while not Done.
    Question Current() const { return queue_.front().product; }

    // A wrong number for the product on show: it stays on show.
    void AnswerWrong();
    // The right product: the next one is on show, or the round is done.
    void AnswerRight();

    // Every number answered, right or wrong.
    int Tries() const { return tries_; }
    // Products that have not yet left the round.
    std::size_t Left() const { return queue_.size(); }

private:
    struct Item {
        Question product;
        int rightsInARow = 0;    // since it was last answered wrong
        bool missedNow = false;  // answered wrong while on show this time
    };

    // Below `bound`, from the round's own random source.
    std::size_t Below(std::size_t bound) { return random_() % bound; }

    std::deque<Item> queue_;  // the one on show first
    std::mt19937 random_;
    int tries_ = 0;
};

}  // namespace quorvel
