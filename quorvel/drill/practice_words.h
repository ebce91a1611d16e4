// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "grade_band.h"

namespace quorvel {

// The result window's button that starts a practice round.
inline constexpr const char* kPractiseTheseCaption = "Practise These";

// The question window's title during a practice round, so it is never taken for a timed table.
inline constexpr const char* kPracticeTitle = "Quorvel \u2014 Practice";

// What the button does, read aloud after its name: "Asks 7 X 8 and 6 X 9 again, each until it
// is answered right twice."
std::string PractiseTheseDescription(const std::vector<Question>& products);

// The end of a practice round: "All practised — well done! It took 9 tries."
std::string PractisedLine(int tries);

}  // namespace quorvel
