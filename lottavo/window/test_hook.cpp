// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_hook.h"

#include <cstdlib>
#include <cstring>

namespace lottavo {

// The value must match exactly and case-sensitively. An unset variable or any other value means no
// hook.
TestHookE testHookFromEnvironment() {
    const char* hook = std::getenv("LOTTAVO_TEST_HOOK");
    if (hook == nullptr) return TestHookE::None;
    if (std::strcmp(hook, "fatal-report") == 0) return TestHookE::FatalReport;
    if (std::strcmp(hook, "failed-start") == 0) return TestHookE::FailedStart;
    if (std::strcmp(hook, "fixed-clock") == 0) return TestHookE::FixedClock;
    return TestHookE::None;
}

ClockReadingC CountingClockC::now() {
    ClockReadingC reading;
    // The seconds never change and the milliseconds count reads, wrapping at 1000. The first read
    // gives 0, the second gives 1, and the 1001st gives 0 again.
    reading.seconds = 1'000'000'000;
    reading.millis = static_cast<uint16_t>(reads_++ % 1000);
    return reading;
}

}  // namespace lottavo
