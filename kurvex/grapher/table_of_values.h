// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvex {

// The table of values: X against Y for every sample of the last Go, row 0 holding the
// headings. A row keeps its numbers and makes its texts when first read, since only the rows
// on screen ever are: a Go writes some two thousand rows and shows forty.
class TableOfValues {
public:
    enum class Y : uint8_t { Value, TanCut, MathError };

    // Rows 0..count; rows that come new are empty.
    void Resize(int count);
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // The headings, and the decimal separator of the rows written after.
    void StartWriting(const std::string& decimalSeparator);
    void WriteRow(int row, long double x, Y kind, long double y);
    void EmptyRow(int row);

    // Cell (column, row): the value texts, the notices, or empty texts for an empty row.
    const std::string& Cell(int column, int row) const;

private:
    struct Row {
        bool empty = true;
        Y kind = Y::Value;
        long double x = 0, y = 0;
    };
    std::vector<Row> rows_ = std::vector<Row>(1);
    std::array<std::string, 2> headings_;
    std::string decimalSeparator_ = ".";
    mutable std::vector<std::array<std::string, 2>> texts_ =
        std::vector<std::array<std::string, 2>>(1);
    mutable std::vector<bool> made_ = std::vector<bool>(1, true);
};

}  // namespace kurvex
