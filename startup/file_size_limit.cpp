// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_size_limit.h"

#include <signal.h>

namespace kq {
namespace {

extern "C" void OnFileSizeLimit(int) {}

}  // namespace

// Caught rather than ignored: an ignored signal stays ignored in the programs this one starts
// (a calculator, the system information tool), a caught one is back to its default there.
void FailWritesPastFileSizeLimit() {
    struct sigaction action {};
    action.sa_handler = OnFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace kq
