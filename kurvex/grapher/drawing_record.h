// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace kurvex {

// Every canvas call made on a picture since it was blank, in order, so that the same drawing
// can be made again on another canvas (a vector picture of the bitmap).
class DrawingRecord {
public:
    void Clear();
    bool Empty() const { return steps_.empty(); }
    size_t Size() const { return steps_.size(); }
    // Makes the recorded calls on the canvas, in the order they were made.
    void Replay(Canvas& canvas) const;

    void AddPenColor(Rgb color) { Add(Op::PenColor, Packed(color)); }
    void AddPenStyle(PenStyle style) { Add(Op::PenStyle, static_cast<int>(style)); }
    void AddPenWidth(int width) { Add(Op::PenWidth, width); }
    void AddMoveTo(int x, int y) { Add(Op::MoveTo, x, y); }
    void AddLineTo(int x, int y) { Add(Op::LineTo, x, y); }
    void AddFontColor(Rgb color) { Add(Op::FontColor, Packed(color)); }
    void AddFontSize(int points) { Add(Op::FontSize, points); }
    void AddTextOut(int x, int y, const std::string& text);

private:
    enum class Op : uint8_t {
        PenColor,
        PenStyle,
        PenWidth,
        MoveTo,
        LineTo,
        FontColor,
        FontSize,
        Text
    };
    // A call in twelve bytes: a curve is some two thousand of them for every Go until Clear.
    struct Step {
        Op op;
        int32_t a, b;
    };
    struct Text {
        int32_t x, y;
        std::string text;
    };

    static int32_t Packed(Rgb color) { return color.red << 16 | color.green << 8 | color.blue; }
    static Rgb Unpacked(int32_t packed) {
        return {packed >> 16 & 0xff, packed >> 8 & 0xff, packed & 0xff};
    }
    void Add(Op op, int32_t a, int32_t b = 0) { steps_.push_back({op, a, b}); }

    std::vector<Step> steps_;
    std::vector<Text> texts_;  // a Text step's `a` is its index here
};

// A canvas that passes every call on to another canvas and writes it into a record as well.
class DrawingRecorder : public Canvas {
public:
    DrawingRecorder(Canvas& target, DrawingRecord& record) : target_(target), record_(record) {}

    void SetPenColor(Rgb color) override;
    void SetPenStyle(PenStyle style) override;
    void SetPenWidth(int width) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetFontColor(Rgb color) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    Canvas& target_;
    DrawingRecord& record_;
};

}  // namespace kurvex
