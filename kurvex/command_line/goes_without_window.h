// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

namespace kurvex {

// Presses Go for each equation of the request, in order, as the grapher's window laid out for
// the request's screen would, with no window: the Goes run on the window's logic, which writes
// the same table and boxes (GoesWithoutPicture), and draw on a picture of the window's
// picture's size (GoesOnPicture); then writes the table as Copy All or Save Table As gives it
// and the picture as Save Picture As saves it. Every box the window would show is one line on
// standard error. For a picture it makes a GUI application object, for its fonts, on Qt's
// offscreen platform so that no display is needed, with programName as its name; none may
// exist yet. For a table alone no application object is made.
// Gives the exit status: 0 when everything asked for was written, 1 when an input was
// refused (nothing is written then) or a write failed.
int PressGoesWithoutWindow(const GoesRequest& request, const char* programName);

}  // namespace kurvex
