// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_info.h"

namespace quorvel {

// Joins the three constants with dots, each in plain decimal without padding.
std::string VersionNumber() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

// Built on VersionNumber, so both texts always carry the same number.
std::string VersionText() {
    return "Version " + VersionNumber();
}

}  // namespace quorvel
