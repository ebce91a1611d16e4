// SPDX-License-Identifier: GPL-3.0-or-later
#include "toward_zero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace kurvex {
namespace {

// Same bits as std::trunc, sign of zero and NaN included; false with the value reported.
bool AsTrunc(long double value) {
    // Compares the ten bytes of the extended value rather than using ==, so -0 must stay -0 and a
    // NaN can match a NaN.
    const long double ours = TowardZero(value), theirs = std::trunc(value);
    if (std::memcmp(&ours, &theirs, 10) == 0) return true;
    char text[120];
    std::snprintf(text, sizeof text, "at %La: %La, trunc %La", value, ours, theirs);
    ADD_FAILURE() << text;
    return false;
}

// With a 64-bit significand, values from 2^62 are spaced 0.5 apart, so 2^62 + 0.5 is the last with
// a fraction; from 2^63 every value is whole.
TEST(TowardZero, IsTruncAtTheEdges) {
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const long double edge : {0.0L, 0.5L, 1.0L, 1.5L, 2.5L, 0x1p62L, 0x1p62L + 0.5L, 0x1p63L,
                                   0x1p64L, std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::max(), inf}) {
        // the edge, its neighbours either way, and all of them negative
        for (const long double v : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, inf)}) {
            EXPECT_TRUE(AsTrunc(v));
            EXPECT_TRUE(AsTrunc(-v));
        }
    }
    // NaN is only required to stay NaN here.
    EXPECT_TRUE(std::isnan(TowardZero(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(TowardZero, IsTruncOnRandomValues) {
    std::mt19937_64 random(63);
    std::uniform_int_distribution<int> exponent(-80, 70);
    for (int i = 0; i < 1000000; ++i) {
        const long double magnitude =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)), exponent(random) - 63);
        ASSERT_TRUE(AsTrunc((random() & 1) ? -magnitude : magnitude));
    }
}

}  // namespace
}  // namespace kurvex
