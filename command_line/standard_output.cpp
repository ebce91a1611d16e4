// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_output.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kq {
namespace {

extern "C" void OnReaderGone(int) {}

}  // namespace

void NoticeReaderGone() {
    struct sigaction action {};
    action.sa_handler = OnReaderGone;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

bool IsReaderGone(int error) {
    return error == EPIPE;
}

void EndAsReaderGone() {
    std::fflush(stderr);
    signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    raise(SIGPIPE);
    // Not reached: the default action of SIGPIPE ends the process.
    _exit(128 + SIGPIPE);
}

// As stdio leaves it: what a failed flush held may be kept and tried again by fclose, so the
// error is taken from the first of them that fails.
int CloseStandardOutput(const QString& command, int status) {
    errno = 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(stdout) == 0;
    const int error = !flushed ? flushError : errno;
    if (flushed && closed && !failedBefore) return status;
    if (IsReaderGone(error)) EndAsReaderGone();
    if (status != 0) return status;
    std::fprintf(stderr, "%s: cannot write standard output%s%s\n", qPrintable(command),
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    std::fflush(stderr);
    return kUnwrittenStatus;
}

}  // namespace kq
