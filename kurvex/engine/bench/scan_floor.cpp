// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan_floor.h"

#include <cstdio>
#include <cstring>

#include "engine.h"

namespace kurvex::bench {
namespace {

// A value as its text reads back, with its sign: the rounding every step of the engine ends in.
// Inlined, as the engine's replay inlines it, so that no value goes through memory.
[[gnu::always_inline]] inline long double Rounded(long double value) {
    const ValueTextReading reading = ReadBackValue(value);
    return reading.form & ValueTextReading::kNegative ? -reading.magnitude : reading.magnitude;
}

struct NoMessages : MessageSink {
    void ShowMessage(const std::string&) override {}
};

}  // namespace

// sin(x)^2+cos(3x)*logn(x^2+1)-tan(x/2), in the engine's order: brackets innermost first,
// then powers, logs, trig terms, products and sums. The power comes before the sine and keeps
// the sign of X, so the sine is of -X^2 where X is negative.
long double MixedByHand(long double x, long double& prevTanArg, bool& tanCut) {
    NoMessages messages;
    bool mathError = false;
    Evaluation evaluation{x, mathError, prevTanArg, tanCut, messages};
    tanCut = false;
    const long double written = Rounded(x);
    const long double thrice = Rounded(3 * written);
    const long double square = Rounded(Power(written, 2));
    const long double squarePlusOne = Rounded(square + 1);
    const long double half = Rounded(written / 2);
    const long double sineOperand = written < 0 ? -Rounded(Power(-written, 2)) : square;
    long double logarithm = 0;
    LogTermValue(LogKind::Natural, squarePlusOne, logarithm);
    logarithm = Rounded(logarithm);
    const long double sine = Rounded(TrigTermValue('s', sineOperand));
    const long double cosine = Rounded(TrigTermValue('c', thrice));
    const long double tangent = Rounded(TanTerm(half, evaluation));
    return Rounded(Rounded(sine + Rounded(cosine * logarithm)) - tangent);
}

std::string FloorDisagreement(const SampleRange& range) {
    const std::string equation = Encoded(kMixed);
    NoMessages messages;
    long double engineMemory = range.low + range.increment, floorMemory = engineMemory;
    for (int i = 1; i <= range.count; ++i) {
        const long double x = i * range.increment + range.low;
        long double y = 0;
        bool mathError = false, engineCut = false, floorCut = false;
        EvaluateEquation(equation, y, mathError, x, engineMemory, engineCut, messages);
        const long double floorY = MixedByHand(x, floorMemory, floorCut);
        if (!mathError && std::memcmp(&y, &floorY, 10) == 0 && engineCut == floorCut &&
            std::memcmp(&engineMemory, &floorMemory, 10) == 0)
            continue;
        char text[160];
        std::snprintf(text, sizeof text,
                      "at sample %d the engine gives %.21Lg%s%s, the floor %.21Lg%s", i, y,
                      mathError ? " with a math error" : "", engineCut ? " cut" : "", floorY,
                      floorCut ? " cut" : "");
        return text;
    }
    return {};
}

}  // namespace kurvex::bench
