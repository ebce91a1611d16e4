// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_of_values.h"

#include "number_texts.h"

namespace kurvex {

// Rows grow to count + 1 so that row 0 keeps the headings; new rows come empty and unmade, while
// kept rows keep their flags and texts.
void TableOfValues::Resize(int count) {
    const auto rows = static_cast<size_t>(count) + 1;
    rows_.resize(rows);
    texts_.resize(rows);
    made_.resize(rows, false);
}

void TableOfValues::StartWriting(const std::string& decimalSeparator) {
    headings_ = {"    X Value", "    YValue"};
    decimalSeparator_ = decimalSeparator;
}

void TableOfValues::WriteRow(int row, long double x, Y kind, long double y) {
    // Clearing the flag makes Cell rebuild this row's texts on its next read, so a rewritten row
    // never shows its old text.
    rows_[row] = Row{false, kind, x, y};
    made_[row] = false;
}

void TableOfValues::EmptyRow(int row) {
    rows_[row] = Row{};
    made_[row] = false;
}

const std::string& TableOfValues::Cell(int column, int row) const {
    if (row == 0) return headings_[column];
    // Texts are made on first read, with the separator StartWriting last set, and kept until the
    // row is written or emptied again.
    if (!made_[row]) {
        const Row& r = rows_[row];
        if (r.empty)
            texts_[row] = {"", ""};
        else if (r.kind == Y::TanCut)
            texts_[row] = {ValueText(r.x, decimalSeparator_), " Tanlimit - Curve cut"};
        else if (r.kind == Y::MathError)
            texts_[row] = {ValueText(r.x, decimalSeparator_), "      MathError"};
        else
            texts_[row] = {ValueText(r.x, decimalSeparator_), ValueText(r.y, decimalSeparator_)};
        made_[row] = true;
    }
    return texts_[row][column];
}

}  // namespace kurvex
