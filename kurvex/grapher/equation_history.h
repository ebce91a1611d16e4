// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kurvex {

// The equations of this run's Go presses, walked as a shell walks its history: Older from the
// text being typed shows the latest equation, and each further Older an earlier one; Newer
// walks back and, past the latest, returns the text that was being typed. Typing in the box
// ends the walk, so that what was typed stays and the next Older starts again from the latest.
class EquationHistory {
public:
    // A Go was pressed with this equation: it becomes the latest, unless it is empty or the
    // latest already. The walk ends.
    void Remember(const std::string& equation);
    // The text the box should show, or nothing when the walk is at its end already; `shown` is
    // what the box shows now.
    std::optional<std::string> Older(const std::string& shown);
    std::optional<std::string> Newer();
    // The user changed the text: it is the text being typed now.
    void Typed();

private:
    std::vector<std::string> entries_;
    size_t position_ = 0;  // entries_.size() while not walking
    std::string typing_;   // what the box held when the walk began
};

}  // namespace kurvex
