// SPDX-License-Identifier: GPL-3.0-or-later
#include "avx_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kurvex {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Compiled for AVX on its own, so that the rest of the program needs no AVX to run.
__attribute__((target("avx"))) void ZeroUpper() {
    _mm256_zeroupper();
}

}  // namespace

void ClearUpperVectorState() {
    if (__builtin_cpu_supports("avx")) ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif

}  // namespace kurvex
