// SPDX-License-Identifier: GPL-3.0-or-later
// The picture that `kurvex --picture` draws for the mixed equation over -2..2 at 1920 × 1080,
// encoded as PNG as Save Picture As encodes it: the part of the yardstick of
// scripts/command_line_bench.sh that the table's command does not do.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <string>

#include "goes_on_picture.h"
#include "gui_application.h"
#include "late_benchmarks.h"
#include "picture_files.h"
#include "sample_scan.h"

namespace {

using namespace kurvex::bench;

struct NoBoxes : kurvex::WindowBoxes {
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

void PngOfPictureAt1920x1080(benchmark::State& state) {
    GuiApplication();  // the picture's texts need the application's fonts
    NoBoxes boxes;
    kurvex::GoesOnPicture goes(1920, 1080, boxes, ".",
                               [](const std::string& text) { return text; });
    kurvex::Boxes typed;
    typed.Equation = kMixed;
    typed.LowLim = "-2";
    typed.HighLim = std::string("2");  // assigned from "2", g++ 12 warns wrongly of an overlap
    typed.PiItemIndex = 0;             // units
    goes.EnterInputs(typed);
    goes.GoButtonClick();
    bool encoded = true;
    for (auto _ : state) {
        const QByteArray png =
            kurvex::PictureBytes(kurvex::PictureFormat::Png, goes.Picture(), goes.Drawing());
        encoded = encoded && !png.isEmpty();
        benchmark::DoNotOptimize(png.constData());
    }
    // No counter of its own: the script's CSV report asks every benchmark for the same ones.
    if (!encoded) state.SkipWithError("the picture could not be encoded");
}

[[maybe_unused]] const bool registered = AddLateBenchmarks([] {
    benchmark::RegisterBenchmark("PngOfPictureAt1920x1080", PngOfPictureAt1920x1080)
        ->Unit(benchmark::kMillisecond);
});

}  // namespace
