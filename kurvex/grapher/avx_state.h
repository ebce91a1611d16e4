// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kurvex {

// Marks the upper halves of the AVX registers unused (vzeroupper). Qt's raster routines
// (QImage::fill, line drawing) return with them dirty, and while they are, every legacy SSE
// instruction, as in the C library's string and number routines, can run slower: a scan of
// the text-rewriting evaluator started in that state took about a third longer. Does nothing
// where the processor has no AVX.
void ClearUpperVectorState();

}  // namespace kurvex
