// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_text.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "faults.h"

namespace kurvex {
namespace {

using u128 = unsigned __int128;

constexpr int kDecimals = 18;
constexpr int kSignificant = 18;

constexpr uint64_t kPow10[] = {1ULL,
                               10ULL,
                               100ULL,
                               1000ULL,
                               10000ULL,
                               100000ULL,
                               1000000ULL,
                               10000000ULL,
                               100000000ULL,
                               1000000000ULL,
                               10000000000ULL,
                               100000000000ULL,
                               1000000000000ULL,
                               10000000000000ULL,
                               100000000000000ULL,
                               1000000000000000ULL,
                               10000000000000000ULL,
                               100000000000000000ULL,
                               1000000000000000000ULL,
                               10000000000000000000ULL};

// 10^k is exact in the extended type up to k = 27 (5^27 fits in its 64-bit significand), so a
// single multiplication or division by it rounds correctly.
constexpr int kExactPow10 = 27;

constexpr long double ExactPow10(int k) {
    long double p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

constexpr auto kPow10Real = [] {
    struct Table {
        long double at[kExactPow10 + 1];
    } t{};
    for (int k = 0; k <= kExactPow10; ++k) t.at[k] = ExactPow10(k);
    return t;
}();

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// printf in the "C" locale, so that the point is "." whatever the desktop's settings are.
template <typename... Args>
std::string PrintInCLocale(const char* format, Args... args) {
    char buffer[128];
    const locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(buffer, sizeof buffer, format, args...);
    uselocale(previous);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

[[noreturn]] void ThrowNotFinite(long double value) {
    if (std::isnan(value)) throw InvalidOperationFault();
    throw OverflowFault();
}

DecimalDigits ToScientific(long double value) {
    return RoundToSignificant(value, kSignificant);
}

// "1E20", "-2.5E21": trailing zeros dropped, no point when no digit follows it.
std::string ScientificText(const DecimalDigits& s) {
    std::string digits = s.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = s.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text.append(".").append(digits, 1);
    return text.append("E").append(std::to_string(s.exponent));
}

std::string WithoutSignOfZero(std::string text) {
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// A finite non-negative value as fraction × 2^exponent, the fraction a 64-bit integer over
// 2^64 in [1/2, 1), as frexp gives it. A normal extended value holds exactly these in its bits.
struct Binary {
    uint64_t significand;
    int exponent;
};

Binary Decompose(long double magnitude) {
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    if (biased != 0 && (significand >> 63) != 0) return {significand, biased - 16382};
    int exponent = 0;  // zero, denormals and the odd encodings take the long way
    const long double fraction = std::frexp(magnitude, &exponent);
    return {static_cast<uint64_t>(std::ldexp(fraction, 64)), exponent};
}

constexpr uint64_t Pow5(int k) {
    return kPow10[k] >> k;
}  // 10^k = 5^k × 2^k

// significand × 2^(exponent - 64) × 10^decimals rounded to an integer, halves to even,
// computed exactly: significand × 5^decimals fits in 128 bits.
uint64_t RoundScaled(uint64_t significand, int exponent, int decimals) {
    const u128 product = static_cast<u128>(significand) * Pow5(decimals);
    const int shift = exponent - 64 + decimals;
    if (shift >= 0) return static_cast<uint64_t>(product << shift);
    const int drop = -shift;
    if (drop >= 127) return 0;  // product < 2^106: far below one half
    u128 quotient = product >> drop;
    const u128 remainder = product - (quotient << drop);
    const u128 half = static_cast<u128>(1) << (drop - 1);
    if (remainder > half || (remainder == half && (quotient & 1))) ++quotient;
    return static_cast<uint64_t>(quotient);
}

// The digits of the value text of a magnitude below 10^18: rounded to 18 significant digits,
// or to 18 decimals where that is coarser, as digits × 10^-decimals.
struct TextDigits {
    uint64_t digits;
    int decimals;
};

// The number of decimal digits of a positive integer: log10 2 is about 1233/4096.
int DigitsIn(uint64_t value) {
    const int guess = ((64 - __builtin_clzll(value)) * 1233) >> 12;
    return guess + (value >= kPow10[guess]);
}

// Half a unit in the last place of a value below 2^60, or more.
long double HalfUlpBelow2To60(long double value) {
    if (value >= 0x1p59L) return 0x1p-5L;
    if (value >= 0x1p58L) return 0x1p-6L;
    if (value >= 0x1p57L) return 0x1p-7L;
    return value >= 0x1p56L ? 0x1p-8L : 0x1p-9L;
}

// The digits the quick way, staying in floating point: the product of the magnitude and the
// power of ten is below 2^60, so taken in extended precision it is off by at most half a unit
// in its last place, and rounds to the same integer as the exact product unless it lies that
// close to a half. Nothing then, and the exact way must be taken.
std::optional<TextDigits> QuickDigits(long double magnitude) {
    int decimals = kDecimals;
    if (magnitude >= 1) {
        int count = DigitsIn(static_cast<uint64_t>(std::llrint(magnitude)));
        if (magnitude < kPow10Real.at[count - 1]) --count;  // rounded up to a power of ten
        decimals = kSignificant - count;
    }
    const long double product = magnitude * kPow10Real.at[decimals];
    const long long nearest = std::llrint(product);
    const long double off = product - static_cast<long double>(nearest);
    if (std::fabs(off) >= 0.5L - HalfUlpBelow2To60(product)) return std::nullopt;
    return TextDigits{static_cast<uint64_t>(nearest), decimals};
}

// The exact way, apart from the quick one: its locals would give every call a stack guard.
[[gnu::noinline]] TextDigits ExactDigits(long double magnitude) {
    const Binary b = Decompose(magnitude);
    if (b.exponent <= 0) return {RoundScaled(b.significand, b.exponent, kDecimals), kDecimals};
    // The largest E with 10^E <= magnitude: log10 2 is about 1233/4096, so the binary
    // exponent puts E within one of its value.
    int e = ((b.exponent - 1) * 1233) >> 12;
    if (e < 17 && (static_cast<u128>(kPow10[e + 1]) << (64 - b.exponent)) <= b.significand) ++e;
    const int decimals = kSignificant - 1 - e;
    return {RoundScaled(b.significand, b.exponent, decimals), decimals};
}

TextDigits DigitsOf(long double magnitude) {
    if (const std::optional<TextDigits> quick = QuickDigits(magnitude)) return *quick;
    return ExactDigits(magnitude);
}

char* WriteDigits(char* out, uint64_t value, int width) {
    char* end = out + width;
    for (char* p = end; p != out; value /= 10) *--p = static_cast<char>('0' + value % 10);
    return end;
}

int DigitCount(uint64_t value) {
    int count = 1;
    while (count < 20 && value >= kPow10[count]) ++count;
    return count;
}

}  // namespace

DecimalDigits RoundToSignificant(long double value, int significantDigits) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    const int decimals = std::clamp(significantDigits, 1, 36) - 1;
    const std::string text = PrintInCLocale("%.*Le", decimals, value);  // "-d.ddd...de+XX"
    DecimalDigits result{text[0] == '-', {}, 0};
    const size_t e = text.find('e');
    for (size_t i = result.negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') result.digits += text[i];
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

std::string FormatValue(long double value) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    const long double magnitude = std::fabs(value);
    if (magnitude >= kPow10Real.at[kSignificant]) return ScientificText(ToScientific(value));

    const auto [scaled, decimals] = DigitsOf(magnitude);
    const bool negative = value < 0 && scaled != 0;
    if (decimals == 0 && scaled >= kPow10[kSignificant]) return negative ? "-1E18" : "1E18";

    char buffer[48];
    char* out = buffer;
    if (negative) *out++ = '-';
    const uint64_t integer = scaled / kPow10[decimals];
    out = WriteDigits(out, integer, DigitCount(integer));
    *out++ = '.';
    out = WriteDigits(out, scaled % kPow10[decimals], decimals);
    for (int i = decimals; i < kDecimals; ++i) *out++ = '0';
    return std::string(buffer, out);
}

namespace value_text {

// 10^18 and up, infinities and NaNs: read through the scientific text.
ValueTextReading ReadBackLarge(long double value) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    const uint8_t sign = value < 0 ? ValueTextReading::kNegative : 0;
    return {ConvertNumber(ScientificText(ToScientific(std::fabs(value)))),
            static_cast<uint8_t>(sign | ValueTextReading::kScientific)};
}

// The exact way, for digits near a half.
ValueTextReading ReadBackNearHalf(long double value) {
    const auto [scaled, decimals] = ExactDigits(std::fabs(value));
    if (scaled == 0) return {0, ValueTextReading::kZero};
    const uint8_t sign = value < 0 ? ValueTextReading::kNegative : 0;
    if (decimals == 0 && scaled >= kPow10[kSignificant])
        return {kPow10Real.at[kSignificant],
                static_cast<uint8_t>(sign | ValueTextReading::kScientific)};
    const auto digits = static_cast<long double>(static_cast<int64_t>(scaled));
    return {digits / kPow10Real.at[decimals], sign};
}

}  // namespace value_text

namespace {

struct NumberShape {
    bool negative = false;
    bool anyDigit = false;
    bool exact = true;    // the digits fit in `digits` below
    uint64_t digits = 0;  // up to 19 significant digits
    long exponent10 = 0;  // value = digits × 10^exponent10
};

// Reads "digits with at most one point" from text[i..], advancing i.
bool ReadMantissa(std::string_view text, size_t& i, NumberShape& shape) {
    bool point = false;
    long significant = 0;
    long pendingZeros = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        shape.anyDigit = true;
        if (point) --shape.exponent10;
        if (c == '0') {
            if (significant > 0) ++pendingZeros;
            continue;
        }
        significant += pendingZeros + 1;
        if (significant > 19) {
            shape.exact = false;
        } else {
            shape.digits =
                shape.digits * kPow10[pendingZeros] * 10 + static_cast<uint64_t>(c - '0');
        }
        pendingZeros = 0;
    }
    if (shape.exact) shape.exponent10 += pendingZeros;
    return true;
}

// Reads "E" or "e", an optional sign and digits from text[i..], advancing i.
bool ReadExponent(std::string_view text, size_t& i, NumberShape& shape) {
    if (i == text.size() || (text[i] != 'e' && text[i] != 'E')) return true;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long exponent = 0;
    const size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000L);
    if (i == first) return false;
    shape.exponent10 += negative ? -exponent : exponent;
    return true;
}

long double ParseInCLocale(std::string_view text) {
    const std::string copy(text);
    const long double value = strtold_l(copy.c_str(), nullptr, CLocale());
    if (std::isinf(value)) throw OverflowFault();
    return value;
}

// The value of a well-formed number text; exact digits take the fast road.
long double ValueOf(std::string_view text, const NumberShape& shape) {
    if (!shape.exact || shape.exponent10 > kExactPow10 || shape.exponent10 < -kExactPow10)
        return ParseInCLocale(text);
    long double value = static_cast<long double>(shape.digits);
    if (shape.exponent10 >= 0)
        value *= kPow10Real.at[shape.exponent10];
    else
        value /= kPow10Real.at[-shape.exponent10];
    return shape.negative ? -value : value;
}

}  // namespace

long double ReadOperandText(std::string_view text) {
    NumberShape shape;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') shape.negative = true, ++i;
    if (!ReadMantissa(text, i, shape) || i != text.size()) throw ConversionFault(std::string(text));
    if (!shape.anyDigit) return 0;
    return ValueOf(text, shape);
}

long double ConvertNumber(std::string_view text) {
    NumberShape shape;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) shape.negative = text[i++] == '-';
    const bool wellFormed = ReadMantissa(text, i, shape) && shape.anyDigit &&
                            ReadExponent(text, i, shape) && i == text.size();
    if (!wellFormed) throw ConversionFault(std::string(text));
    return ValueOf(text, shape);
}

namespace reference {

std::string FormatValue(long double value) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    if (std::fabs(value) < 1) return WithoutSignOfZero(PrintInCLocale("%.18Lf", value));
    const DecimalDigits s = ToScientific(value);
    if (s.exponent >= kSignificant) return ScientificText(s);
    std::string text = PrintInCLocale("%#.*Lf", kSignificant - 1 - s.exponent, value);
    return text + std::string(kDecimals - (text.size() - text.find('.') - 1), '0');
}

long double ParseDecimal(std::string_view text) {
    return ParseInCLocale(text);
}

}  // namespace reference
}  // namespace kurvex
