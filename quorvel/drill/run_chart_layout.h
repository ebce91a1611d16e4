// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "run_record.h"

namespace quorvel {

// The chart has room for this many runs, so a bar keeps its width as the record grows.
inline constexpr int kChartSlots = 10;

// This run's bar is never shorter than this, however short the run beside long ones, so that
// the child finds it at a glance; the other bars keep a sliver at the least.
inline constexpr int kLeastThisRunHeight = 6;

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
// no time still shows as a sliver, and this run at least kLeastThisRunHeight. The best line
// meets the top of every bar of the best time, also of one raised to be seen.
ChartLayout LayOutRunChart(const std::vector<FinishedRun>& shown, int bestSeconds, int width,
                           int height);

// The top of the best line's label, `labelHeight` tall: centred on the line at `bestLineY`, yet
// whole within a plot `height` tall when the line runs near its top or its foot.
int BestLabelTop(int bestLineY, int labelHeight, int height);

}  // namespace quorvel
