// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kurvex {

// The scales of the Go that last wrote the table, kept to read the picture back: sample i at
// column i (X = i × xIncrement + lowX), and Y at row Round(halfHeight − halfHeight × Y / maxY).
struct DrawingScale {
    bool drawn = false;  // that Go scanned and drew its axes; false before any, and after Clear
    long double lowX = 0, xIncrement = 0;
    int sampleCount = 0;  // W
    long double halfHeight = 0;
    long double maxY = 0;  // the curve's scale; 0 when that Go drew no curve
    bool timesPi = false;  // the limits were read as multiples of pi
    std::string decimalSeparator = ".";

    bool operator==(const DrawingScale&) const = default;
};

// What a pixel of the picture reads as.
struct PointerReading {
    bool shown = false;      // a drawing lies under the pixel
    bool hasY = false;       // a curve gave the rows a Y scale
    bool hasSample = false;  // the column is a sample's, 1..W
    int sample = 0;          // that sample, the table row that lists it
    long double x = 0, y = 0;
};

// The pixel (column, row) of the picture. Nothing is shown off the picture (columns 0..W − 1,
// rows 0..2 × halfHeight − 1) or without a drawing; column 0 lies at the low limit, which no
// sample takes.
PointerReading ReadPointer(const DrawingScale& scale, int column, int row);

// The status line: "X = 3.9270   Y = 0.5000   sample Y = <the table's text>", with
// "X = 1.2500 π = 3.9270" for limits times pi; "Y = …" only under a curve's scale and
// "sample Y = …" only at a sample's column. Empty when nothing is shown.
std::string ReadingLine(const PointerReading& reading, const DrawingScale& scale,
                        const std::string& sampleYText);

}  // namespace kurvex
