// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "grapher.h"

namespace kurvex {

struct GoOutcome {
    bool completed = true;               // false: abandoned, everything as before the press
    std::optional<std::string> failure;  // the error box's text, shown after everything else
};

// Go as its button runs it, wherever the boxes live: a fault raised on the way ends the Go
// where it had got to and comes back as the text of the error box, which the caller shows once
// it has shown what the Go wrote.
GoOutcome PressGo(Grapher& grapher, Boxes& boxes, Services& services);

}  // namespace kurvex
