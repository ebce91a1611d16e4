// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_formats.h"

#include <cstdio>

namespace lottavo {
namespace {

// RFC 4180 ends each CSV record with a carriage return and a line feed.
constexpr std::string_view kCsvLineEnd = "\r\n";

// Eight upper-case hexadecimal digits, zero-padded: 255 gives 000000FF.
std::string hexadecimal(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// One row a number: list 3 with 255 at index 0 gives 3,0,255,000000FF. Every field is digits or
// hex letters, so csvField leaves them unquoted.
std::string csvRows(const MadeListC& list) {
    std::string rows;
    for (std::size_t index = 0; index < list.values.size(); ++index) {
        rows += csvField(std::to_string(list.number)) + ',' + csvField(std::to_string(index)) +
                ',' + csvField(std::to_string(list.values[index])) + ',' +
                csvField(hexadecimal(list.values[index]));
        rows += kCsvLineEnd;
    }
    return rows;
}

std::string jsonList(const MadeListC& list, bool first) {
    // Every list but the first begins with a comma, so the lists follow the opening [ as array
    // elements.
    std::string json = first ? "\n" : ",\n";
    json += "{\"list\": " + std::to_string(list.number) + ", \"values\": [";
    for (std::size_t index = 0; index < list.values.size(); ++index) {
        if (index > 0) json += ", ";
        json += std::to_string(list.values[index]);
    }
    return json + "]}";
}

}  // namespace

std::string csvField(std::string_view text) {
    // Text with a comma, quote or line break is quoted and its quotes are doubled: a"b,c becomes
    // "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string listsOpening(ListFormatE format) {
    switch (format) {
        case ListFormatE::Text:
            return {};
        case ListFormatE::Csv:
            return "list,index,decimal,hexadecimal" + std::string(kCsvLineEnd);
        case ListFormatE::Json:
            return "[";
    }
    return {};
}

std::string listBytes(ListFormatE format, const MadeListC& list, bool first) {
    switch (format) {
        case ListFormatE::Text:
            return list.cumulated;
        case ListFormatE::Csv:
            return csvRows(list);
        case ListFormatE::Json:
            return jsonList(list, first);
    }
    return {};
}

std::string listsClosing(ListFormatE format, bool anyList) {
    if (format != ListFormatE::Json) return {};
    // After lists, the closing starts a new line; with none, it follows the [ directly, giving []
    // and a line break.
    return anyList ? "\n]\n" : "]\n";
}

}  // namespace lottavo
