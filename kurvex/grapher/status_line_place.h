// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

namespace kurvex {

// The status line: 20 pixels high in the strip the pages leave at the bottom of the window,
// across the window from the band's left margin, clear of every control the layout places.
Rect StatusLinePlace(const Layout& layout);

}  // namespace kurvex
