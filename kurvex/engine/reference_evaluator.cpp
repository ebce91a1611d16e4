// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_evaluator.h"

#include <string_view>

#include "checked.h"
#include "faults.h"
#include "function_terms.h"
#include "value_text.h"

namespace kurvex::reference {
namespace {

// A value written next to one of these is not joined to it by "*".
constexpr std::string_view kOperatorOrCode = "()*+-/^cdfnpstuvz";
// After a substituted X only the operators count.
constexpr std::string_view kOperator = "()*+-/^";

// True when any single character of `any` occurs in s: Contains(t, "()") holds for a lone "(" or
// ")" as well as for a pair.
bool Contains(const std::string& s, std::string_view any) {
    return s.find_first_of(any) != std::string::npos;
}
bool In(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNumberChar(char c) {
    return IsDigit(c) || c == '.';
}

// A "-" at the start of a text, or after one of these, is a sign, not a subtraction.
constexpr std::string_view kBeforeSign = "(*+-/^cdfnpstuvz";

// "2*-" and "-" end with a sign; "2-" ends with a subtraction.
bool EndsWithSign(const std::string& text) {
    const size_t n = text.size();
    return n > 0 && text[n - 1] == '-' && (n == 1 || In(text[n - 2], kBeforeSign));
}

// Appends a value text; a negative value after a sign takes the sign away ("--3" is 3).
void AppendValue(std::string& text, std::string_view value) {
    // Text "2*-" and value "-3" give "2*3".
    if (!value.empty() && value.front() == '-' && EndsWithSign(text)) {
        text.pop_back();
        value.remove_prefix(1);
    }
    text += value;
}

// Scientific form as the value text writes it, "2.5E21": the index just after the exponent's
// digits when text[e] is such an "E" after a mantissa with a digit, else e.
size_t ScientificEnd(const std::string& text, size_t mantissaBegin, size_t e) {
    // For "2.5E21+1", with mantissaBegin 0 and e 3, the result is 6. A "-" after the "E" is not
    // read, so "E-5" gives e.
    if (e >= text.size() || text[e] != 'E' || e + 1 >= text.size() || !IsDigit(text[e + 1]))
        return e;
    bool digit = false;
    for (size_t i = mantissaBegin; i < e; ++i) digit = digit || IsDigit(text[i]);
    if (!digit) return e;
    size_t end = e + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end;
}

long double OperandValue(std::string_view text, bool scientific) {
    return scientific ? ConvertNumber(text) : ReadOperandText(text);
}

struct Bracket {
    std::string left, inner, right;
};

// The first bracket pair from the left that encloses no other. A checked equation is balanced;
// a stray ")" or "(" is taken as if the missing partner stood at the end of the text.
Bracket InnermostBracket(const std::string& t) {
    // For "(1+(2*3))" the open bracket moves to index 3 and the scan stops at the ")" at 7, giving
    // left "(1+", inner "2*3" and right ")".
    size_t open = t.find('(');
    // With no "(" the scan runs from 0 to the first ")", so "2)+1" gives inner "2" and right "+1";
    // a "(" with no ")" gives the rest of the text as inner.
    size_t close = open == std::string::npos ? 0 : open + 1;
    for (; close < t.size() && t[close] != ')'; ++close)
        if (t[close] == '(') open = close;
    const size_t innerBegin = open == std::string::npos ? 0 : open + 1;
    return {open == std::string::npos ? std::string() : t.substr(0, open),
            t.substr(innerBegin, close - innerBegin),
            close < t.size() ? t.substr(close + 1) : std::string()};
}

}  // namespace

std::string JoinValue(std::string left, std::string_view value, std::string_view right) {
    AppendValue(left, value);
    left += right;
    return left;
}

void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages) {
    mathError = false;
    tanCut = false;
    Evaluation evaluation{x, mathError, prevTanArg, tanCut, messages};
    std::string t = equation;
    // Each pass removes one bracket pair, or one stray bracket, so the loop ends.
    while (Contains(t, "()")) {
        Bracket bracket = InnermostBracket(t);
        long double value = 0;
        // Only the invalid-operation fault becomes mathError here; other math faults leave as
        // exceptions.
        try {
            EvaluateSegment(bracket.inner, value, evaluation);
        } catch (const InvalidOperationFault&) {
            mathError = true;
            return;
        }
        if (mathError) return;
        // On false the 18-digit message has been shown and mathError set, and y is not written.
        if (!WriteBackValue(bracket.left, bracket.right, t, value, evaluation)) return;
    }
    long double value = 0;
    // The last, bracket-free text is evaluated without a catch, so any fault raised there leaves
    // to the caller.
    EvaluateSegment(t, value, evaluation);
    y = value;
}

// Each stage runs only when its characters occur. A mathError check follows each stage up to
// products, so y comes from ConvertNumber only when no stage failed.
void EvaluateSegment(std::string& segment, long double& value, Evaluation& evaluation) {
    if (Contains(segment, "x")) SubstituteX(segment, evaluation.x);
    if (Contains(segment, "^")) PowerStage(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "ndpf")) LogStage(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "sctuzv")) TrigStage(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "*/")) MulDivStage(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "+-")) AddSubStage(segment);
    value = ConvertNumber(segment);
}

void SubstituteX(std::string& text, long double x) {
    // Formatted once; every "x" receives the same value text.
    const std::string value = ::kurvex::FormatValue(x);
    for (size_t p = text.find('x'); p != std::string::npos; p = text.find('x')) {
        std::string left = text.substr(0, p);
        // "2x" becomes "2*" followed by the value; "sx" stays joined as a sine term.
        if (!left.empty() && !In(left.back(), kOperatorOrCode)) left += '*';
        std::string right = text.substr(p + 1);
        // A code letter after X does get a "*": "xs1" becomes the value followed by "*s1".
        if (!right.empty() && !In(right.front(), kOperator)) right.insert(0, 1, '*');
        // For "-x" with X = -2, the leading sign is dropped and "2" is written.
        text = JoinValue(std::move(left), value, right);
    }
}

bool WriteBackValue(const std::string& left, const std::string& right, std::string& text,
                    long double value, Evaluation& evaluation) {
    std::string t = left;
    if (!left.empty() && !In(left.back(), kOperatorOrCode)) t += '*';
    // A zero value is written as "0" rather than through FormatValue.
    AppendValue(t, value == 0 ? "0" : ::kurvex::FormatValue(value));
    // Unlike SubstituteX, a code letter on the right gets no "*": "(2)s1" becomes "2s1", while
    // "(3)4" becomes "3*4".
    if (!right.empty() && !In(right.front(), kOperatorOrCode)) t += '*';
    t += right;
    // Any "E" from the value text or any typed "e" in left or right refuses the whole text, which
    // stays as it was.
    if (Contains(t, "Ee")) {
        evaluation.messages.ShowMessage(kEighteenDigitsMessage);
        evaluation.mathError = true;
        return false;
    }
    text = std::move(t);
    return true;
}

LeftOperand ReadLeftOperand(const std::string& text, size_t op) {
    // For "1+2.5E21*3" with op 8, the digits take begin back to 6; the "E" at 5 lets it go back to
    // 2, and ScientificEnd(text, 2, 5) is 8, so the operand is read as scientific.
    size_t begin = op;
    while (begin > 0 && IsNumberChar(text[begin - 1])) --begin;
    bool scientific = false;
    if (begin > 1 && text[begin - 1] == 'E' && IsNumberChar(text[begin - 2])) {
        size_t mantissa = begin - 1;
        while (mantissa > 0 && IsNumberChar(text[mantissa - 1])) --mantissa;
        scientific = ScientificEnd(text, mantissa, begin - 1) == op;
        if (scientific) begin = mantissa;
    }
    // In "-3^2" the "-" at index 0 joins the base, giving -3; in "5-3^2" it follows a digit, so it
    // stays a subtraction and the base is 3.
    if (begin > 0 && text[begin - 1] == '-' && (begin == 1 || In(text[begin - 2], "*+-/"))) --begin;
    return {OperandValue(std::string_view(text).substr(begin, op - begin), scientific), begin};
}

RightOperand ReadRightOperand(const std::string& text, size_t op) {
    size_t end = op + 1;
    if (end < text.size() && text[end] == '-') ++end;
    const size_t mantissa = end;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    const size_t scientificEnd = ScientificEnd(text, mantissa, end);
    const bool scientific = scientificEnd != end;
    end = scientificEnd;
    // The substring starts at op + 1, so it includes the optional "-".
    return {OperandValue(std::string_view(text).substr(op + 1, end - op - 1), scientific), end};
}

void MulDivStage(std::string& segment, Evaluation& evaluation) {
    for (size_t p = segment.find_first_of("*/"); p != std::string::npos;
         p = segment.find_first_of("*/")) {
        // Products and quotients come out in order from the left: "4-2*-3" gives left 2, right -3
        // and value -6, and becomes "4--6" because the "-" after the "4" is a subtraction.
        const LeftOperand left = ReadLeftOperand(segment, p);
        const RightOperand right = ReadRightOperand(segment, p);
        long double value = 0;
        if (segment[p] == '*') {
            value = Checked(left.value * right.value);
        } else {
            // Only an exact 0 divisor is caught here. The segment is left partly rewritten, and y
            // is not written.
            if (right.value == 0) {
                evaluation.mathError = true;
                return;
            }
            value = Checked(left.value / right.value);
        }
        segment = JoinValue(segment.substr(0, left.begin), ::kurvex::FormatValue(value),
                            std::string_view(segment).substr(right.end));
    }
}

// Whatever stands before the left operand is dropped: after the earlier stages the left
// operand is the first number of the segment.
void AddSubStage(std::string& segment) {
    // The search starts at index 1, so a leading sign is not taken as an operator: "-2+3" finds
    // the "+" at index 2, reads left -2 and gives "1".
    for (size_t p = segment.find_first_of("+-", 1); p != std::string::npos;
         p = segment.find_first_of("+-", 1)) {
        const LeftOperand left = ReadLeftOperand(segment, p);
        const RightOperand right = ReadRightOperand(segment, p);
        const long double value =
            Checked(segment[p] == '+' ? left.value + right.value : left.value - right.value);
        // "4--6" reads right "-6" and becomes "10".
        segment = ::kurvex::FormatValue(value) + segment.substr(right.end);
    }
}

}  // namespace kurvex::reference
