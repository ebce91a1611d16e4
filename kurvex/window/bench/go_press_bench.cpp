// SPDX-License-Identifier: GPL-3.0-or-later
// One press of Go in the window laid out for a 1920 × 1080 screen (1901 samples), the mixed
// equation over -10..10: the command as the button runs it (the time shown), and then the
// repaint of the picture it shows (repaint_ms). Beside them, scan_ms: the engine's scan of the
// same samples alone, so that the rest is what the window adds; press_to_scan is their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <chrono>
#include <string>

#include "avx_state.h"
#include "graph_form.h"
#include "gui_application.h"
#include "late_benchmarks.h"
#include "sample_scan.h"

namespace {

using namespace kurvex::bench;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

struct RecordingBoxes : kurvex::WindowBoxes {
    std::string shown;
    void ShowMessage(const std::string& text) override { shown += text + "\n"; }
    void ShowError(const std::string& text) override { shown += text + "\n"; }
};

// Counts the paint events of the picture, to show that a press's time includes its repaint.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

template <typename T>
T* Child(const QWidget& form, const char* name) {
    return form.findChild<T*>(QString::fromUtf8(name));
}

void GoPressAt1920x1080(benchmark::State& state) {
    GuiApplication();
    RecordingBoxes boxes;
    kurvex::TGraphForm form(QSize(1920, 1080), &boxes);
    Child<QLineEdit>(form, "EquationEdit")->setText(QString::fromUtf8(kMixed));
    Child<QLineEdit>(form, "LowLimEdit")->setText(QStringLiteral("-10"));
    Child<QLineEdit>(form, "HighLimEdit")->setText(QStringLiteral("10"));
    Child<QRadioButton>(form, "UnitsItem")->setChecked(true);
    Child<QTabWidget>(form, "PageControl1")->setCurrentIndex(0);  // the Graph page
    PaintCounter paintCounter;
    Child<QWidget>(form, "Image1")->installEventFilter(&paintCounter);
    form.show();
    QCoreApplication::processEvents();
    QPushButton* go = Child<QPushButton>(form, "GoButton");

    // A first press, untimed, proves the command works and gives the samples it scans.
    go->click();
    if (!boxes.shown.empty() || Child<QLineEdit>(form, "MaxYEdit")->text().isEmpty())
        return state.SkipWithError(("Go failed: " + boxes.shown).c_str());
    const kurvex::Grapher& grapher = form.Logic();
    const SampleRange samples{grapher.LowX(), grapher.XIncrement(), grapher.State().SampleCount};
    const std::string equation = grapher.Equation();

    paintCounter.paints = 0;
    Seconds scans{}, presses{}, repaints{};
    for (auto _ : state) {
        const auto start = Clock::now();
        go->click();
        const auto clicked = Clock::now();
        QCoreApplication::processEvents();
        const auto pressed = Clock::now();
        state.PauseTiming();  // keeps the scan alone out of the CPU time shown for the press
        // The scan as a Go with the upper vector state cleared before it would run it.
        kurvex::ClearUpperVectorState();
        ScanSamples(equation, samples,
                    [](long double, long double y, bool) { benchmark::DoNotOptimize(y); });
        scans += Clock::now() - pressed;
        presses += clicked - start;
        repaints += pressed - clicked;
        state.ResumeTiming();
        state.SetIterationTime(Seconds(clicked - start).count());
    }
    state.counters["samples"] = samples.count;
    state.counters["repaints"] =
        benchmark::Counter(paintCounter.paints, benchmark::Counter::kAvgIterations);
    state.counters["scan_ms"] =
        benchmark::Counter(scans.count() * 1000, benchmark::Counter::kAvgIterations);
    state.counters["repaint_ms"] =
        benchmark::Counter(repaints.count() * 1000, benchmark::Counter::kAvgIterations);
    state.counters["press_to_scan"] = scans.count() > 0 ? presses.count() / scans.count() : 0;
}

[[maybe_unused]] const bool registered = AddLateBenchmarks([] {
    benchmark::RegisterBenchmark("GoPressAt1920x1080", GoPressAt1920x1080)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
});

}  // namespace
