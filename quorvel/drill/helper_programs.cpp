// SPDX-License-Identifier: GPL-3.0-or-later
#include "helper_programs.h"

#include <array>
#include <string>

namespace quorvel {
namespace {

// Tried in this order: the Windows path first, then bare names the launcher looks up on the search
// path.
constexpr std::array<std::string_view, 9> kCalculators = {
    kWindowsCalculator, "gnome-calculator", "kcalc",       "galculator", "mate-calc",
    "qalculate-gtk",    "qalculate-qt",     "speedcrunch", "xcalc",
};

}  // namespace

// Stops at the first program whose Start succeeds, so later ones are never started; an empty list
// gives false.
bool StartFirstOf(ProgramLauncher& launcher, std::span<const std::string_view> programs) {
    for (std::string_view program : programs) {
        if (launcher.Start(std::string(program))) return true;
    }
    return false;
}

bool StartCalculator(ProgramLauncher& launcher) {
    return StartFirstOf(launcher, kCalculators);
}

}  // namespace quorvel
