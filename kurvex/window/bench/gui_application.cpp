// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_application.h"

#include <QApplication>

#include "late_benchmarks.h"

namespace kurvex::bench {
namespace {

// Null until the first GuiApplication call and again after DestroyGuiApplication runs at the
// benchmarks' end.
QApplication* application = nullptr;

void DestroyGuiApplication() {
    delete application;
    application = nullptr;
}

}  // namespace

QApplication& GuiApplication() {
    // QApplication keeps references to argc and argv for its whole life, so both are static and
    // outlive every call.
    static int argc = 1;
    static char name[] = "kurvex_engine_bench";
    static char* argv[] = {name, nullptr};
    if (!application) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(argc, argv);
        AtBenchmarksEnd(&DestroyGuiApplication);
    }
    return *application;
}

}  // namespace kurvex::bench
