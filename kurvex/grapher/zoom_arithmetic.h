// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "pointer_reading.h"

namespace kurvex {

// An X interval a gesture on the picture chose, in X itself (times pi already applied), with
// the X distance between the neighbouring pixel columns its ends were chosen on: the precision
// its limits are written with.
struct XInterval {
    long double low = 0, high = 0;
    long double columnStep = 0;

    bool operator==(const XInterval&) const = default;
};

// The picture's columns that gestures count with: a pointer off the picture's sides is held at
// its first or last column.
int HeldColumn(const DrawingScale& scale, int column);

// Pixel column c of the picture lies at X = c × xIncrement + lowX, as the pointer reads it.
long double ColumnX(const DrawingScale& scale, long double column);

// A drag across the picture from one column to another, either way round: the interval between
// their X. Nothing without a drawing, or for ends fewer than 3 columns apart.
std::optional<XInterval> DraggedInterval(const DrawingScale& scale, int fromColumn, int toColumn);

// The picture's interval moved with a pointer dragged `columns` to the right (to the left when
// negative): the X under the pointer comes along with it. Nothing without a drawing, or for a
// move of fewer than 3 columns.
std::optional<XInterval> PannedInterval(const DrawingScale& scale, int columns);

// The picture's interval moved by a share of its width, to the right for a positive share:
// the keyboard's pan. Nothing without a drawing, or where the limits would leave their range.
std::optional<XInterval> PannedByShare(const DrawingScale& scale, long double share);

// The picture's interval narrowed by 1.25 per notch (widened for negative notches) about the X
// at `column`, which stays at that column; fractions of a notch scale by that power of 1.25.
// Nothing without a drawing, or where the columns could no longer be told apart or the limits
// would leave the range they are read in.
std::optional<XInterval> ZoomedInterval(const DrawingScale& scale, int column, long double notches);

// Each notch of the wheel scales the interval by this much.
constexpr long double kZoomPerNotch = 1.25L;
// Ends fewer columns apart than this, or a pan shorter than this, are taken for a slip.
constexpr int kLeastDragColumns = 3;

}  // namespace kurvex
