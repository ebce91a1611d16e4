// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the check, the encoding and the evaluation, with an arbitrary
// X and tan memory taken from the first bytes. Faults the engine raises by design are fine;
// crashes, reads outside a text, hangs and sanitizer reports are not, and neither is any
// difference between the evaluator and the text evaluator that defines it, on the checked
// equation and on the raw bytes alike.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine.h"
#include "evaluation_record.h"

namespace {

long double TakeReal(const uint8_t*& data, size_t& size) {
    long double value = 0;
    if (size < 10) return value;
    std::memcpy(&value, data, 10);  // any 80-bit pattern, NaNs and infinities included
    data += 10;
    size -= 10;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const long double x = TakeReal(data, size);
    const long double prevTanArg = TakeReal(data, size);
    RecordingMessages messages;

    std::string equation(reinterpret_cast<const char*>(data), size);
    const std::string typed = equation;
    bool syntaxError = false;
    kurvex::CheckSyntax(equation, syntaxError, messages);
    if (syntaxError && equation != typed) __builtin_trap();  // a refusal keeps the text

    // Each text at X and two neighbours, so that the second and third may repeat the trace of
    // the first, with the tan memory carried as a scan carries it.
    for (const std::string& text : {equation, typed}) {
        long double memory = prevTanArg;
        for (const long double at : {x, x * 1.001L + 0.001L, x * 0.999L - 0.002L}) {
            const EvaluationRecord reference = RecordReference(text, at, memory);
            if (!(RecordFast(text, at, memory) == reference)) __builtin_trap();
            memory = reference.prevTanArg;
            if (!reference.fault.empty() || reference.mathError) continue;
            try {
                (void)kurvex::FormatValue(reference.y);
            } catch (const kurvex::MathFault&) {
            }
        }
    }
    return 0;
}
