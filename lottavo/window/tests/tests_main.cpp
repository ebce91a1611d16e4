// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "test_suites.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Otherwise closing the last test window would quit the application while later suites still
    // need it.
    QApplication::setQuitOnLastWindowClosed(false);
    int failed = 0;
    for (auto* run :
         {runResourcesTests, runDialogLayoutTests, runQtServicesTests, runGeneratorDialogTests,
          runCumulatorTests, runAccessibilityTests, runAppShellTests, runProgramExitTests}) {
        // Every suite runs even after earlier failures; the results are summed, and any nonzero
        // total gives exit code 1.
        failed += run(argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
