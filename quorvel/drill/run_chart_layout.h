// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "run_record.h"

namespace quorvel {

// The chart has room for this many runs, so a bar keeps its width as the record grows.
inline constexpr int kChartSlots = 10;

struct ChartBar {
    int x = 0, y = 0, width = 0, height = 0;  // in the plot, y down from its top
    int seconds = 0;
    bool thisRun = false;  // the run just finished: the last bar
    bool best = false;     // as short as the best time

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

struct ChartLayout {
    std::vector<ChartBar> bars;  // oldest first, from the left
    int bestLineY = 0;           // the height of the best time, marked across the plot
};

// Bars for `shown` (at most kChartSlots, the last being this run) in a plot of `width` x
// `height` pixels: heights in proportion to the seconds, the longest reaching the top; a run of
// no time still shows as a sliver.
ChartLayout LayOutRunChart(const std::vector<FinishedRun>& shown, int bestSeconds, int width,
                           int height);

}  // namespace quorvel
