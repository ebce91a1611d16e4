// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kurvex {

// The extended value nearest to pi, by which limits are multiplied in Times Pi.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

}  // namespace kurvex
