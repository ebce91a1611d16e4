// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph_state.h"
#include "plot.h"
#include "recording_canvas.h"
#include "sample_scan.h"
#include "scales.h"

namespace {

using kurvex::Canvas;
using kurvex::DrawingRecord;
using kurvex::DrawingRecorder;
using kurvex::Rgb;

// Every call as a line of text, settings included, in the order made.
struct CallLog : Canvas {
    std::vector<std::string> calls;
    static std::string Colour(Rgb c) {
        return std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue);
    }
    void SetPenColor(Rgb color) override { calls.push_back("pen " + Colour(color)); }
    void SetPenStyle(kurvex::PenStyle) override { calls.push_back("style solid"); }
    void SetPenWidth(int width) override { calls.push_back("width " + std::to_string(width)); }
    void MoveTo(int x, int y) override {
        calls.push_back("move " + std::to_string(x) + " " + std::to_string(y));
    }
    void LineTo(int x, int y) override {
        calls.push_back("line " + std::to_string(x) + " " + std::to_string(y));
    }
    void SetFontColor(Rgb color) override { calls.push_back("font " + Colour(color)); }
    void SetFontSize(int points) override { calls.push_back("size " + std::to_string(points)); }
    void TextOut(int x, int y, const std::string& text) override {
        calls.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + text);
    }
};

// Calls of every kind, with values at the edges of what a picture gets: colours with every
// channel, points far outside the picture, an empty text and one with non-ASCII characters.
void EveryKindOfCall(Canvas& canvas) {
    canvas.SetPenColor({255, 0, 0});
    canvas.SetPenStyle(kurvex::PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.MoveTo(0, 330);
    canvas.LineTo(1014, 330);
    canvas.LineTo(-2147483647, 2147483647);
    canvas.SetPenColor({1, 128, 254});
    canvas.SetFontColor({0, 128, 0});
    canvas.SetFontSize(20);
    canvas.TextOut(522, 430, "Tan Values limited to 100");
    canvas.SetFontColor({255, 255, 255});
    canvas.SetFontSize(10);
    canvas.TextOut(-30, -5, "");
    canvas.TextOut(50, 78, "sin(x) \xc3\xa9\xe2\x80\xa6");
    canvas.SetPenWidth(3);
    canvas.MoveTo(5, 6);
}

// The drawing one Go makes of a tan curve: axes, notice, curve with gaps, figures.
void OneGo(Canvas& canvas, const std::string& equation) {
    kurvex::GraphState state;
    state.ResizeStore(400);
    state.PictureWidth = 400;
    state.HalfHeight = 150;
    state.AxisRow = 150;
    state.WindowHeight = 408;
    const long double maxY = ScanInto(state, equation, -10, 10);
    int yAxisColumn = 0;
    kurvex::DrawAxes(canvas, state, yAxisColumn, -10, 10);
    kurvex::DrawCurve(canvas, state, maxY);
    kurvex::DrawScales(canvas, state, equation, yAxisColumn, 10, -10, maxY);
}

std::vector<std::string> Logged(const std::function<void(Canvas&)>& draw) {
    CallLog log;
    draw(log);
    return log.calls;
}

TEST(DrawingRecord, PassesEveryCallOnAndReplaysItInOrder) {
    const std::vector<std::string> made = Logged(EveryKindOfCall);
    DrawingRecord record;
    CallLog passedOn;
    DrawingRecorder recorder(passedOn, record);
    EveryKindOfCall(recorder);
    EXPECT_EQ(passedOn.calls, made);
    EXPECT_EQ(record.Size(), made.size());
    CallLog replayed;
    record.Replay(replayed);
    EXPECT_EQ(replayed.calls, made);
}

// Superimposed Go commands are kept one after the other, and replaying twice gives the same.
TEST(DrawingRecord, KeepsSuperimposedDrawingsInTheirOrder) {
    const auto twoGos = [](Canvas& canvas) {
        OneGo(canvas, "tan(x)");
        OneGo(canvas, "x^2-3");
    };
    DrawingRecord record;
    RecordingCanvas target;
    DrawingRecorder recorder(target, record);
    twoGos(recorder);
    RecordingCanvas direct;
    twoGos(direct);
    ASSERT_GT(direct.Texts().size(), 10u);
    EXPECT_EQ(target.steps, direct.steps);
    for (int replay = 0; replay < 2; ++replay) {
        RecordingCanvas replayed;
        record.Replay(replayed);
        EXPECT_EQ(replayed.steps, direct.steps) << "replay " << replay;
    }
    EXPECT_EQ(Logged([&record](Canvas& c) { record.Replay(c); }), Logged(twoGos));
}

// After Clear only what is drawn from then on is replayed.
TEST(DrawingRecord, ClearForgetsEverythingBefore) {
    DrawingRecord record;
    CallLog target;
    DrawingRecorder recorder(target, record);
    OneGo(recorder, "tan(x)");
    EXPECT_FALSE(record.Empty());
    record.Clear();
    EXPECT_TRUE(record.Empty());
    EXPECT_EQ(record.Size(), 0u);
    EXPECT_TRUE(Logged([&record](Canvas& c) { record.Replay(c); }).empty());

    EveryKindOfCall(recorder);
    EXPECT_EQ(Logged([&record](Canvas& c) { record.Replay(c); }), Logged(EveryKindOfCall));
}

}  // namespace
