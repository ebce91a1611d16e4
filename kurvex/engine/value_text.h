// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace kurvex {

// The decimal text in which every intermediate number of an evaluation is carried: rounded to
// 18 significant digits (or 18 decimals where that is coarser), written with exactly 18 decimals
// and "." as the point; scientific form ("1E20", "-2.5E21") when more than 18 digits would
// precede the point. Zero never carries a sign. A value that is not finite raises a math fault.
std::string FormatValue(long double value);

// What FormatValue(value) reads back as, found without writing the text: the magnitude that
// ReadOperandText (ConvertNumber for the scientific form) gives for the text without its sign,
// and the text's form as bits: whether it starts with "-", whether its digits are all zero,
// and whether it is in scientific form. Raises the same faults as FormatValue.
struct ValueTextReading {
    static constexpr uint8_t kNegative = 1, kZero = 2, kScientific = 4;
    long double magnitude;
    uint8_t form;
    bool scientific() const { return (form & kScientific) != 0; }
};
inline ValueTextReading ReadBackValue(long double value);

// The value of an operand text: an optional leading "-", then digits with at most one ".".
// A text without any digit reads as 0. A second "." or any other character raises the
// conversion fault; a value beyond the extended range raises the overflow fault.
long double ReadOperandText(std::string_view text);

// The general text-to-number conversion: optional sign, digits with an optional ".", and an
// optional exponent ("E" or "e", optional sign, digits). Anything else, the empty text included,
// raises the conversion fault; a value beyond the extended range raises the overflow fault.
long double ConvertNumber(std::string_view text);

// A value rounded to a number of significant digits (1 to 36), correctly, halves to even:
// its sign, exactly that many digits and the decimal exponent of the first one.
struct DecimalDigits {
    bool negative;
    std::string digits;
    int exponent;
};
DecimalDigits RoundToSignificant(long double value, int significantDigits);

// The same conversions done the slow way, through the C library's correctly rounded printf and
// strtold in the "C" locale. They define the digits the fast versions above must reproduce.
namespace reference {
std::string FormatValue(long double value);
long double ParseDecimal(std::string_view text);
}  // namespace reference

namespace value_text {

// 10^k for k = 0..18, each exact in the extended type.
inline constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                               1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                               1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

// ReadBackValue's rare cases, out of line: values of 10^18 and more or not finite, and values
// whose digits lie too near a half for the quick way to tell.
ValueTextReading ReadBackLarge(long double value);
ValueTextReading ReadBackNearHalf(long double value);

}  // namespace value_text

// Inline, so that the value and its reading stay in the x87 registers: passed through memory,
// an extended value waits for its store to reach the cache before it can be loaded again.
//
// The digits of a magnitude below 10^18 are its product with 10^decimals (exact in the
// extended type), rounded to a whole number. Taken in extended precision that product is
// within product × 2^-64 of the exact one, and adding and taking away 2^63, where the
// extended type's last place is worth 1 (the product is below 2^60), rounds it to a whole
// number; that is the exact product's nearest whole number unless the two lie so near a half
// that the error could reach it, and only then does the exact way decide. Reading the text
// back divides its digits by the same power of ten, correctly rounded once.
inline ValueTextReading ReadBackValue(long double value) {
    using value_text::kPowersOfTen;
    const long double magnitude = std::fabs(value);
    if (!(magnitude < kPowersOfTen[18])) return value_text::ReadBackLarge(value);
    int decimals = 18;  // below 1: 18 decimals; from 1 on, 18 significant digits
    if (magnitude >= 1) {
        int digits = 1;
        while (magnitude >= kPowersOfTen[digits]) ++digits;
        decimals -= digits;
    }
    const long double product = magnitude * kPowersOfTen[decimals];
    const long double whole = (product + 0x1p63L) - 0x1p63L;
    if (!(std::fabs(product - whole) + product * 0x1p-64L < 0.5L))
        return value_text::ReadBackNearHalf(value);
    if (whole == 0) return {0, ValueTextReading::kZero};
    const uint8_t sign = value < 0 ? ValueTextReading::kNegative : 0;
    if (decimals == 0 && whole == kPowersOfTen[18])  // "1E18"
        return {whole, static_cast<uint8_t>(sign | ValueTextReading::kScientific)};
    return {whole / kPowersOfTen[decimals], sign};
}

}  // namespace kurvex
