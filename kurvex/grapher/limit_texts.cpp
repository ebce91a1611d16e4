// SPDX-License-Identifier: GPL-3.0-or-later
#include "limit_texts.h"

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "pi.h"
#include "reading_number.h"

namespace kurvex {
namespace {

constexpr int kMostFixedDecimals = 18;
constexpr long double kFixedBelow = 1e15L;
constexpr int kMostSignificant = 20;  // more than the 64-bit significand holds

// The place of the last digit a limit needs: that of the largest power of ten not above the
// step, 10^-LimitDecimals for steps below 1.
int LastPlace(long double step) {
    step = std::fabs(step);
    if (step < 1) return -LimitDecimals(step);
    return static_cast<int>(std::floor(std::log10(step)));
}

// "d.dddE<exponent>", trailing zeros dropped, with just enough digits to reach that place.
std::string ScientificText(long double value, long double step, const std::string& separator) {
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int significant = std::clamp(leading - LastPlace(step) + 1, 1, kMostSignificant);
    DecimalDigits d = RoundToSignificant(value, significant);
    d.digits.erase(std::max<size_t>(d.digits.find_last_not_of('0') + 1, 1));
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) text.append(separator).append(d.digits, 1);
    return text.append("E").append(std::to_string(d.exponent));
}

std::string EndText(long double x, const DrawingScale& scale, long double step) {
    const std::string& separator = scale.decimalSeparator;
    const std::string plain = ReadingNumber(x, step, separator);
    if (!scale.timesPi) return plain;
    return ReadingNumber(x / kPi, step / kPi, separator) + " π = " + plain;
}

}  // namespace

int LimitDecimals(long double step) {
    step = std::fabs(step);
    if (!(step > 0)) return kMostFixedDecimals;
    // 10^d is exact up to 10^27, and its reciprocal is then the nearest value to 10^-d.
    int decimals = 0;
    while (step < 1 / std::pow(10.0L, decimals)) ++decimals;
    return decimals;
}

std::string LimitText(long double value, long double step, const std::string& separator) {
    const int decimals = LimitDecimals(step);
    if (value == 0) return FixedText(0, std::min(decimals, kMostFixedDecimals), separator);
    if (decimals <= kMostFixedDecimals && std::fabs(value) < kFixedBelow)
        return FixedText(value, decimals, separator);
    return ScientificText(value, step, separator);
}

LimitTexts WrittenLimits(const XInterval& interval, bool timesPi, const std::string& separator) {
    const long double unit = timesPi ? kPi : 1;
    const long double step = interval.columnStep / unit;
    return {LimitText(interval.low / unit, step, separator),
            LimitText(interval.high / unit, step, separator)};
}

std::string IntervalLine(const XInterval& interval, const DrawingScale& scale) {
    const long double step = std::min(std::fabs(scale.xIncrement), interval.columnStep);
    return "X from " + EndText(interval.low, scale, step) + " to " +
           EndText(interval.high, scale, step);
}

}  // namespace kurvex
