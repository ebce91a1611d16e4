// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists_without_window.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "err_handler.h"
#include "list_run.h"
#include "seed_box_limit.h"
#include "standard_output.h"
#include "system_services.h"
#include "text_codec.h"

namespace lottavo {
namespace {

// A list takes about half a second; from this many on a run is long enough to show how far it is.
constexpr int32_t kListsWorthProgress = 5;

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) {
    interrupted.store(true);
}

// Ctrl+C asks the run to end after the list in hand; a closed pipe fails the write, so that the
// progress line is taken away before the program ends.
void takeSignals() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    kq::NoticeReaderGone();
}

// "lottavo: 3 of 10 lists" on one line of the terminal, written over as the run goes on; shown
// only where standard error is a terminal and standard output is not, so it never mixes with
// the lists.
class ProgressLineC {
public:
    explicit ProgressLineC(int32_t count)
        : count_(count),
          shown_(count >= kListsWorthProgress && isatty(STDERR_FILENO) && !isatty(STDOUT_FILENO)) {}
    ~ProgressLineC() {
        if (shown_ && width_ > 0) std::fprintf(stderr, "\r%*s\r", width_, "");
    }

    void operator()(int32_t done) {
        if (!shown_) return;
        width_ = std::fprintf(stderr, "\rlottavo: %d of %d lists", done, count_) - 1;
        std::fflush(stderr);
    }

private:
    int32_t count_;
    bool shown_;
    int width_ = 0;
};

// As the dialog's boxes show the engine's text, in this desktop's UTF-8.
std::string shownText(const char* text) {
    return textFromEngine(text).toStdString();
}

}  // namespace

int makeListsWithoutWindow(const ListsRequestC& request, ClockC& clock, WaitC& wait) {
    ListsOnlyBoxC box(shownText);
    StdExitC programExit;
    HeapMemoryC heap;
    NoClipboardC clipboard;
    errHandler.setServices(box, programExit);
    RandomizeC engine({errHandler, clock, wait, box, clipboard, heap});
    engine.setUSeedStr(seedTextForEngine(request.seed.left(kSeedBoxLimit - 1)).constData());
    takeSignals();

    FdSinkC out(STDOUT_FILENO);
    int status = kListsDone;
    {
        ProgressLineC progress(request.count);
        // A refusal names a system error only if one happened on the way to it.
        errno = 0;
        status = runLists(
            engine, errHandler, request.count, request.format, out, interrupted,
            [&](int32_t done) { progress(done); },
            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }
    if (status == kListsReaderGone) kq::EndAsReaderGone();
    return status;
}

}  // namespace lottavo
