// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_chart_layout.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr int kLeastBarHeight = 2;

// `seconds` of `top` as a height of the plot, to the nearest pixel; both counts are small
// enough for the product to stay exact.
int Height(int seconds, int top, int plotHeight) {
    const long long scaled = static_cast<long long>(seconds) * plotHeight;
    // Rounds half up without floating point: 2 seconds of a top of 3 in a 100-pixel plot gives
    // (400 + 3) / 6 = 67, as 66.7 rounds.
    return static_cast<int>((2 * scaled + top) / (2LL * top));
}

}  // namespace

ChartLayout LayOutRunChart(const std::vector<FinishedRun>& shown, int bestSeconds, int width,
                           int height) {
    // At least 1, so Height never divides by zero, and no lower than the best or any shown run, so
    // no bar rises past the top.
    int top = std::max(bestSeconds, 1);
    for (const FinishedRun& run : shown) top = std::max(top, run.seconds);

    const int slotWidth = width / kChartSlots;
    const int barWidth = std::max(1, slotWidth * 2 / 3);
    ChartLayout layout;
    layout.bestLineY = height - Height(bestSeconds, top, height);
    // Only the last kChartSlots runs are drawn, and slot 0 takes the oldest of them.
    const std::size_t count = std::min<std::size_t>(shown.size(), kChartSlots);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const FinishedRun& run = shown[shown.size() - count + slot];
        ChartBar bar;
        bar.width = barWidth;
        bar.x = static_cast<int>(slot) * slotWidth + (slotWidth - barWidth) / 2;
        bar.thisRun = slot + 1 == count;
        const int least = bar.thisRun ? kLeastThisRunHeight : kLeastBarHeight;
        // The least height is capped by the plot, so a plot under 6 pixels tall still holds this
        // run's bar.
        bar.height = std::min(height, std::max(least, Height(run.seconds, top, height)));
        bar.y = height - bar.height;
        bar.seconds = run.seconds;
        bar.best = run.seconds == bestSeconds;
        // A smaller y is higher, so the line rises to meet a best bar that was lifted to its least
        // height.
        if (bar.best) layout.bestLineY = std::min(layout.bestLineY, bar.y);
        layout.bars.push_back(bar);
    }
    return layout;
}

int BestLabelTop(int bestLineY, int labelHeight, int height) {
    // Clamped at the foot first, then at the top: a line at 98 with a 20-pixel label in a
    // 100-pixel plot gives 88, which is held to 80.
    return std::max(0, std::min(bestLineY - labelHeight / 2, height - labelHeight));
}

}  // namespace quorvel
