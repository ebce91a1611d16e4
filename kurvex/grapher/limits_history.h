// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kurvex {

// The limits a picture was drawn with, as their boxes and the units choice held them.
struct ShownLimits {
    std::string low, high;
    int piItemIndex = 1;

    bool operator==(const ShownLimits&) const = default;
};

// The limits before each zoom or pan of this run, the latest on top.
class LimitsHistory {
public:
    void Push(ShownLimits limits) { entries_.push_back(std::move(limits)); }
    // The latest, taken off; nothing when there is nothing to go back to.
    std::optional<ShownLimits> Pop() {
        if (entries_.empty()) return std::nullopt;
        ShownLimits latest = std::move(entries_.back());
        entries_.pop_back();
        return latest;
    }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<ShownLimits> entries_;
};

}  // namespace kurvex
