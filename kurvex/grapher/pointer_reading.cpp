// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer_reading.h"

#include <cmath>

#include "pi.h"
#include "reading_number.h"

namespace kurvex {
namespace {

// Three blanks between the parts of the status line.
constexpr const char* kGap = "   ";

bool OnPicture(const DrawingScale& scale, int column, int row) {
    // Rows run to 2 × halfHeight, compared in long double since halfHeight is one.
    return column >= 0 && column < scale.sampleCount && row >= 0 && row < 2 * scale.halfHeight;
}

std::string XText(const PointerReading& reading, const DrawingScale& scale) {
    const std::string& separator = scale.decimalSeparator;
    const std::string x = ReadingNumber(reading.x, scale.xIncrement, separator);
    if (!scale.timesPi) return "X = " + x;
    // The step is divided by pi too, so the decimals fit the step in pi units.
    return "X = " + ReadingNumber(reading.x / kPi, scale.xIncrement / kPi, separator) + " π = " + x;
}

}  // namespace

// The row mapping turned round: (halfHeight − row) / halfHeight of maxY, the ratio first so
// that a maxY near the end of the range cannot overflow.
PointerReading ReadPointer(const DrawingScale& scale, int column, int row) {
    PointerReading reading;
    // Returns the all-false reading, which ReadingLine turns into an empty line.
    if (!scale.drawn || !OnPicture(scale, column, row)) return reading;
    reading.shown = true;
    reading.x = column * scale.xIncrement + scale.lowX;
    reading.hasSample = column >= 1;
    reading.sample = reading.hasSample ? column : 0;
    // A maxY of 0 marks a Go without a curve. With halfHeight 200, row 100 and maxY 4: (200 − 100)
    // / 200 × 4 = 2.
    reading.hasY = scale.maxY != 0;
    if (reading.hasY) reading.y = (scale.halfHeight - row) / scale.halfHeight * scale.maxY;
    return reading;
}

std::string ReadingLine(const PointerReading& reading, const DrawingScale& scale,
                        const std::string& sampleYText) {
    if (!reading.shown) return {};
    std::string line = XText(reading, scale);
    if (reading.hasY) {
        // The Y difference between neighbouring rows sets the decimals: maxY 4 over halfHeight 200
        // gives 0.02, which still takes the least, 4 decimals.
        const long double rowStep = scale.maxY / scale.halfHeight;
        line +=
            kGap + std::string("Y = ") + ReadingNumber(reading.y, rowStep, scale.decimalSeparator);
    }
    if (reading.hasSample) line += kGap + std::string("sample Y = ") + sampleYText;
    return line;
}

}  // namespace kurvex
