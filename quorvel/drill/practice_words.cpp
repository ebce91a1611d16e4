// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_words.h"

namespace quorvel {

std::string PractiseTheseDescription(const std::vector<Question>& products) {
    std::string text = "Asks ";
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (i > 0) text += i + 1 == products.size() ? " and " : ", ";
        text += std::to_string(products[i].a) + " X " + std::to_string(products[i].b);
    }
    return text + (products.size() == 1 ? " again, until it is answered right twice."
                                        : " again, each until it is answered right twice.");
}

std::string PractisedLine(int tries) {
    return "All practised \u2014 well done! It took " + std::to_string(tries) +
           (tries == 1 ? " try." : " tries.");
}

}  // namespace quorvel
