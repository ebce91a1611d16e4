// SPDX-License-Identifier: GPL-3.0-or-later
// The proof of ReadBackValue, the rounding every written value goes through: on more than ten
// million values it gives, to the bit, what FormatValue's text reads back as and what the C
// library's correctly rounded printf text reads back as through strtold, with the same form
// (sign, zero, scientific) and the same faults. The values are the hard ones: every power of
// ten and every carry to a new digit a few units in the last place either way, exact decimal
// halves and their neighbours, subnormals, the top of the range, and random values over the
// whole range. Under the sanitizers a hundredth of them is enough to show the code is clean.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <typeinfo>

#include "engine.h"

namespace kurvex {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define KURVEX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KURVEX_SANITIZED 1
#endif
#endif

#ifdef KURVEX_SANITIZED
constexpr long kShare = 100;
#else
constexpr long kShare = 1;
#endif

// How many of `count` values this build proves.
long Scaled(long count) {
    return std::max(1L, count / kShare);
}

// What a value reads back as: its magnitude's bits and its text's form, or the fault raised.
struct Reading {
    std::string fault;
    long double magnitude = 0;
    uint8_t form = 0;

    bool operator==(const Reading& other) const {
        return fault == other.fault && form == other.form &&
               std::memcmp(&magnitude, &other.magnitude, 10) == 0;
    }
};

std::string Describe(const Reading& r) {
    if (!r.fault.empty()) return r.fault;
    char text[96];
    std::snprintf(text, sizeof text, "%La form %d", r.magnitude, r.form);
    return text;
}

template <typename Read>
Reading Guarded(Read read) {
    try {
        return read();
    } catch (const std::exception& fault) {
        return {std::string(typeid(fault).name()) + ": " + fault.what()};
    }
}

Reading Fast(long double value) {
    return Guarded([&] {
        const ValueTextReading reading = ReadBackValue(value);
        return Reading{{}, reading.magnitude, reading.form};
    });
}

// The form a value text shows, and its magnitude read by `read`.
template <typename ReadMagnitude>
Reading OfText(const std::string& text, ReadMagnitude read) {
    const bool negative = text[0] == '-';
    const std::string magnitude = text.substr(negative ? 1 : 0);
    const bool scientific = magnitude.find('E') != std::string::npos;
    const bool zero = !scientific && magnitude.find_first_not_of("0.") == std::string::npos;
    const auto form = static_cast<uint8_t>((negative ? ValueTextReading::kNegative : 0) |
                                           (zero ? ValueTextReading::kZero : 0) |
                                           (scientific ? ValueTextReading::kScientific : 0));
    return {{}, read(magnitude, scientific), form};
}

// FormatValue's text, read back as the evaluator reads a value it has written.
Reading ByFormatValue(long double value) {
    return Guarded([&] {
        return OfText(FormatValue(value), [](const std::string& text, bool scientific) {
            return scientific ? ConvertNumber(text) : ReadOperandText(text);
        });
    });
}

// The value text by printf, read back by strtold.
Reading ByPrintf(long double value) {
    return Guarded([&] {
        return OfText(reference::FormatValue(value),
                      [](const std::string& text, bool) { return reference::ParseDecimal(text); });
    });
}

// Checks one value; false, with the failure reported, where a reading differs.
bool Proven(long double value) {
    const Reading fast = Fast(value);
    const Reading formatted = ByFormatValue(value), printed = ByPrintf(value);
    if (fast == formatted && fast == printed) return true;
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    ADD_FAILURE() << "at " << text << ": ReadBackValue " << Describe(fast) << ", FormatValue "
                  << Describe(formatted) << ", printf " << Describe(printed);
    return false;
}

// Checks the value, its negative and `ulps` neighbours on either side of both; false at the
// first failure.
bool ProvenAround(long double value, int ulps) {
    for (const long double centre : {value, -value}) {
        long double v = centre;
        for (int k = 0; k < ulps; ++k)
            v = std::nextafter(v, -std::numeric_limits<long double>::infinity());
        for (int k = 0; k <= 2 * ulps;
             ++k, v = std::nextafter(v, std::numeric_limits<long double>::infinity()))
            if (!Proven(v)) return false;
    }
    return true;
}

constexpr long double kTen = 10;

// 10^k, the nearest extended value, for any k the range holds.
long double PowerOfTen(int k) {
    return std::pow(kTen, static_cast<long double>(k));
}

// Every power of ten in the range, where a value gains a digit and the decimals change, and
// every carry: the largest digits of each length plus half a unit of their last digit, where
// rounding up gives a new power of ten. Each with neighbours on either side, both signs: 50
// where an evaluation's values lie, 4 over the rest of the range, whose texts are slow to read.
TEST(ReadBackValueProof, PowersOfTenAndCarries) {
    for (int k = -4950; k <= 4932; ++k) {
        const bool near = -60 <= k && k <= 40;
        if (!near && k % kShare != 0) continue;
        const int ulps = near ? 50 : 4;
        ASSERT_TRUE(ProvenAround(PowerOfTen(k), ulps)) << "10^" << k;
        // 0.99999999999999999950 × 10^k: the 19th digit a 5, a half where 18 digits carry
        ASSERT_TRUE(ProvenAround(PowerOfTen(k) * (1 - 5e-19L), ulps)) << "carry below 10^" << k;
    }
    // Below 1 the text has 18 decimals: every carry into a new decimal place, and the smallest
    // value that is not written as zero.
    for (int k = 1; k <= 19; ++k)
        ASSERT_TRUE(ProvenAround(PowerOfTen(-k) - 5 * PowerOfTen(-19), 50))
            << "decimal carry " << k;
    ASSERT_TRUE(ProvenAround(5e-19L, 1000));
}

// Exact decimal halves: an odd multiple of 2^-(d+1), scaled by 10^d, is odd × 5^d / 2, so at
// d decimals it lies exactly between two texts; for every count of decimals d the text can
// have, each with two neighbours either side, both signs.
TEST(ReadBackValueProof, ExactHalvesAndTheirNeighbours) {
    std::mt19937_64 random(25);
    for (int decimals = 0; decimals <= 18; ++decimals) {
        // magnitudes with exactly these decimals: [10^(17-d), 10^(18-d)), below 1 for d = 18
        const long double low = decimals == 18 ? 0 : PowerOfTen(17 - decimals);
        const long double high = PowerOfTen(18 - decimals);
        const long double unit = std::ldexp(1.0L, -(decimals + 1));  // odd multiples are halves
        const auto most = static_cast<uint64_t>(high / unit);
        const auto least = static_cast<uint64_t>(low / unit);
        for (long i = 0; i < Scaled(30000); ++i) {
            const uint64_t odd = (least + random() % (most - least)) | 1;
            ASSERT_TRUE(ProvenAround(static_cast<long double>(odd) * unit, 2)) << decimals;
        }
    }
    // Every half below 10^-18 × 2^19: the tiniest values that still round to a last digit.
    for (uint64_t odd = 1; odd < (1ULL << 19); odd += 2 * kShare)
        ASSERT_TRUE(Proven(static_cast<long double>(odd) * std::ldexp(1.0L, -19) * 1e-18L));
}

// A random extended value: a full 64-bit significand with the top bit set at a binary
// exponent between the two given, either sign.
long double RandomValue(std::mt19937_64& random, int minExponent, int maxExponent) {
    const uint64_t significand = random() | (1ULL << 63);
    std::uniform_int_distribution<int> exponent(minExponent, maxExponent);
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), exponent(random) - 63);
    return (random() & 1) ? -magnitude : magnitude;
}

TEST(ReadBackValueProof, SubnormalsAndTheSmallestNormals) {
    std::mt19937_64 random(2025);
    const long double denormMin = std::numeric_limits<long double>::denorm_min();
    const long double normMin = std::numeric_limits<long double>::min();
    for (const long double v : {denormMin, normMin, normMin - denormMin})
        ASSERT_TRUE(ProvenAround(v, 100));
    for (long i = 0; i < Scaled(200000); ++i) {
        // any significand below the normal range, and normals just above it
        const long double sub =
            std::ldexp(static_cast<long double>(random() >> (random() % 64)), -16445);
        ASSERT_TRUE(Proven((random() & 1) ? -sub : sub));
        ASSERT_TRUE(Proven(RandomValue(random, -16382, -16300)));
    }
}

// The top of the range, where the scientific text of the largest values reads back beyond it:
// the same overflow fault every way.
TEST(ReadBackValueProof, TheOverflowBoundary) {
    const long double max = std::numeric_limits<long double>::max();
    long double v = max;
    for (long i = 0; i < Scaled(20000); ++i, v = std::nextafter(v, 0.0L))
        ASSERT_TRUE(Proven(v) && Proven(-v));
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const long double special : {inf, -inf, std::numeric_limits<long double>::quiet_NaN()})
        ASSERT_TRUE(Proven(special));
}

// Random values: mostly the magnitudes an evaluation meets, from far below the last decimal to
// beyond 10^18, and a share anywhere in the range.
TEST(ReadBackValueProof, RandomValuesNearTheDecimals) {
    std::mt19937_64 random(1801);
    for (long i = 0; i < Scaled(6000000); ++i) ASSERT_TRUE(Proven(RandomValue(random, -70, 64)));
}

TEST(ReadBackValueProof, RandomValuesOverTheWholeRange) {
    std::mt19937_64 random(4932);
    for (long i = 0; i < Scaled(500000); ++i)
        ASSERT_TRUE(Proven(RandomValue(random, -16382, 16383)));
}

}  // namespace
}  // namespace kurvex
