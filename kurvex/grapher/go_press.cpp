// SPDX-License-Identifier: GPL-3.0-or-later
#include "go_press.h"

#include <exception>

namespace kurvex {

GoOutcome PressGo(Grapher& grapher, Boxes& boxes, Services& services) {
    GoOutcome outcome;
    try {
        // When a std::exception is thrown, completed keeps its default of true, and the Go keeps
        // whatever it had done before the throw.
        outcome.completed = grapher.GoButtonClick(boxes, services);
    } catch (const std::exception& e) {
        outcome.failure = e.what();
    }
    return outcome;
}

}  // namespace kurvex
