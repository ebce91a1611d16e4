// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "trace.h"

// The equation's text as the fast evaluator holds it: one cell per typed character, and one
// cell for each value the evaluation writes, standing for the whole of that value's text
// without its sign. A negative value is a "-" cell before it, so every rule that looks at a
// "-" sees it as the text would show it. A value's cell carries the number its text reads back
// as, so nothing is formatted or parsed on the way, and the text is only made when an odd
// leftover has to be converted as a whole.
namespace kurvex::cells {

// The character of a cell that holds a written value.
constexpr char kValue = '#';

struct Cell {
    char c;                   // a typed character, an inserted "*" or "-", or kValue
    bool scientific = false;  // kValue: the text is in scientific form, so it holds an "E"
    bool shortZero = false;   // kValue: zero written as "0" rather than its value text
    uint32_t slot = 0;        // kValue: where a trace keeps it
    long double value = 0;    // kValue: the magnitude as its text reads back, which writes
                              // the same text again
};
using Cells = std::vector<Cell>;

inline Cell Char(char c) {
    return Cell{c};
}

// Classes of characters, as bits.
constexpr uint8_t kNumber = 1;          // digits and "." (and a value cell)
constexpr uint8_t kOperatorOrCode = 2;  // ( ) * + - / ^ and the code letters: no "*" against them
constexpr uint8_t kOperator = 4;        // ( ) * + - / ^: no "*" after a substituted X
constexpr uint8_t kBeforeSign = 8;      // a "-" after one of these, or at the start, is a sign
constexpr uint8_t kSignOfLeft = 16;     // a "-" after one of these belongs to the number after it
constexpr uint8_t kTrigLetter = 32;     // s c t u z v

// A table of bits over the characters: each mark gives its bit to the characters it lists.
struct CharMark {
    std::string_view chars;
    uint8_t bit;
};
constexpr std::array<uint8_t, 256> CharTable(std::initializer_list<CharMark> marks) {
    std::array<uint8_t, 256> table{};
    for (const CharMark& mark : marks)
        for (const char c : mark.chars) table[static_cast<unsigned char>(c)] |= mark.bit;
    return table;
}

uint8_t ClassOf(char c);
inline uint8_t ClassOf(const Cell& cell) {
    return cell.c == kValue ? kNumber : ClassOf(cell.c);
}
inline bool HoldsE(const Cell& cell) {
    return cell.c == 'e' || (cell.c == kValue && cell.scientific);
}

// A text the cells cannot stand for as the characters would: the caller evaluates the plain
// text instead. Never met by an equation that passed the syntax check.
struct Unsupported : std::exception {};

// A value as FormatValue writes it: its sign apart, its magnitude in a cell. Raises the faults
// FormatValue raises.
struct Written {
    bool negative;
    Cell magnitude;
};
Written Write(long double value);
// Zero as a write-back writes it: "0".
Written ShortZero();
// A value as a write-back writes it: zero as "0", anything else as its value text.
Written WriteBackForm(long double value);

// Appends a written value. A negative value right after a sign "-" takes that sign away.
void Append(Cells& text, const Written& value);

struct Operand {
    long double value;
    size_t edge;    // the left operand's first cell, or the cell just after the right operand
    Source source;  // where a trace takes the value from
};
// The number that ends text, with its "-" when that stands at the start or after * + - /.
Operand ReadLeft(const Cells& text, std::string& scratch);
// The number that starts at cell `begin` of text, with an optional "-".
Operand ReadRight(const Cells& text, size_t begin, std::string& scratch);

// The text the cells stand for.
std::string TextOf(const Cells& text);

}  // namespace kurvex::cells
