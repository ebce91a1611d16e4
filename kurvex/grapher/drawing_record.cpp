// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_record.h"

namespace kurvex {

// Both vectors are emptied together, because each Text step finds its text in texts_ by position;
// clearing only the steps would leave indices the next texts would not match.
void DrawingRecord::Clear() {
    steps_.clear();
    texts_.clear();
}

// The text is stored first, so its index is texts_.size() - 1. For example, the third text gets
// index 2. The step carries that index in `a` and leaves `b` at 0.
void DrawingRecord::AddTextOut(int x, int y, const std::string& text) {
    texts_.push_back({x, y, text});
    Add(Op::Text, static_cast<int32_t>(texts_.size() - 1));
}

// Steps are replayed in the order they were recorded, so each pen or font setting reaches the
// canvas before the MoveTo, LineTo or TextOut that was drawn with it.
void DrawingRecord::Replay(Canvas& canvas) const {
    for (const Step& step : steps_) {
        switch (step.op) {
            case Op::PenColor:
                // The colour comes back from its packed form, with red in bits 16–23, green in
                // 8–15 and blue in 0–7. For example, (255, 128, 0) packs to 0xFF8000 and unpacks
                // to the same colour.
                canvas.SetPenColor(Unpacked(step.a));
                break;
            case Op::PenStyle:
                canvas.SetPenStyle(static_cast<PenStyle>(step.a));
                break;
            case Op::PenWidth:
                canvas.SetPenWidth(step.a);
                break;
            case Op::MoveTo:
                canvas.MoveTo(step.a, step.b);
                break;
            case Op::LineTo:
                canvas.LineTo(step.a, step.b);
                break;
            case Op::FontColor:
                canvas.SetFontColor(Unpacked(step.a));
                break;
            case Op::FontSize:
                canvas.SetFontSize(step.a);
                break;
            case Op::Text: {
                const Text& text = texts_[static_cast<size_t>(step.a)];
                canvas.TextOut(text.x, text.y, text.text);
                break;
            }
        }
    }
}

// Each recorder method records the call and then makes the same call on the target with the same
// arguments, so replaying the record repeats what the target drew.
void DrawingRecorder::SetPenColor(Rgb color) {
    record_.AddPenColor(color);
    target_.SetPenColor(color);
}

void DrawingRecorder::SetPenStyle(PenStyle style) {
    record_.AddPenStyle(style);
    target_.SetPenStyle(style);
}

void DrawingRecorder::SetPenWidth(int width) {
    record_.AddPenWidth(width);
    target_.SetPenWidth(width);
}

void DrawingRecorder::MoveTo(int x, int y) {
    record_.AddMoveTo(x, y);
    target_.MoveTo(x, y);
}

void DrawingRecorder::LineTo(int x, int y) {
    record_.AddLineTo(x, y);
    target_.LineTo(x, y);
}

void DrawingRecorder::SetFontColor(Rgb color) {
    record_.AddFontColor(color);
    target_.SetFontColor(color);
}

void DrawingRecorder::SetFontSize(int points) {
    record_.AddFontSize(points);
    target_.SetFontSize(points);
}

void DrawingRecorder::TextOut(int x, int y, const std::string& text) {
    record_.AddTextOut(x, y, text);
    target_.TextOut(x, y, text);
}

}  // namespace kurvex
