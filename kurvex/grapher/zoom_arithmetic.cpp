// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kurvex {
namespace {

// Limits beyond this stay clear of the end of the range even when multiplied by pi and
// subtracted from each other.
constexpr long double kLargestLimit = 1e4000L;
// Neighbouring columns need to differ in the 18 significant digits a limit box can carry.
constexpr long double kLeastRelativeStep = 1e-17L;

bool Usable(const XInterval& interval) {
    const long double largest = std::max(std::fabs(interval.low), std::fabs(interval.high));
    return std::isfinite(interval.low) && std::isfinite(interval.high) && largest < kLargestLimit &&
           interval.low < interval.high && interval.columnStep > largest * kLeastRelativeStep;
}

std::optional<XInterval> IfUsable(const XInterval& interval) {
    if (!Usable(interval)) return std::nullopt;
    return interval;
}

}  // namespace

int HeldColumn(const DrawingScale& scale, int column) {
    return std::clamp(column, 0, std::max(scale.sampleCount - 1, 0));
}

long double ColumnX(const DrawingScale& scale, long double column) {
    return column * scale.xIncrement + scale.lowX;
}

std::optional<XInterval> DraggedInterval(const DrawingScale& scale, int fromColumn, int toColumn) {
    if (!scale.drawn) return std::nullopt;
    const int from = HeldColumn(scale, fromColumn), to = HeldColumn(scale, toColumn);
    if (std::abs(to - from) < kLeastDragColumns) return std::nullopt;
    return IfUsable(
        {ColumnX(scale, std::min(from, to)), ColumnX(scale, std::max(from, to)), scale.xIncrement});
}

// Whole columns: the new picture's columns fall on the old one's.
std::optional<XInterval> PannedInterval(const DrawingScale& scale, int columns) {
    if (!scale.drawn || std::abs(columns) < kLeastDragColumns) return std::nullopt;
    return IfUsable(
        {ColumnX(scale, -columns), ColumnX(scale, scale.sampleCount - columns), scale.xIncrement});
}

std::optional<XInterval> PannedByShare(const DrawingScale& scale, long double share) {
    if (!scale.drawn) return std::nullopt;
    const long double shift = scale.sampleCount * scale.xIncrement * share;
    return IfUsable(
        {ColumnX(scale, 0) + shift, ColumnX(scale, scale.sampleCount) + shift, scale.xIncrement});
}

// The ends are where the new picture's first and last columns fall, not columns of this one:
// they are written to tell the new picture's columns apart.
std::optional<XInterval> ZoomedInterval(const DrawingScale& scale, int column,
                                        long double notches) {
    if (!scale.drawn) return std::nullopt;
    const int held = HeldColumn(scale, column);
    const long double step = scale.xIncrement * std::pow(kZoomPerNotch, -notches);
    const long double anchor = ColumnX(scale, held);
    const long double low = anchor - held * step;
    return IfUsable({low, low + scale.sampleCount * step, step});
}

}  // namespace kurvex
