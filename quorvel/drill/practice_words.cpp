// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_words.h"

#include <algorithm>

namespace quorvel {

const char* PractiseButtonCaption(const std::vector<Question>& thisRun) {
    return thisRun.empty() ? kPractiseEarlierCaption : kPractiseTheseCaption;
}

std::string PractiseMoreLine(const std::vector<Question>& thisRun,
                             const std::vector<Question>& set) {
    // A run that missed nothing gives no line, since the caption already speaks of earlier
    // mistakes.
    if (thisRun.empty()) return "";
    // Counted, not subtracted: the set is capped, so it may hold fewer than this run missed.
    const auto more = std::count_if(set.begin(), set.end(), [&](const Question& product) {
        return std::find(thisRun.begin(), thisRun.end(), product) == thisRun.end();
    });
    if (more == 0) return "";
    return "\u2026and " + std::to_string(more) + " more you missed before";
}

std::string PractiseTheseDescription(const std::vector<Question>& products) {
    std::string text = "Asks ";
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Commas go between products and " and " before the last: three give "Asks 2 X 3, 4 X 5
        // and 6 X 7".
        if (i > 0) text += i + 1 == products.size() ? " and " : ", ";
        text += std::to_string(products[i].a) + " X " + std::to_string(products[i].b);
    }
    // One product takes "it" without "each"; any other count takes the "each" wording.
    return text + (products.size() == 1
                       ? " again, until it is answered right twice in a row."
                       : " again, each until it is answered right twice in a row.");
}

std::string PractisedLine(int tries) {
    // One try is singular; every other count, zero included, reads "tries".
    return "All practised \u2014 well done! It took " + std::to_string(tries) +
           (tries == 1 ? " try." : " tries.");
}

}  // namespace quorvel
