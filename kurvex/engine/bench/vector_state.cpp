// SPDX-License-Identifier: GPL-3.0-or-later
#include "vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace kurvex::bench {

#if defined(__x86_64__) || defined(__i386__)

std::optional<bool> UpperVectorStateDirty() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // XGETBV needs the OS to have enabled XSAVE; reading XINUSE (ECX = 1) is a later extension.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_OSXSAVE)) return std::nullopt;
    if (!__get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) || !(eax & (1u << 2)))
        return std::nullopt;
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    constexpr unsigned kAvxUpperHalves = 1u << 2;  // state component 2: YMM0-15, bits 128-255
    return (low & kAvxUpperHalves) != 0;
}

#else

std::optional<bool> UpperVectorStateDirty() {
    return std::nullopt;
}

#endif

}  // namespace kurvex::bench
