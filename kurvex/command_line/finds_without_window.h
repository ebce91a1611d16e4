// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

namespace kurvex {

// Answers the request's --find without a window or an application object: the zeros or
// turning points of its one equation, or the crossings of its two, across the limits as Go
// reads them, sampled on the columns of a picture laid out for the request's screen. Written
// on standard output one a line (as the window's status line shows them), or as CSV or JSON,
// X and Y in the window's value texts. An input Go would refuse is one line on standard error
// and status 1, as for the table; nothing found is an empty list and status 0.
int ListFindsWithoutWindow(const GoesRequest& request);

}  // namespace kurvex
