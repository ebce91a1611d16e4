// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kurvex {

// The table's texts as they leave the program: for the clipboard and for a CSV file.

// Rows of cell texts, each row's cells from left to right.
using TextRows = std::vector<std::vector<std::string>>;

struct CellPlace {
    int row = 0, column = 0;
};

// The texts of a selection, as rows to copy: the rows and the columns that hold a selected
// cell, in table order. Where such a row and column cross at a cell that is not selected, its
// text is empty. A block gives just that block; scattered cells keep their columns (X under X,
// Y under Y) without the unselected rows between them.
TextRows SelectedRows(const std::vector<CellPlace>& selected,
                      const std::function<std::string(int row, int column)>& text);

// Tab-separated text, the form spreadsheets paste: cells separated by tabs, rows by "\n", and
// no line end after the last row, so that a single cell pastes into a box as just its text. A
// cell holding a tab, a line break or a double quote is quoted as in CSV.
std::string TsvOf(const TextRows& rows);

// Comma-separated values after RFC 4180, with separator between the cells: a cell holding the
// separator, a double quote, CR or LF is put in double quotes, its quotes doubled; every row
// ends with CRLF. separator must not be a double quote or a line break.
std::string CsvOf(const TextRows& rows, char separator);

// The cell separator for a CSV file: ';' where the decimal separator is a comma, as
// spreadsheets in those locales read it, ',' otherwise.
char CsvSeparatorFor(const std::string& decimalSeparator);

}  // namespace kurvex
