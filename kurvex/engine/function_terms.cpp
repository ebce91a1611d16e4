// SPDX-License-Identifier: GPL-3.0-or-later
#include "function_terms.h"

#include <cmath>

#include "checked.h"
#include "faults.h"
#include "power.h"
#include "toward_zero.h"

namespace kurvex {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kOneOverPi = 0.318309886183790671537767526745028724L;
// The only tan asymptotes a reduced angle can equal: ReduceAngle gives a value strictly within
// ±2pi, and these four are the odd multiples of pi/2 in that range.
constexpr long double kAsymptotes[] = {
    1.570796326794896619231321691639751442L,   //  pi/2
    4.712388980384689857693965074919254326L,   //  3pi/2
    -1.570796326794896619231321691639751442L,  // -pi/2
    -4.712388980384689857693965074919254326L,  // -3pi/2
};
// Bound on a tan value either way; TanTerm clamps to it and sets tanCut.
constexpr long double kTanLimit = 100;
// sin and cos of operands this large give 0.
constexpr long double kTrigOperandLimit = 9223372036854775808.0L;  // 2^63

// Log operands beyond 1.1 × 10^4932 are refused, and anti-log operands beyond the range in
// which the result can exist.
constexpr long double kLogOperandLimit = 1e4932L * 1.1L;
// Both anti-logs share the lower bound -1.1e4931; only the natural anti-log has the higher upper
// bound, 1.1e4932.
constexpr long double kAntiLogLimit3 = 1.1e4931L;
constexpr long double kAntiLogLimit4 = 1.1e4932L;

// Only the two logs of a number need a positive operand; anti-logs take either sign.
bool IsLogOfNumber(LogKind kind) {
    return kind == LogKind::Decimal || kind == LogKind::Natural;
}

bool WithinAntiLogLimits(LogKind kind, long double a) {
    if (kind == LogKind::DecimalAntiLog) return -kAntiLogLimit3 < a && a < kAntiLogLimit3;
    if (kind == LogKind::NaturalAntiLog) return -kAntiLogLimit3 < a && a < kAntiLogLimit4;
    return true;
}

// Anti-logs go through Power and Checked; any MathFault they raise reaches LogTermValue, which
// gives false.
long double LogValue(LogKind kind, long double a) {
    switch (kind) {
        case LogKind::Decimal:
            return std::log10(a);
        case LogKind::Natural:
            return std::log(a);
        case LogKind::DecimalAntiLog:
            return Power(10, a);
        case LogKind::NaturalAntiLog:
            return Checked(std::exp(a));
    }
    // Not reached for the four kinds; it keeps every path returning a value.
    return 0;
}

// Whole turns taken off toward zero: the result lies within ±2pi and has the sign of a.
long double ReduceAngle(long double a) {
    // For a = 7: 7 × 0.5/pi ≈ 1.114, which gives 1 toward zero, so 7 - 2pi ≈ 0.717; for a = -7 the
    // result is ≈ -0.717.
    return a - TowardZero(a * 0.5L * kOneOverPi) * 2 * kPi;
}

}  // namespace

long double TrigTermValue(char letter, long double a) {
    // Tested before the switch, so the arc formulas below never take the square root of a negative
    // 1 - a*a.
    if ((letter == 'u' || letter == 'z') && std::fabs(a) > 1) return 0;
    switch (letter) {
        case 's':
            return std::fabs(a) >= kTrigOperandLimit ? 0 : std::sin(a);
        case 'c':
            return std::fabs(a) >= kTrigOperandLimit ? 0 : std::cos(a);
        case 'u':
            // Arc sine from atan2: at a = 1 the root is 0 and the result is pi/2.
            return std::atan2(a, std::sqrt(1 - a * a));
        case 'z':
            // Arc cosine: a = 1 gives 0 and a = -1 gives pi.
            return std::atan2(std::sqrt(1 - a * a), a);
        case 'v':
            return std::atan2(a, 1.0L);
    }
    return 0;
}

bool LogTermValue(LogKind kind, long double a, long double& value) {
    // Refused before any computation, and value is then left untouched: a log of 0 or a negative
    // number, any operand beyond kLogOperandLimit in size, or an anti-log outside its bounds.
    if ((IsLogOfNumber(kind) && a <= 0) || std::fabs(a) > kLogOperandLimit ||
        !WithinAntiLogLimits(kind, a))
        return false;
    try {
        value = LogValue(kind, a);
    } catch (const MathFault&) {
        return false;
    }
    return true;
}

long double TanTerm(long double a, Evaluation& evaluation) {
    const long double reduced = ReduceAngle(a);
    // Both angles are reduced the same way, so the crossing test compares positions within one
    // turn.
    const long double previous = ReduceAngle(evaluation.prevTanArg);
    // Stored before any return, so a term exactly at an asymptote still becomes the previous
    // argument of the next tan term.
    evaluation.prevTanArg = a;
    for (long double k : kAsymptotes)
        if (reduced == k) return 0;
    // A previous reduced angle of 1.5 and a reduced angle of 1.6 lie on either side of pi/2, so
    // the curve is cut even though tan itself stays in range.
    for (long double k : kAsymptotes)
        if ((previous < k && k < reduced) || (reduced < k && k < previous))
            evaluation.tanCut = true;
    const long double f = std::tan(a);
    if (f > kTanLimit || f < -kTanLimit) {
        evaluation.tanCut = true;
        return f > 0 ? kTanLimit : -kTanLimit;
    }
    return f;
}

}  // namespace kurvex
