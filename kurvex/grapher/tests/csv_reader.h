// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Reads comma-separated values as RFC 4180 writes them, with the given separator: quoted cells
// may hold the separator, line breaks and doubled quotes; every row ends with CRLF. Throws on a
// bare line feed, text after a closing quote or a missing last line end, so a file that only
// looks right does not pass.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) throw std::runtime_error("unclosed quote");
                if (text[i] != '"') {
                    cell += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else {
            while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                cell += text[i++];
        }
        if (i >= text.size()) throw std::runtime_error("no line end after the last row");
        if (text[i] == separator) {
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (text.compare(i, 2, "\r\n") == 0) {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            i += 2;
        } else {
            throw std::runtime_error("unexpected character after a cell");
        }
    }
    return rows;
}
