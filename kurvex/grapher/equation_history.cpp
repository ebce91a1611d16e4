// SPDX-License-Identifier: GPL-3.0-or-later
#include "equation_history.h"

namespace kurvex {

void EquationHistory::Remember(const std::string& equation) {
    // Empty text and a repeat of the latest entry are skipped, so two Go presses on the same
    // equation leave one entry; either way Typed ends the walk.
    if (!equation.empty() && (entries_.empty() || entries_.back() != equation))
        entries_.push_back(equation);
    Typed();
}

std::optional<std::string> EquationHistory::Older(const std::string& shown) {
    if (position_ == 0) return std::nullopt;
    // Only the first Older of a walk saves the box's text, which Newer gives back once it steps
    // past the latest.
    if (position_ == entries_.size()) typing_ = shown;
    return entries_[--position_];
}

std::optional<std::string> EquationHistory::Newer() {
    if (position_ == entries_.size()) return std::nullopt;
    ++position_;
    return position_ == entries_.size() ? typing_ : entries_[position_];
}

void EquationHistory::Typed() {
    position_ = entries_.size();
    typing_.clear();
}

}  // namespace kurvex
