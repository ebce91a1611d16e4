// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "avx_state.h"
#include "number_texts.h"
#include "once_messages.h"
#include "plot.h"
#include "scales.h"

namespace kurvex {
namespace {

// A sample whose evaluation raised a math fault keeps this Y; the scan ends there.
constexpr long double kFaultY = 9999;

std::string AsciiLowerCase(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void Grapher::Resize(int sampleCount, int pictureHeight, int windowHeight) {
    sampleCount = std::max(sampleCount, 1);
    state_.ResizeStore(sampleCount);
    state_.WindowHeight = windowHeight;
    pictureHeight_ = pictureHeight;
    table_.Resize(sampleCount);
    lastDrawing_ = {};  // a new, blank picture
    curvesDrawn_.clear();
}

void Grapher::PrepareRun(const Boxes& boxes, const Services& services) {
    state_.ResizeStore(state_.SampleCount);
    tanCut_ = false;
    state_.TanCutSeen = false;
    equation_ = boxes.Equation;
    state_.PictureWidth = state_.SampleCount;
    state_.AxisRow = pictureHeight_ / 2;
    timesPi_ = boxes.PiItemIndex != 0;
    state_.HalfHeight = pictureHeight_ * 0.5L;
    if (!boxes.HighLim.empty() && !boxes.LowLim.empty()) ReadLimits(boxes, services);
}

// The high limit is read first: when the low one fails, the high one is already taken. Each is
// multiplied by pi as it is read, and a product beyond the range fails before it is stored.
void Grapher::ReadLimits(const Boxes& boxes, const Services& services) {
    const long double factor = timesPi_ ? kPi : 1;
    highX_ = Checked(BoxNumber(boxes.HighLim, services.decimalSeparator) * factor);
    lowX_ = Checked(BoxNumber(boxes.LowLim, services.decimalSeparator) * factor);
    prevTanArg_ = lowX_;
    xRange_ = Checked(highX_ - lowX_);
    xIncrement_ = xRange_ / state_.PictureWidth;
    minY_ = 0;
    xAtMinY_ = 0;
    limitsTimesPi_ = timesPi_;
}

// Only the scan can be abandoned, and it stops before anything is drawn or written: putting
// back the run state undoes the command. Faults keep what the command had done so far.
bool Grapher::GoButtonClick(Boxes& boxes, Services& services) {
    RunState before = *this;
    if (Go(boxes, services)) return true;
    static_cast<RunState&>(*this) = std::move(before);
    return false;
}

bool Grapher::Go(Boxes& boxes, Services& services) {
    PrepareRun(boxes, services);
    equation_ = services.lowerCase ? services.lowerCase(equation_) : AsciiLowerCase(equation_);
    CheckSyntax(equation_, syntaxError_, services.messages);
    if (syntaxError_) {
        syntaxError_ = false;
        return true;
    }
    // The engine's message is shown once for the whole Go; later samples that meet it are
    // still math errors.
    OnceMessages once(services.messages);
    Services go{once, services.picture, services.decimalSeparator, services.lowerCase,
                services.progress};
    bool drawn = false;
    long double drawnMaxY = 0;
    if (lowX_ < highX_) {
        long double maxY = 0, xAtMaxY = 0;
        ClearUpperVectorState();  // Qt's painting leaves it dirty, which slows the scan
        if (!ScanRange(maxY, xAtMaxY, boxes, go)) return false;
        if (!anyValid_) return true;
        Draw(go, maxY, boxes);
        drawn = true, drawnMaxY = maxY;
    }
    if (!boxes.SpecX.empty()) EvaluateSpecificX(boxes, go);
    WriteTable(go);
    RememberDrawing(drawn, drawnMaxY, go);
    return true;
}

bool Grapher::ScanRange(long double& maxY, long double& xAtMaxY, Boxes& boxes, Services& services) {
    maxY = 0;
    minY_ = 0;
    anyValid_ = false;
    prevTanArg_ = lowX_ + xIncrement_;
    for (int i = 1; i <= state_.SampleCount; ++i) {
        if (!ScanSample(i, maxY, xAtMaxY, services)) return true;
        if (Abandoned(i, services)) return false;
    }
    ReportExtremes(maxY, xAtMaxY, boxes, services);
    return true;
}

// Sample i into the store, and the extremes so far. False when a math fault ends the scan here;
// the Max boxes then keep their texts.
bool Grapher::ScanSample(int i, long double& maxY, long double& xAtMaxY, Services& services) {
    tanCut_ = false;
    const long double x = i * xIncrement_ + lowX_;
    long double y = 0;
    try {
        EvaluateEquation(equation_, y, mathError_, x, prevTanArg_, tanCut_, services.messages);
    } catch (const MathFault&) {
        state_.SampleMathError[i] = true;
        state_.SampleY[i] = kFaultY;
        return false;
    }
    if (tanCut_) state_.TanCutSeen = true;
    state_.SampleTanCut[i] = tanCut_;
    state_.SampleMathError[i] = mathError_;
    state_.SampleY[i] = mathError_ ? 0 : y;
    if (mathError_) return true;
    anyValid_ = true;
    if (state_.SampleY[i] > maxY) maxY = state_.SampleY[i], xAtMaxY = x;
    if (state_.SampleY[i] < minY_) minY_ = state_.SampleY[i], xAtMinY_ = x;
    return true;
}

// The hook hears of every few samples and may abandon the scan; asking it more often would
// cost a quick scan more than it gains.
bool Grapher::Abandoned(int done, const Services& services) const {
    return done % kProgressEvery == 0 && services.progress &&
           !services.progress(done, state_.SampleCount);
}

// A tie goes to the negative extreme, whose X is then shown without its sign.
void Grapher::ReportExtremes(long double& maxY, long double& xAtMaxY, Boxes& boxes,
                             const Services& services) {
    if (!anyValid_) {
        services.picture.SetFontColor(kRed);
        services.picture.SetFontSize(36);
        services.picture.TextOut(100, 300, "Math Error for all values within limits");
        return;
    }
    if (std::fabs(maxY) <= std::fabs(minY_)) {
        maxY = std::fabs(minY_);
        xAtMaxY = std::fabs(xAtMinY_);
    }
    boxes.MaxY = ValueText(maxY, services.decimalSeparator);
    boxes.MaxX = ValueText(xAtMaxY, services.decimalSeparator);
}

void Grapher::Draw(Services& services, long double maxY, const Boxes& boxes) {
    int yAxisColumn = 0;
    DrawAxes(services.picture, state_, yAxisColumn, lowX_, highX_);
    if (maxY == 0) return;
    DrawCurve(services.picture, state_, maxY);
    curvesDrawn_.push_back(equation_);
    DrawScales(services.picture, state_, boxes.Equation, yAxisColumn, highX_, lowX_, maxY);
}

// The specific X is taken as typed, never times pi, and starts from the tan memory the scan
// left. Faults are not caught here: they end the command before the table.
void Grapher::EvaluateSpecificX(Boxes& boxes, Services& services) {
    const long double x = BoxNumber(boxes.SpecX, services.decimalSeparator);
    EvaluateEquation(equation_, specYValue_, mathError_, x, prevTanArg_, tanCut_,
                     services.messages);
    if (!mathError_)
        boxes.SpecY = GeneralText(specYValue_, services.decimalSeparator);
    else if (tanCut_)
        boxes.SpecY = "TanLimit - curve cut";
    else
        boxes.SpecY = "Math Error at that value";
}

void Grapher::WriteTable(const Services& services) {
    using Y = TableOfValues::Y;
    table_.StartWriting(services.decimalSeparator);
    for (int i = 1; i <= state_.SampleCount; ++i) {
        const Y kind = state_.SampleTanCut[i]      ? Y::TanCut
                       : state_.SampleMathError[i] ? Y::MathError
                                                   : Y::Value;
        table_.WriteRow(i, i * xIncrement_ + lowX_, kind, state_.SampleY[i]);
    }
}

// Kept with the table, so that a reading of the picture and the table's row agree; a Go that
// fails before the table leaves the reading with the Go the table shows.
void Grapher::RememberDrawing(bool drawn, long double maxY, const Services& services) {
    lastDrawing_ = {.drawn = drawn,
                    .lowX = lowX_,
                    .xIncrement = xIncrement_,
                    .sampleCount = state_.SampleCount,
                    .halfHeight = state_.HalfHeight,
                    .maxY = maxY,
                    .timesPi = limitsTimesPi_,
                    .decimalSeparator = services.decimalSeparator};
}

void Grapher::EmptyTableRows() {
    for (int i = 1; i <= state_.SampleCount; ++i) table_.EmptyRow(i);
}

}  // namespace kurvex
