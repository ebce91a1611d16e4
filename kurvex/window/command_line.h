// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "standard_options.h"

namespace kurvex {

// How the grapher introduces itself on its command line; it takes the standard options only.
// The grapher has no version of its own: --version shows the package's.
kq::ProgramCommand KurvexCommand();

}  // namespace kurvex
