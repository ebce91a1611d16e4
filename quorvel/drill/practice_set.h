// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "grade_band.h"
#include "run_record.h"

namespace quorvel {

// A practice round asks at most this many products, so that it stays short for a child.
inline constexpr std::size_t kPracticeSetMost = 12;

// How far back the record is searched for products the child keeps missing.
inline constexpr std::size_t kPracticeRecentRuns = 10;

// The products to practise after a run of `band`: those `thisRun` missed, in the order asked,
// then those missed in the most of the band's last ten runs of `record` (this run among them
// when it was kept), at most kPracticeSetMost, each once. Among products missed equally often,
// the one missed more lately comes first, and within one run the one asked first. Empty when
// nothing was missed.
std::vector<Question> PracticeSet(const std::vector<Question>& thisRun,
                                  const std::vector<FinishedRun>& record, int band);

}  // namespace quorvel
