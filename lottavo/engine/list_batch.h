// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "err_handler.h"
#include "list_formats.h"
#include "randomize.h"

namespace lottavo {

// Makes up to `count` lists from the engine's seed text exactly as that many presses of Generate
// would, and hands each to `made` as soon as it is made; `made` gives false to stop (a failed
// write, an interruption). Gives 0, or the refusal status when the seed was refused, which has
// been reported before any list was made.
int32_t makeLists(RandomizeC& engine, ErrHC& err, int32_t count,
                  const std::function<bool(const MadeListC&)>& made);

}  // namespace lottavo
