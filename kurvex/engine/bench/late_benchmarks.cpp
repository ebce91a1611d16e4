// SPDX-License-Identifier: GPL-3.0-or-later
#include "late_benchmarks.h"

#include <vector>

namespace kurvex::bench {
namespace {

// Built on first use, so that registrations from other files' start-up find them ready.
std::vector<void (*)()>& Registrars() {
    static std::vector<void (*)()> registrars;
    return registrars;
}
std::vector<void (*)()>& Finishers() {
    static std::vector<void (*)()> finishers;
    return finishers;
}

}  // namespace

bool AddLateBenchmarks(void (*registerThem)()) {
    Registrars().push_back(registerThem);
    return true;
}

void RegisterLateBenchmarks() {
    for (auto* registerThem : Registrars()) registerThem();
}

void AtBenchmarksEnd(void (*finish)()) {
    Finishers().push_back(finish);
}

void FinishBenchmarks() {
    for (auto* finish : Finishers()) finish();
}

}  // namespace kurvex::bench
