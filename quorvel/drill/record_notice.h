// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "run_book.h"

namespace quorvel {

// What the result window tells the child about the record of runs, empty when the run was kept
// and nothing was set aside: "This run could not be saved: No space left on device." and "Your
// old record had damaged lines; it was kept as runs-damaged-2026-12-12.csv.". When both befell
// one run (the damaged record was set aside, then the new one could not be written), the lost
// run comes first: it is what the child just did.
std::string RecordNoticeLine(const RecordedRuns& recorded);

// The same for whoever looks after the computer, on standard error: the run's problem names
// the record's path as well as the reason.
std::string RecordNoticeLog(const RecordedRuns& recorded);

}  // namespace quorvel
