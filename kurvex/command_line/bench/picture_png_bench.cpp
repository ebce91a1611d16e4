// SPDX-License-Identifier: GPL-3.0-or-later
// The picture that `kurvex --picture` draws for the mixed equation over -2..2 at 1920 × 1080,
// encoded as PNG as Save Picture As encodes it: the part of the second yardstick of
// scripts/command_line_bench.sh that the table's command does not do. Its own program, with the
// GUI application the picture's texts need (offscreen unless QT_QPA_PLATFORM says otherwise),
// made before the benchmark runs and gone before main returns.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <string>

#include "goes_on_picture.h"
#include "picture_files.h"

namespace {

struct NoBoxes : kurvex::WindowBoxes {
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

void PngOfPictureAt1920x1080(benchmark::State& state) {
    NoBoxes boxes;
    kurvex::GoesOnPicture goes(1920, 1080, boxes, ".",
                               [](const std::string& text) { return text; });
    kurvex::Boxes typed;
    typed.Equation = "sin(x)^2+cos(3x)*logn(x^2+1)-tan(x/2)";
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
    if (!encoded) state.SkipWithError("the picture could not be encoded");
}
BENCHMARK(PngOfPictureAt1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int applicationArgc = 1;
    char name[] = "kurvex_command_line_bench";
    char* applicationArgv[] = {name, nullptr};
    QGuiApplication application(applicationArgc, applicationArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
