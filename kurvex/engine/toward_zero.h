// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace kurvex {

// std::trunc(value) to the bit, without the two switches of the x87 control word that
// std::trunc makes for each call. In the default rounding to nearest, adding and taking away
// 2^63 rounds a magnitude below 2^63 to a whole number (there the extended type's last place
// is worth 1), and one step back where that went up gives the whole part. Magnitudes of 2^63
// and more are whole already; infinities and NaN pass through as trunc gives them.
inline long double TowardZero(long double value) {
    const long double magnitude = std::fabs(value);
    if (!(magnitude < 0x1p63L)) return value;
    long double whole = (magnitude + 0x1p63L) - 0x1p63L;
    if (whole > magnitude) whole -= 1;
    return std::copysign(whole, value);
}

}  // namespace kurvex
