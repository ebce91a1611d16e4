// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_mode.h"

namespace lottavo {

// Minimized and Maximized both fall through to Normal.
ShowModeE mainWindowShowMode(ShowModeE started) {
    if (started == ShowModeE::Hidden || started == ShowModeE::MinimizedNoActivate) return started;
    return ShowModeE::Normal;
}

void showInMode(QWidget& window, ShowModeE mode) {
    switch (mode) {
        case ShowModeE::Hidden:
            // A hidden start shows nothing, so the window stays hidden until something shows it.
            return;
        case ShowModeE::MinimizedNoActivate:
            // The attribute must be set before showMinimized, because it takes effect when the
            // window is shown.
            window.setAttribute(Qt::WA_ShowWithoutActivating);
            window.showMinimized();
            return;
        case ShowModeE::Minimized:
            window.showMinimized();
            return;
        case ShowModeE::Maximized:
            window.showMaximized();
            return;
        case ShowModeE::Normal:
            window.showNormal();
            return;
    }
}

}  // namespace lottavo
