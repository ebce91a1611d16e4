// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace kurvex::bench {

// The benchmarks' one application object, made on first use so that the benchmarks run
// before it see a plain process, and destroyed once they have all run. On Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
QApplication& GuiApplication();

}  // namespace kurvex::bench
