// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_text.h"

#include <algorithm>
#include <string_view>

namespace kurvex {
namespace {

// A cell is quoted only when it holds the separator, a quote, CR or LF; inside the quotes each
// quote is doubled, so a"b is written "a""b".
void AppendCell(std::string& out, std::string_view cell, char separator) {
    const char special[] = {separator, '"', '\r', '\n'};
    if (cell.find_first_of(std::string_view(special, std::size(special))) ==
        std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Separators go only between cells: a row of n cells gets n - 1 of them, and a row with no cells
// adds nothing.
void AppendRow(std::string& out, const std::vector<std::string>& row, char separator) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += separator;
        AppendCell(out, row[i], separator);
    }
}

// The distinct values, in increasing order.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    // unique drops only neighbouring repeats, which is why the sort comes first; 3, 1, 3 gives 1,
    // 3.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Row first, then column: the rule chosen is sorted by, which binary_search needs to be given
// again.
bool InTableOrder(const CellPlace& a, const CellPlace& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

TextRows SelectedRows(const std::vector<CellPlace>& selected,
                      const std::function<std::string(int row, int column)>& text) {
    std::vector<int> rows, columns;
    for (const CellPlace& place : selected) {
        rows.push_back(place.row);
        columns.push_back(place.column);
    }
    rows = Sorted(std::move(rows));
    columns = Sorted(std::move(columns));
    std::vector<CellPlace> chosen = selected;
    std::sort(chosen.begin(), chosen.end(), InTableOrder);

    TextRows result;
    // Every selected row crosses every selected column; cells (1,0) and (3,1) give rows 1 and 3 by
    // columns 0 and 1, with (1,1) and (3,0) left empty and text never asked for them.
    for (int row : rows) {
        std::vector<std::string>& cells = result.emplace_back();
        for (int column : columns) {
            const bool isChosen = std::binary_search(chosen.begin(), chosen.end(),
                                                     CellPlace{row, column}, InTableOrder);
            cells.push_back(isChosen ? text(row, column) : std::string());
        }
    }
    return result;
}

std::string TsvOf(const TextRows& rows) {
    std::string out;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The line break goes only between rows, none after the last.
        if (i > 0) out += '\n';
        AppendRow(out, rows[i], '\t');
    }
    return out;
}

std::string CsvOf(const TextRows& rows, char separator) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        AppendRow(out, row, separator);
        out += "\r\n";
    }
    return out;
}

char CsvSeparatorFor(const std::string& decimalSeparator) {
    return decimalSeparator == "," ? ';' : ',';
}

}  // namespace kurvex
