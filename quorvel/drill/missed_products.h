// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "answer_check.h"
#include "grade_band.h"

namespace quorvel {

// The products of one run that were answered wrong at least once, in the order they were asked,
// each once, so the child can be told which ones to practise.
class MissedProducts {
public:
    // Takes note of the outcome of one answer to `question`. Only a wrong number counts: an empty
    // answer or text that is no number says nothing about knowing the product.
    void Record(Question question, AnswerOutcome outcome);

    const std::vector<Question>& Questions() const { return questions_; }

private:
    std::vector<Question> questions_;
};

// "Practise these: 7 X 8, 6 X 9", each product as the question shows it. With none missed, a word
// of praise for a `finished` table, and nothing for a run left early: leaving before a mistake
// earns no praise.
std::string PractiseLine(const MissedProducts& missed, bool finished);

}  // namespace quorvel
