// SPDX-License-Identifier: GPL-3.0-or-later
#include "missed_products.h"

#include <algorithm>

namespace quorvel {

// Only Wrong is kept; the linear search keeps the first asking's place, so the order stays that of
// first mistakes.
void MissedProducts::Record(Question question, AnswerOutcome outcome) {
    if (outcome != AnswerOutcome::Wrong) return;
    // A product missed twice is still one to practise.
    if (std::find(questions_.begin(), questions_.end(), question) != questions_.end()) return;
    questions_.push_back(question);
}

std::string PractiseLine(const MissedProducts& missed, bool finished) {
    // With nothing missed, a finished table gets praise and an unfinished run gets an empty line.
    if (missed.Questions().empty()) return finished ? "No mistakes \u2014 well done!" : "";
    std::string line = "Practise these: ";
    // The separator starts empty so no comma leads: {7,8} and {6,9} give "Practise these: 7 X 8, 6
    // X 9".
    const char* separator = "";
    for (const Question& question : missed.Questions()) {
        line += separator + std::to_string(question.a) + " X " + std::to_string(question.b);
        separator = ", ";
    }
    return line;
}

}  // namespace quorvel
