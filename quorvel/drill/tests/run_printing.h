// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "run_record.h"

namespace quorvel {

// Failing comparisons of runs show them as a record line.
inline void PrintTo(const FinishedRun& run, std::ostream* out) {
    *out << '{' << run.when << ',' << run.band << ',' << run.seconds << ',' << run.missed << ',';
    for (const Question& product : run.missedProducts) *out << ' ' << product.a << 'x' << product.b;
    *out << '}';
}

}  // namespace quorvel
