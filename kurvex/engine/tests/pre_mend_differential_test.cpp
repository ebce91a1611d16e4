// The evaluator against its frozen pre-mend copy on random equations: wherever an evaluation
// meets neither a negative value written after a sign nor a reader stopping at an "E", the two
// must agree to the last bit, in Y, flags, tan memory, messages and faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <typeinfo>

#include "engine.h"
#include "pre_mend_evaluator.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

// Random typed equations over the whole language, with signs in every place a sign can stand.
class EquationMaker {
public:
    explicit EquationMaker(unsigned seed) : random_(seed) {}

    std::string Equation() { return Sum(0); }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::string Sum(int depth) {
        std::string text = Product(depth);
        for (int terms = Pick(3 - std::min(depth, 1)); terms > 0; --terms) {
            text += Pick(2) ? '+' : '-';
            text += Product(depth);
        }
        return text;
    }
    std::string Product(int depth) {
        static const char* const kJoins[] = {"*", "/", ""};
        std::string text = Factor(depth);
        for (int factors = Pick(3 - std::min(depth, 1)); factors > 0; --factors) {
            text += kJoins[Pick(3)];
            text += Factor(depth);
        }
        return text;
    }
    std::string Factor(int depth) {
        std::string text = Pick(3) == 0 ? "-" : "";
        text += Primary(depth);
        if (Pick(4) == 0) {
            text += Pick(2) ? "^-" : "^";
            text += Primary(depth + 1);
        }
        return text;
    }
    std::string Primary(int depth) {
        static const char* const kNumbers[] = {"2", "3", "0.5", "10", "1.5", "7", "100", "20"};
        static const char* const kWords[] = {"sin",  "cos",  "tan",  "asin",  "acos",
                                             "atan", "logd", "logn", "alogd", "alogn"};
        switch (depth > 1 ? Pick(2) : Pick(5)) {
            case 0:
                return kNumbers[Pick(8)];
            case 1:
                return "x";
            case 2:
                return "(" + Sum(depth + 1) + ")";
            case 3:
                return std::string(kWords[Pick(10)]) + (Pick(2) ? "-" : "") + Primary(depth + 1);
            default:
                return kWords[Pick(10)] + ("(" + Sum(depth + 1) + ")");
        }
    }

    std::mt19937 random_;
};

// All that one evaluation leaves behind.
struct Result {
    std::string fault;  // the type of the escaping fault, or empty
    long double y = 0;
    bool mathError = false, tanCut = false;
    long double prevTanArg = 0;
    std::vector<std::string> messages;

    bool operator==(const Result& other) const {
        const bool sameY = mathError || std::memcmp(&y, &other.y, 10) == 0;
        return fault == other.fault && sameY && mathError == other.mathError &&
               tanCut == other.tanCut && std::memcmp(&prevTanArg, &other.prevTanArg, 10) == 0 &&
               messages == other.messages;
    }
};

template <typename Evaluate>
Result Outcome(Evaluate evaluate, long double prevTanArg) {
    Result result;
    result.prevTanArg = prevTanArg;
    RecordingMessages messages;
    try {
        evaluate(result.y, result.mathError, result.prevTanArg, result.tanCut, messages);
    } catch (const std::exception& fault) {
        result.fault = typeid(fault).name();
    }
    if (result.fault.empty() && result.mathError) result.y = 0;
    result.messages = messages.texts;
    return result;
}

std::string Describe(const Result& r) {
    return r.fault + " y=" + (r.mathError ? "-" : FormatValue(r.y)) +
           " mathError=" + std::to_string(r.mathError) + " tanCut=" + std::to_string(r.tanCut) +
           " messages=" + std::to_string(r.messages.size());
}

TEST(PreMendDifferential, OnlyTheMendedReadingsChangeAResult) {
    const long double xs[] = {-1e20L, -3e18L, -7, -2.5L, -1,    -0.5L,  0,
                              0.5L,   1,      3,  7,     1e18L, 2.5e21L};
    EquationMaker maker(20261212);
    RecordingMessages checkMessages;
    int compared = 0, mended = 0, changed = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string equation = maker.Equation();
        bool syntaxError = false;
        CheckSyntax(equation, syntaxError, checkMessages);
        if (syntaxError) continue;
        for (int k = 0; k < 3; ++k) {
            const long double x = xs[(i * 7 + k * 5) % std::size(xs)];
            const long double prevTanArg = xs[(i + k) % std::size(xs)] / 3;
            pre_mend::Events events;
            const Result before = Outcome(
                [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
                    MessageSink& messages) {
                    pre_mend::EvaluateEquation(equation, y, mathError, x, prev, tanCut, messages,
                                               events);
                },
                prevTanArg);
            const Result after = Outcome(
                [&](long double& y, bool& mathError, long double& prev, bool& tanCut,
                    MessageSink& messages) {
                    EvaluateEquation(equation, y, mathError, x, prev, tanCut, messages);
                },
                prevTanArg);
            if (events.negativeAfterSign || events.readerMetE) {
                ++mended;
                changed += !(before == after);
                continue;
            }
            ++compared;
            EXPECT_TRUE(before == after)
                << equation << " at X = " << static_cast<double>(x)
                << "\n  before: " << Describe(before) << "\n  after:  " << Describe(after);
        }
    }
    // The comparison means something only if both kinds of evaluation are common.
    EXPECT_GT(compared, 3000);
    EXPECT_GT(mended, 3000);
    EXPECT_GT(changed, 1500);
}

}  // namespace
}  // namespace kurvex
