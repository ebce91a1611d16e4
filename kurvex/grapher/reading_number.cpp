// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_number.h"

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "number_texts.h"

namespace kurvex {
namespace {

constexpr int kLeastDecimals = 4;
constexpr int kMostDecimals = 18;
constexpr int kMostDigits = 36;  // RoundToSignificant's limit
constexpr long double kScientificFrom = 1e15L;

// Digits for the places exponent, exponent - 1, ..., -decimals, written out in fixed form.
std::string Written(bool negative, const std::string& digits, int exponent, int decimals,
                    const std::string& separator) {
    std::string whole, fraction;
    for (int place = std::max(exponent, 0); place >= -decimals; --place) {
        const int index = exponent - place;
        const char digit =
            index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
        (place >= 0 ? whole : fraction) += digit;
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    text += whole;
    if (decimals > 0) text.append(separator).append(fraction);
    return text;
}

}  // namespace

int ReadingDecimals(long double step) {
    step = std::fabs(step);
    int decimals = kLeastDecimals;
    while (decimals < kMostDecimals && step < std::pow(10.0L, -decimals)) ++decimals;
    return decimals;
}

// Rounded once, at the last decimal's place: the significant digits down to that place are
// the exponent of the leading digit + 1 + decimals.
std::string FixedText(long double value, int decimals, const std::string& separator) {
    if (value == 0) return Written(false, "0", 0, decimals, separator);
    const DecimalDigits lead = RoundToSignificant(value, kMostDigits);
    const int places = lead.exponent + 1 + decimals;
    if (places > kMostDigits)  // every digit the value has is before the last decimal
        return Written(lead.negative, lead.digits, lead.exponent, decimals, separator);
    if (places >= 1) {
        const DecimalDigits r = RoundToSignificant(value, places);
        // Rounding up to a new leading digit (9.99996 to 10.0000) leaves the last decimal 0.
        return Written(r.negative, r.digits, r.exponent, decimals, separator);
    }
    // Below the last decimal's place: 0, or one unit of it when more than half of one.
    const bool overHalf =
        places == 0 &&
        (lead.digits[0] > '5' ||
         (lead.digits[0] == '5' && lead.digits.find_first_not_of('0', 1) != std::string::npos));
    return Written(lead.negative, overHalf ? "1" : "0", -decimals, decimals, separator);
}

std::string ReadingNumber(long double value, long double step, const std::string& separator) {
    if (std::fabs(value) >= kScientificFrom) return GeneralText(value, separator);
    return FixedText(value, ReadingDecimals(step), separator);
}

}  // namespace kurvex
