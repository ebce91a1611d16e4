// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pointer_reading.h"

namespace kurvex {

// What a user asks of the curves drawn: where a curve meets the X axis, where it turns, and
// where two curves meet.
enum class CurveQuestion { Zero, TurningPoint, Crossing };

struct CurveAnswer {
    enum class Kind { Zero, Maximum, Minimum, Crossing };
    Kind kind = Kind::Zero;
    long double x = 0, y = 0;  // y: the curve's, or for a crossing the first equation's

    bool operator==(const CurveAnswer&) const = default;
};

// The columns the samples lie on, as the scan lays them: column i at X = i × xIncrement + lowX,
// computed afresh for each, from column 0 at the low limit (which the scan itself skips) to
// column sampleCount at the high limit.
struct QuestionColumns {
    long double lowX = 0, xIncrement = 0;
    int sampleCount = 0;
};

// The columns of the picture a Go drew.
QuestionColumns ColumnsOf(const DrawingScale& scale);

// Where an answer lies on that picture, as the pointer would read it there: its column, and
// the row of its Y under the curve's scale (the X axis without one), held to the picture.
struct MarkPixel {
    int column = 0, row = 0;
    bool operator==(const MarkPixel&) const = default;
};
MarkPixel MarkAt(const DrawingScale& scale, const CurveAnswer& answer);

// How many columns either side of the one asked about bracket what is found near it.
inline constexpr int kNearReach = 12;

// Every answer across the interval, in increasing X: the zeros or turning points of the first
// equation, or the crossings of the first two. The equations are encoded as Go encodes them.
// A sign change of the samples, or a sample of exactly 0, brackets a zero; a sample above (or
// below) both its neighbours a turning point, which may lie at the interval's end.
std::vector<CurveAnswer> FindAcross(CurveQuestion question,
                                    const std::vector<std::string>& equations,
                                    const QuestionColumns& columns);

// The answer nearest the column, among those the samples within `reach` columns of it bracket.
std::optional<CurveAnswer> FindNear(CurveQuestion question,
                                    const std::vector<std::string>& equations,
                                    const QuestionColumns& columns, int column,
                                    int reach = kNearReach);

// "Zero at X = … (Y = …)", "Maximum at X = …, Y = …", "Minimum at X = …, Y = …",
// "Crossing at X = …, Y = …", with X and Y in value text and the desktop's separator.
std::string AnswerLine(const CurveAnswer& answer, const std::string& decimalSeparator);

// "No zero near here", "No turning point near here", "No crossing near here".
std::string NothingNearLine(CurveQuestion question);

}  // namespace kurvex
