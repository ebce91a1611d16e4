// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lottavo {

// The seed box holds 5 characters; the limit counts the terminator as well. The command line
// cuts its --seed to the same length, so that both make the same lists from the same text.
inline constexpr int kSeedBoxLimit = 6;

}  // namespace lottavo
