// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_questions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bracket_refinement.h"
#include "number_texts.h"
#include "question_curve.h"

namespace kurvex {
namespace {

using Kind = CurveAnswer::Kind;

// Samples of a stretch of columns, each evaluated after the one before it, as the scan does.
struct Samples {
    // Column of the first probe; for a turning-point question it can be -1, one column left of the
    // interval.
    int firstColumn = 0;
    // Each probe keeps the tan memory as it stood after its own evaluation, so refinement can
    // continue from any sample as the scan would.
    std::vector<Probe> probes;

    const CurvePoint& Point(size_t i) const { return probes[i].point; }
    int Column(size_t i) const { return firstColumn + static_cast<int>(i); }
};

// Where the samples bracket an answer: two neighbours for a zero; for a turning point the
// samples on either side of a run of samples with one Y (usually a single one), `middle` the
// run's middle.
struct Bracket {
    // For a zero bracket left == middle == right marks a sample that is exactly 0, and left + 1 ==
    // right marks a sign change between neighbours.
    size_t left = 0, middle = 0, right = 0;
    Kind kind = Kind::Zero;
};

// Column -1 or sampleCount + 1 gives an X just outside the interval, which TurnBrackets needs for
// its closing samples.
long double ColumnX(const QuestionColumns& columns, int column) {
    return column * columns.xIncrement + columns.lowX;
}

// One memory is started at the first column's X and threaded through every evaluation, so each
// sample sees the state the one before it left, e.g. first -1 and last 1015 give 1017 chained
// samples.
Samples Sample(const QuestionCurve& curve, const QuestionColumns& columns, int first, int last) {
    Samples samples{.firstColumn = first, .probes = {}};
    TanMemory memory = QuestionCurve::StartAt(ColumnX(columns, first));
    for (int column = first; column <= last; ++column) {
        Probe probe;
        probe.point = curve.At(ColumnX(columns, column), memory);
        probe.memory = memory;
        samples.probes.push_back(probe);
    }
    return samples;
}

bool Usable(const CurvePoint& point) {
    return point.valid && !point.cut;
}

// Zero counts as neither sign, so a sample of exactly 0 never closes a sign-change bracket;
// LoneZero handles it instead.
bool OppositeSigns(long double a, long double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// A sample of exactly 0 is a zero on its own, unless its neighbours are 0 too: a curve that
// runs along the axis has no zero to point at.
bool LoneZero(const Samples& s, size_t i) {
    const auto zero = [&s](size_t j) { return Usable(s.Point(j)) && s.Point(j).y == 0; };
    // Y of 3, 0, -2 makes the middle sample a zero; Y of 3, 0, 0, -2 gives neither 0 one, and the
    // sign-change test skips them too.
    return zero(i) && (i == 0 || !zero(i - 1)) && (i + 1 == s.probes.size() || !zero(i + 1));
}

// Brackets come out in column order; a lone zero and a sign change cannot start at the same
// sample, since a Y of 0 has no sign.
std::vector<Bracket> ZeroBrackets(const Samples& s, Kind kind) {
    std::vector<Bracket> brackets;
    for (size_t i = 0; i < s.probes.size(); ++i) {
        if (LoneZero(s, i)) brackets.push_back({i, i, i, kind});
        if (i + 1 < s.probes.size() && Usable(s.Point(i)) && Usable(s.Point(i + 1)) &&
            OppositeSigns(s.Point(i).y, s.Point(i + 1).y))
            brackets.push_back({i, i, i + 1, kind});
    }
    return brackets;
}

// The outermost samples only close brackets: they lie a column beyond the stretch asked about.
std::vector<Bracket> TurnBrackets(const Samples& s) {
    std::vector<Bracket> brackets;
    // Starting at 1 and stopping before the last sample keeps a `before` and an `after` for every
    // run.
    size_t i = 1;
    while (i + 1 < s.probes.size()) {
        size_t j = i;
        // The run grows while the next sample is usable and repeats the run's Y, but never takes
        // the last sample, which must stay free to close it.
        while (j + 2 < s.probes.size() && Usable(s.Point(j + 1)) &&
               s.Point(j + 1).y == s.Point(i).y)
            ++j;
        // With Y of 1, 3, 3, 2 the run is samples 1 and 2, before is 1 and after is 2: a maximum
        // with middle (1 + 2) / 2 = 1.
        const CurvePoint &before = s.Point(i - 1), &run = s.Point(i), &after = s.Point(j + 1);
        if (Usable(before) && Usable(run) && Usable(after)) {
            if (run.y > before.y && run.y > after.y)
                brackets.push_back({i - 1, (i + j) / 2, j + 1, Kind::Maximum});
            if (run.y < before.y && run.y < after.y)
                brackets.push_back({i - 1, (i + j) / 2, j + 1, Kind::Minimum});
        }
        // The next run starts after this one, so a run is judged once whether or not it made a
        // bracket.
        i = j + 1;
    }
    return brackets;
}

// A turn found beyond an end of the interval counts when the end itself has the turn's Y: the
// run of X that the 18 digits cannot tell apart reaches into the interval.
std::optional<CurvePoint> WithinInterval(const QuestionCurve& curve, const QuestionColumns& columns,
                                         const CurvePoint& turn) {
    // The interval's high end is column sampleCount, the last column sampled for zeros.
    const long double low = ColumnX(columns, 0), high = ColumnX(columns, columns.sampleCount);
    if (turn.x >= low && turn.x <= high) return turn;
    const long double end = turn.x < low ? low : high;
    // The end is evaluated with a fresh memory rather than one carried along the samples.
    TanMemory memory = QuestionCurve::StartAt(end);
    const CurvePoint atEnd = curve.At(end, memory);
    if (Usable(atEnd) && atEnd.y == turn.y) return atEnd;
    return std::nullopt;
}

// Turns are refined and held to the interval, a lone zero sample is taken as it is, and a sign
// change is halved down by RefineZero; the answer carries the point's shown Y.
std::optional<CurveAnswer> Refine(const QuestionCurve& curve, const QuestionColumns& columns,
                                  const Samples& s, const Bracket& b) {
    std::optional<CurvePoint> found;
    if (b.kind == Kind::Maximum || b.kind == Kind::Minimum) {
        found = RefineTurn(curve, s.probes[b.left], s.Point(b.middle), s.Point(b.right),
                           b.kind == Kind::Maximum);
        if (found) found = WithinInterval(curve, columns, *found);
    } else if (b.left == b.right) {
        found = s.Point(b.left);
    } else {
        found = RefineZero(curve, s.probes[b.left], s.Point(b.right));
    }
    if (!found) return std::nullopt;
    return CurveAnswer{b.kind, found->x, found->shownY};
}

struct Asked {
    QuestionCurve curve;
    Kind zeroKind;
};

// A crossing needs the first two equations and a zero or turn the first one; any further equations
// are ignored, and too few give nothing.
std::optional<Asked> CurveFor(CurveQuestion question, const std::vector<std::string>& equations) {
    if (question == CurveQuestion::Crossing) {
        if (equations.size() < 2) return std::nullopt;
        return Asked{QuestionCurve({equations[0], equations[1]}), Kind::Crossing};
    }
    if (equations.empty()) return std::nullopt;
    return Asked{QuestionCurve({equations[0]}), Kind::Zero};
}

// The columns from first to last, held to the interval's; turning points look one beyond.
Samples SampleStretch(CurveQuestion question, const Asked& asked, const QuestionColumns& columns,
                      int first, int last) {
    // The stretch is clamped to columns 0..sampleCount before turning points widen it by one each
    // way, so those can sample -1 and sampleCount + 1.
    first = std::max(first, 0);
    last = std::min(last, columns.sampleCount);
    const int beyond = question == CurveQuestion::TurningPoint ? 1 : 0;
    return Sample(asked.curve, columns, first - beyond, last + beyond);
}

std::vector<Bracket> BracketsIn(CurveQuestion question, const Asked& asked, const Samples& s) {
    return question == CurveQuestion::TurningPoint ? TurnBrackets(s)
                                                   : ZeroBrackets(s, asked.zeroKind);
}

// Columns between the bracket and the column asked about.
int Distance(const Samples& s, const Bracket& b, int column) {
    // A turn is measured from its middle sample, a zero from whichever of its two ends is nearer.
    if (b.kind == Kind::Maximum || b.kind == Kind::Minimum)
        return std::abs(s.Column(b.middle) - column);
    return std::min(std::abs(s.Column(b.left) - column), std::abs(s.Column(b.right) - column));
}

}  // namespace

QuestionColumns ColumnsOf(const DrawingScale& scale) {
    // A scale not yet drawn yields no columns, which FindAcross and FindNear answer with nothing.
    return {scale.lowX, scale.xIncrement, scale.drawn ? scale.sampleCount : 0};
}

// The pointer's reading turned round: column (x − lowX) / xIncrement, row
// halfHeight − halfHeight × y / maxY, each rounded to the nearest pixel.
MarkPixel MarkAt(const DrawingScale& scale, const CurveAnswer& answer) {
    // E.g. lowX 0, xIncrement 0.01, X 1.234 gives column 123.4, pixel 123; halfHeight 384, maxY
    // 10, Y 5 gives row 384 − 192 = 192.
    const long double column = (answer.x - scale.lowX) / scale.xIncrement;
    const long double row = scale.maxY != 0
                                ? scale.halfHeight - scale.halfHeight * (answer.y / scale.maxY)
                                : scale.halfHeight;
    // Both are clamped into the picture before rounding, so an answer off screen marks its nearest
    // edge pixel; a maxY of 0 puts it on the middle row.
    const long double lastRow = std::max(2 * scale.halfHeight - 1, 0.0L);
    const auto held = [](long double value, long double last) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0L, last)));
    };
    return {held(column, std::max(scale.sampleCount - 1, 0)), held(row, lastRow)};
}

std::vector<CurveAnswer> FindAcross(CurveQuestion question,
                                    const std::vector<std::string>& equations,
                                    const QuestionColumns& columns) {
    const std::optional<Asked> asked = CurveFor(question, equations);
    if (!asked || columns.sampleCount < 1) return {};
    const Samples s = SampleStretch(question, *asked, columns, 0, columns.sampleCount);
    std::vector<CurveAnswer> answers;
    for (const Bracket& b : BracketsIn(question, *asked, s))
        if (const std::optional<CurveAnswer> answer = Refine(asked->curve, columns, s, b))
            answers.push_back(*answer);
    // Sorting by X and dropping neighbouring equal answers keeps one copy where two brackets
    // refine to the same answer.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const CurveAnswer& a, const CurveAnswer& b) { return a.x < b.x; });
    answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
    return answers;
}

std::optional<CurveAnswer> FindNear(CurveQuestion question,
                                    const std::vector<std::string>& equations,
                                    const QuestionColumns& columns, int column, int reach) {
    const std::optional<Asked> asked = CurveFor(question, equations);
    if (!asked || columns.sampleCount < 1) return std::nullopt;
    // Only columns within reach of the asked one are sampled, so the cost of a find does not grow
    // with the picture's width.
    const Samples s = SampleStretch(question, *asked, columns, column - reach, column + reach);
    std::vector<Bracket> brackets = BracketsIn(question, *asked, s);
    // Nearest brackets come first and ties keep column order; refinement stops at the first one
    // that succeeds, so farther ones are never evaluated.
    std::stable_sort(brackets.begin(), brackets.end(),
                     [&s, column](const Bracket& a, const Bracket& b) {
                         return Distance(s, a, column) < Distance(s, b, column);
                     });
    for (const Bracket& b : brackets)
        if (const std::optional<CurveAnswer> answer = Refine(asked->curve, columns, s, b))
            return answer;
    return std::nullopt;
}

// X and Y are written as value texts with the given decimal separator.
std::string AnswerLine(const CurveAnswer& answer, const std::string& decimalSeparator) {
    const std::string x = ValueText(answer.x, decimalSeparator);
    const std::string y = ValueText(answer.y, decimalSeparator);
    switch (answer.kind) {
        case Kind::Zero:
            return "Zero at X = " + x + " (Y = " + y + ")";
        case Kind::Maximum:
            return "Maximum at X = " + x + ", Y = " + y;
        case Kind::Minimum:
            return "Minimum at X = " + x + ", Y = " + y;
        case Kind::Crossing:
            return "Crossing at X = " + x + ", Y = " + y;
    }
    // Reached only for a kind outside the enum's named values.
    return {};
}

std::string NothingNearLine(CurveQuestion question) {
    switch (question) {
        case CurveQuestion::Zero:
            return "No zero near here";
        case CurveQuestion::TurningPoint:
            return "No turning point near here";
        case CurveQuestion::Crossing:
            return "No crossing near here";
    }
    return {};
}

}  // namespace kurvex
