// SPDX-License-Identifier: GPL-3.0-or-later
#include "pre_mend_evaluator.h"

#include <string_view>

namespace kurvex::pre_mend {
namespace {

using reference::LeftOperand;
using reference::RightOperand;

// Characters after which a written value needs no '*': operators, brackets and the single-letter
// function codes.
constexpr std::string_view kOperatorOrCode = "()*+-/^cdfnpstuvz";
// Operators and brackets only; in SubstituteX a code letter after an x therefore gets a '*' before
// it.
constexpr std::string_view kOperator = "()*+-/^";

// The one evaluation running; the evaluator is single-threaded, as the window is.
Events* current = nullptr;

bool Contains(const std::string& s, std::string_view any) {
    return s.find_first_of(any) != std::string::npos;
}
bool In(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}
// Signs and 'E' are not number characters, so the readers stop at the E of a scientific value
// text.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Records a value text about to be appended to text when the mend would cancel two signs.
void NoteWrite(const std::string& text, const std::string& value) {
    // The '-' ending text counts as a sign when it starts the text or follows a bracket, operator
    // or code letter: "3*-" with value "-2" is recorded, "3-" with "-2" is not. current must point
    // at the running evaluation's Events.
    const size_t n = text.size();
    if (!value.empty() && value[0] == '-' && n > 0 && text[n - 1] == '-' &&
        (n == 1 || In(text[n - 2], "(*/^+-cdfnpstuvz")))
        current->negativeAfterSign = true;
}

std::string Joined(const std::string& left, const std::string& value, const std::string& right) {
    NoteWrite(left, value);
    return left + value + right;
}

// Each pass replaces the first x left and searches the rebuilt text again. A '*' goes in after a
// digit or point on the left, and before anything on the right but an operator or bracket: "2x(1)"
// becomes 2, '*', the value text, "(1)".
void SubstituteX(std::string& text, long double x) {
    const std::string value = ::kurvex::FormatValue(x);
    for (size_t p = text.find('x'); p != std::string::npos; p = text.find('x')) {
        std::string left = text.substr(0, p);
        if (!left.empty() && !In(left.back(), kOperatorOrCode)) left += '*';
        std::string right = text.substr(p + 1);
        if (!right.empty() && !In(right.front(), kOperator)) right.insert(0, 1, '*');
        text = Joined(left, value, right);
    }
}

// Adds '*' for an implicit product on either side and writes any zero, -0 included, as "0". A text
// with an E or e is refused with a message and mathError, leaving text unchanged; returns true
// only when text was replaced.
bool WriteBack(const std::string& left, const std::string& right, std::string& text,
               long double value, Evaluation& evaluation) {
    std::string t = left;
    if (!left.empty() && !In(left.back(), kOperatorOrCode)) t += '*';
    std::string tail = right;
    if (!right.empty() && !In(right.front(), kOperatorOrCode)) tail.insert(0, 1, '*');
    t = Joined(t, value == 0 ? "0" : ::kurvex::FormatValue(value), tail);
    if (Contains(t, "Ee")) {
        evaluation.messages.ShowMessage(
            "Intermediate calculation is more than 18 digits before decimal point. Closing");
        evaluation.mathError = true;
        return false;
    }
    text = std::move(t);
    return true;
}

// Scans back over digits and points, then takes one '-' as the operand's sign only at the text's
// start or after * + - or /: in "-3*2" the left operand is "-3" and begin is 0.
LeftOperand ReadLeftOperand(const std::string& text, size_t op) {
    size_t begin = op;
    while (begin > 0 && IsNumberChar(text[begin - 1])) --begin;
    if (begin > 0 && text[begin - 1] == 'E') current->readerMetE = true;
    if (begin > 0 && text[begin - 1] == '-' && (begin == 1 || In(text[begin - 2], "*+-/"))) --begin;
    return {ReadOperandText(std::string_view(text).substr(begin, op - begin)), begin};
}

// One '-' right after the operator belongs to the operand: in "5--3" the '-' at index 1 reads 5
// and -3, giving 8. end is just past the operand.
RightOperand ReadRightOperand(const std::string& text, size_t op) {
    size_t end = op + 1;
    if (end < text.size() && text[end] == '-') ++end;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    if (end < text.size() && text[end] == 'E') current->readerMetE = true;
    return {ReadOperandText(std::string_view(text).substr(op + 1, end - op - 1)), end};
}

// Left to right: in "6/2*3" the division is written back first, then its product with 3, giving 9.
// A zero divisor sets mathError and returns with the segment partly rewritten.
void Products(std::string& segment, Evaluation& evaluation) {
    for (size_t p = segment.find_first_of("*/"); p != std::string::npos;
         p = segment.find_first_of("*/")) {
        const LeftOperand left = ReadLeftOperand(segment, p);
        const RightOperand right = ReadRightOperand(segment, p);
        long double value = 0;
        if (segment[p] == '*') {
            value = Checked(left.value * right.value);
        } else {
            if (right.value == 0) {
                evaluation.mathError = true;
                return;
            }
            value = Checked(left.value / right.value);
        }
        segment = Joined(segment.substr(0, left.begin), ::kurvex::FormatValue(value),
                         segment.substr(right.end));
    }
}

// The search starts at index 1 so a leading sign is not taken as an operator, and text before the
// left operand is dropped: "1-2+3" becomes -1 followed by "+3", giving 2.
void Sums(std::string& segment) {
    for (size_t p = segment.find_first_of("+-", 1); p != std::string::npos;
         p = segment.find_first_of("+-", 1)) {
        const LeftOperand left = ReadLeftOperand(segment, p);
        const RightOperand right = ReadRightOperand(segment, p);
        const long double value =
            Checked(segment[p] == '+' ? left.value + right.value : left.value - right.value);
        segment = ::kurvex::FormatValue(value) + segment.substr(right.end);
    }
}

// Left to right, so "2^3^2" is 8^2 = 64, and a leading '-' joins the base, so "-2^2" gives 4. Only
// InvalidOperationFault is turned into mathError here; Power's other faults leave this function.
void Powers(std::string& segment, Evaluation& evaluation) {
    for (size_t p = segment.find('^'); p != std::string::npos && !evaluation.mathError;
         p = segment.find('^')) {
        try {
            const LeftOperand base = ReadLeftOperand(segment, p);
            const RightOperand exponent = ReadRightOperand(segment, p);
            const long double b = base.value, e = exponent.value;
            if ((e < 0 && b == 0) || (0 < e && e < 1 && b <= 0)) {
                evaluation.mathError = true;
                return;
            }
            segment = Joined(segment.substr(0, base.begin), ::kurvex::FormatValue(Power(b, e)),
                             segment.substr(exponent.end));
        } catch (const InvalidOperationFault&) {
            evaluation.mathError = true;
            return;
        }
    }
}

// Every d goes before any n, then f, then p, each pass taking the leftmost one.
void Logs(std::string& segment, Evaluation& evaluation) {
    static constexpr struct {
        char letter;
        LogKind kind;
    } kOrder[] = {{'d', LogKind::Decimal},
                  {'n', LogKind::Natural},
                  {'f', LogKind::DecimalAntiLog},
                  {'p', LogKind::NaturalAntiLog}};
    for (const auto& step : kOrder) {
        for (size_t p = segment.find(step.letter); p != std::string::npos;
             p = segment.find(step.letter)) {
            const RightOperand operand = ReadRightOperand(segment, p);
            long double value = 0;
            if (!LogTermValue(step.kind, operand.value, value)) evaluation.mathError = true;
            if (evaluation.mathError) return;
            WriteBack(segment.substr(0, p), segment.substr(operand.end), segment, value,
                      evaluation);
            if (evaluation.mathError) return;
        }
    }
}

void TrigTerms(std::string& segment, Evaluation& evaluation) {
    for (size_t p = segment.find_first_of("sctuzv"); p != std::string::npos;
         p = segment.find_first_of("sctuzv")) {
        const char letter = segment[p];
        const RightOperand operand = ReadRightOperand(segment, p);
        const long double a = operand.value;
        // Only tan is given the whole evaluation, which carries the previous tan argument and the
        // cut flag.
        const long double value = letter == 't' ? TanTerm(a, evaluation) : TrigTermValue(letter, a);
        if (!WriteBack(segment.substr(0, p), segment.substr(operand.end), segment, value,
                       evaluation))
            return;
    }
}

// This fixed order sets precedence: in "s2^2" the power goes first, so the sine is of 4. The text
// left at the end is read as the value.
void Segment(std::string& segment, long double& value, Evaluation& evaluation) {
    if (Contains(segment, "x")) SubstituteX(segment, evaluation.x);
    if (Contains(segment, "^")) Powers(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "ndpf")) Logs(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "sctuzv")) TrigTerms(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "*/")) Products(segment, evaluation);
    if (evaluation.mathError) return;
    if (Contains(segment, "+-")) Sums(segment);
    value = ConvertNumber(segment);
}

struct Bracket {
    std::string left, inner, right;
};

// Pairs the first ')' after the first '(' with the last '(' before it: "(1+(2))*(3)" gives "(1+",
// "2" and ")*(3)". With no '(' the inner text begins at the start of t.
Bracket InnermostBracket(const std::string& t) {
    size_t open = t.find('(');
    size_t close = open == std::string::npos ? 0 : open + 1;
    for (; close < t.size() && t[close] != ')'; ++close)
        if (t[close] == '(') open = close;
    const size_t innerBegin = open == std::string::npos ? 0 : open + 1;
    return {open == std::string::npos ? std::string() : t.substr(0, open),
            t.substr(innerBegin, close - innerBegin),
            close < t.size() ? t.substr(close + 1) : std::string()};
}

}  // namespace

// current is set first, since the readers and NoteWrite record through it. Each innermost bracket
// is replaced by its value, so "2(3)" becomes 2, '*', the value of 3; a mathError return leaves y
// unchanged.
void EvaluateEquation(const std::string& equation, long double& y, bool& mathError, long double x,
                      long double& prevTanArg, bool& tanCut, MessageSink& messages,
                      Events& events) {
    current = &events;
    mathError = false;
    tanCut = false;
    Evaluation evaluation{x, mathError, prevTanArg, tanCut, messages};
    std::string t = equation;
    while (Contains(t, "()")) {
        Bracket bracket = InnermostBracket(t);
        long double value = 0;
        try {
            Segment(bracket.inner, value, evaluation);
        } catch (const InvalidOperationFault&) {
            mathError = true;
            return;
        }
        if (mathError) return;
        if (!WriteBack(bracket.left, bracket.right, t, value, evaluation)) return;
    }
    long double value = 0;
    Segment(t, value, evaluation);
    y = value;
}

}  // namespace kurvex::pre_mend
