// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace kurvex::bench {

// Whether the upper halves of the AVX registers hold data right now (the processor's XINUSE
// bit for them). While they do, legacy SSE instructions, such as those of the C library's
// number and string routines, run slower. Empty where the processor cannot tell.
std::optional<bool> UpperVectorStateDirty();

}  // namespace kurvex::bench
