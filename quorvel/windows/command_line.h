// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "standard_options.h"

namespace quorvel {

// How the drill introduces itself on its command line, with the version its About box shows;
// it takes the standard options only.
kq::ProgramCommand QuorvelCommand();

}  // namespace quorvel
