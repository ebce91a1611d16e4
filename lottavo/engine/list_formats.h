// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "randomize.h"

namespace lottavo {

// The forms in which lists leave the program for scripts: the cumulative text as the list
// window shows and saves it, CSV (RFC 4180, one row a number) or JSON (an array of lists).
enum class ListFormatE { Text, Csv, Json };

// One list as it was made: its number, its 16 numbers and what it added to the cumulative text.
struct MadeListC {
    int32_t number = 0;
    std::array<uint32_t, RandomizeC::kEntryCount> values{};
    std::string cumulated;
};

// A CSV field, in quotes (and with its quotes doubled) where it holds a comma, a quote or a line
// break.
std::string csvField(std::string_view text);

// What comes before the first list, the bytes of each list, and what closes the output. Output
// that stops after any list holds complete lists only; JSON is valid once closed, which a caller
// stopped early still does.
std::string listsOpening(ListFormatE format);
std::string listBytes(ListFormatE format, const MadeListC& list, bool first);
std::string listsClosing(ListFormatE format, bool anyList);

}  // namespace lottavo
