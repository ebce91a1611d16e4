// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <random>
#include <string>

// Random typed equations over the whole language, with signs in every place a sign can stand.
class EquationMaker {
public:
    // A fixed seed gives the same stream of equations with the same standard library, so failures
    // can be replayed.
    explicit EquationMaker(unsigned seed) : random_(seed) {}

    std::string Equation() { return Sum(0); }

private:
    // Uniform over 0 to count - 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // At the top level a sum has up to three terms; inside brackets or words, up to two.
    std::string Sum(int depth) {
        std::string text = Product(depth);
        for (int terms = Pick(3 - std::min(depth, 1)); terms > 0; --terms) {
            text += Pick(2) ? '+' : '-';
            text += Product(depth);
        }
        return text;
    }
    // The empty join writes factors side by side, as in "2x", so implicit products are made too.
    std::string Product(int depth) {
        static const char* const kJoins[] = {"*", "/", ""};
        std::string text = Factor(depth);
        for (int factors = Pick(3 - std::min(depth, 1)); factors > 0; --factors) {
            text += kJoins[Pick(3)];
            text += Factor(depth);
        }
        return text;
    }
    // A third of factors get a leading '-', a quarter get a power, half of whose exponents are
    // negated with "^-".
    std::string Factor(int depth) {
        std::string text = Pick(3) == 0 ? "-" : "";
        text += Primary(depth);
        if (Pick(4) == 0) {
            text += Pick(2) ? "^-" : "^";
            text += Primary(depth + 1);
        }
        return text;
    }
    // Past depth 1 only numbers and x are chosen, which ends the recursion. Case 3 writes a word
    // straight before its argument, sometimes with a '-' between, as "sin-x".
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
                return Bracketed(Sum(depth + 1));
            case 3:
                return std::string(kWords[Pick(10)]) + (Pick(2) ? "-" : "") + Primary(depth + 1);
            default:
                return kWords[Pick(10)] + Bracketed(Sum(depth + 1));
        }
    }

    static std::string Bracketed(const std::string& inside) {
        std::string text = "(";
        text += inside;
        text += ')';
        return text;
    }

    std::mt19937 random_;
};
