// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "grapher.h"

namespace kurvex {

// What a Go over these boxes would refuse before drawing anything a user could keep, told in
// the text of the box the window would show then, or nothing when the Go would take them: the
// equation that the syntax check refuses; a limit that is not a number, or out of range once
// multiplied by pi, read as the window reads them (the high one first, and only when both are
// filled); a specific X that is not a number. decimalSeparator and lowerCase: the window's, as
// its Services lend them to Go.
std::optional<std::string> RefusedInput(
    const Boxes& typed, const std::string& decimalSeparator,
    const std::function<std::string(const std::string&)>& lowerCase);

}  // namespace kurvex
