// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "grade_band.h"

namespace quorvel {

// The result window's button that starts a practice round over the products its line names,
// and over the band's earlier mistakes alone when this run missed none.
inline constexpr const char* kPractiseTheseCaption = "Practise These";
inline constexpr const char* kPractiseEarlierCaption = "Practise Earlier Mistakes";

// The question window's title during a practice round, so it is never taken for a timed table.
inline constexpr const char* kPracticeTitle = "Quorvel \u2014 Practice";

// The button's caption after a run that missed `thisRun`.
const char* PractiseButtonCaption(const std::vector<Question>& thisRun);

// What the round holds beyond the products this run missed, which the line above names: "…and
// 10 more you missed before". Empty when it holds no more, or when this run missed none and the
// button's caption says so itself.
std::string PractiseMoreLine(const std::vector<Question>& thisRun,
                             const std::vector<Question>& set);

// What the button does, read aloud after its name: "Asks 7 X 8 and 6 X 9 again, each until it
// is answered right twice in a row."
std::string PractiseTheseDescription(const std::vector<Question>& products);

// The end of a practice round: "All practised — well done! It took 9 tries."
std::string PractisedLine(int tries);

}  // namespace quorvel
