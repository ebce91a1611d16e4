// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_template.h"
#include "seed_box_limit.h"

namespace lottavo {

inline constexpr int kGenerateId = 357;
inline constexpr int kCopyId = 358;
inline constexpr int kQuitId = 359;
inline constexpr int kSeedBoxId = 360;

// Template 404, the generator dialog: the seed box, Generate, Copy and Quit.
const DialogTemplateC& dialogTemplate404();

}  // namespace lottavo
