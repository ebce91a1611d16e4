// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text.h"

#include "value_text.h"

namespace kurvex::cells {
namespace {

// A character can carry several bits: "-" is an operator, a code-free neighbour, a sign opener and
// a sign-of-left at once, while "(" opens a sign but does not give its "-" to the number after it;
// "x" and "e" get no class.
constexpr auto kClasses = CharTable({{"0123456789.", kNumber},
                                     {"()*+-/^cdfnpstuvz", kOperatorOrCode},
                                     {"()*+-/^", kOperator},
                                     {"(*+-/^cdfnpstuvz", kBeforeSign},
                                     {"*+-/", kSignOfLeft},
                                     {"sctuzv", kTrigLetter}});

bool EndsWithSign(const Cells& text) {
    const size_t n = text.size();
    // A trailing "-" is a sign only at the start or after a kBeforeSign cell, so "2*-" ends with a
    // sign but "3-" ends with a subtraction.
    return n > 0 && text[n - 1].c == '-' && (n == 1 || (ClassOf(text[n - 2]) & kBeforeSign));
}

// Cells [begin, end) read as an operand text, with a "-" in front when negative. A lone value
// reads as its own number; typed characters are read as the text reader reads them.
Operand RunValue(const Cells& text, size_t begin, size_t end, bool negative, size_t edge,
                 std::string& scratch) {
    // A lone value cell keeps its trace slot, with the sign carried in the Source rather than in
    // the value's slot.
    if (end - begin == 1 && text[begin].c == kValue) {
        const Cell& cell = text[begin];
        return {negative ? -cell.value : cell.value, edge, Source{cell.slot, negative, 0}};
    }
    scratch.clear();
    if (negative) scratch += '-';
    for (size_t i = begin; i < end; ++i) {
        if (text[i].c == kValue) throw Unsupported();  // a value run together with digits
        scratch += text[i].c;
    }
    const long double value = ReadOperandText(scratch);
    // A typed number has no slot yet; its value travels in the Source so that Slotted can record
    // it as a step of its own.
    return {value, edge, Source{Source::kTyped, false, value}};
}

}  // namespace

uint8_t ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

Written Write(long double value) {
    const ValueTextReading reading = ReadBackValue(value);
    const Cell cell{kValue, reading.scientific(), false, 0, reading.magnitude};
    return {(reading.form & ValueTextReading::kNegative) != 0, cell};
}

Written ShortZero() {
    return {false, Cell{kValue, false, true, 0, 0}};
}

Written WriteBackForm(long double value) {
    return value == 0 ? ShortZero() : Write(value);
}

void Append(Cells& text, const Written& value) {
    if (value.negative) {
        // Two negatives cancel: appending -5 to "2*-" gives "2*5", while appending it to "3-"
        // gives "3--5".
        if (EndsWithSign(text))
            text.pop_back();
        else
            text.push_back(Char('-'));
    }
    text.push_back(value.magnitude);
}

Operand ReadLeft(const Cells& text, std::string& scratch) {
    const size_t end = text.size();
    size_t begin = end;
    while (begin > 0 && (ClassOf(text[begin - 1]) & kNumber)) --begin;
    const size_t run = begin;
    bool negative = false;
    if (begin > 0 && text[begin - 1].c == '-' &&
        (begin == 1 || (ClassOf(text[begin - 2]) & kSignOfLeft))) {
        --begin;
        negative = true;
    }
    return RunValue(text, run, end, negative, begin, scratch);
}

Operand ReadRight(const Cells& text, size_t begin, std::string& scratch) {
    size_t end = begin;
    // Unlike ReadLeft, ReadRight takes one leading "-" whatever stands before begin.
    const bool negative = end < text.size() && text[end].c == '-';
    if (negative) ++end;
    const size_t run = end;
    while (end < text.size() && (ClassOf(text[end]) & kNumber)) ++end;
    return RunValue(text, run, end, negative, end, scratch);
}

std::string TextOf(const Cells& text) {
    std::string s;
    for (const Cell& cell : text) {
        if (cell.c != kValue)
            s += cell.c;
        else
            s += cell.shortZero ? "0" : FormatValue(cell.value);
    }
    return s;
}

}  // namespace kurvex::cells
