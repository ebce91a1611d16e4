// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"
#include "command_line.h"
#include "waits.h"

namespace lottavo {

// Makes the lists the command line asked for and writes them to standard output, with no window
// and no display: the engine of the generator dialog, its seed box's reading of the seed, and
// `clock` and `wait` for its clock and its waits. Ctrl+C ends the run after the list in hand.
// Gives the program's exit status.
int makeListsWithoutWindow(const ListsRequestC& request, ClockC& clock, WaitC& wait);

}  // namespace lottavo
