// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kurvex::bench {

// Benchmarks that change the process they run in (a GUI application, once started, stays and
// leaves its marks on the processor state) must run after all the others. Their file hands a
// registering function here at start-up; main calls it after the ordinary benchmarks are
// registered, and Google Benchmark runs benchmarks in the order they were registered.
bool AddLateBenchmarks(void (*registerThem)());
void RegisterLateBenchmarks();

// Work for main to do once every benchmark has run, before it returns: a GUI application must
// be gone before the static objects of its libraries are destroyed.
void AtBenchmarksEnd(void (*finish)());
void FinishBenchmarks();

}  // namespace kurvex::bench
