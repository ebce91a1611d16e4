// SPDX-License-Identifier: GPL-3.0-or-later
// The result window as the child waits for it after the last answer: frmTimeEnd made with a
// FileRunBook (which records the run, reads back the band's best and last ten) and shown until
// its first paint, offscreen. A record of 100,000 runs against an empty record, in turns in the
// same run; record_to_empty is their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "frm_time_end.h"
#include "message_boxes.h"
#include "record_files.h"
#include "run_file.h"

namespace {

using namespace quorvel;

constexpr int kRuns = 100'000;

// A run of the older band from 10:00:00 to 10:03:12, every product right first time.
struct FixedClock : TimeOfDayClock {
    double Now() const override { return (10 * 3600 + 192) / 86400.0; }
};

struct NoBoxes : MessageBoxService {
    BoxAnswer Show(QWidget*, const BoxRequest& request) override { return request.defaultAnswer; }
};

std::unique_ptr<frmTimeEnd> OpenResultWindow(DrillState& state, RunBook& book) {
    static const FixedClock clock;
    static NoBoxes boxes;
    state.sngStartTime = static_cast<float>(10 * 3600 / 86400.0);
    auto window = std::make_unique<frmTimeEnd>(state, clock, boxes, &book);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void ResultWindowWith100000RunsAgainstEmpty(benchmark::State& state) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "quorvel_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    bench::EmptyAndLongRecords records(kRuns);
    DrillState drill;
    drill.intTopFactor = 12;
    drill.finished = true;
    std::unique_ptr<frmTimeEnd> emptyWindow, longWindow;
    bench::CompareWithEmpty(
        state,
        [&] {
            emptyWindow.reset();
            longWindow.reset();
            std::filesystem::remove(records.emptyFile);
        },
        [&] { emptyWindow = OpenResultWindow(drill, records.emptyBook); },
        [&] { longWindow = OpenResultWindow(drill, records.longBook); });
    state.counters["runs"] = kRuns;
}
BENCHMARK(ResultWindowWith100000RunsAgainstEmpty)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
