// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "list_batch.h"

namespace lottavo {

bool FdSinkC::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        // A write cut short by a signal is tried again; a zero-byte write counts as a failure, so
        // the loop cannot spin.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure_ = written < 0 ? std::strerror(errno) : "nothing was written";
            readerGone_ = written < 0 && errno == EPIPE;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int32_t ListsOnlyBoxC::show(void*, const char* text, const char*, uint32_t style) {
    // Boxes with the information icon are dropped; the others go to standard error, and all answer
    // OK.
    if ((style & kBoxIconInformation) == 0) {
        std::fputs(shown_(text).c_str(), stderr);
        std::fflush(stderr);
    }
    return kButtonOk;
}

int runLists(RandomizeC& engine, ErrHC& err, int32_t count, ListFormatE format, ByteSinkC& out,
             const std::atomic<bool>& interrupted, const std::function<void(int32_t)>& progress,
             const std::function<void(const std::string&)>& complaint) {
    int32_t written = 0;
    bool writeFailed = false;
    // The opening waits for the first list: a refused seed leaves the output empty.
    const auto put = [&](const MadeListC& list) {
        // The opening is joined to the first list's bytes, so both go out in one write.
        const std::string bytes = (written == 0 ? listsOpening(format) : std::string()) +
                                  listBytes(format, list, written == 0);
        if (!out.write(bytes)) {
            writeFailed = true;
            return false;
        }
        progress(++written);
        // Progress is told after each successful write; returning false on interruption stops
        // makeLists after this list.
        return !interrupted.load();
    };
    if (makeLists(engine, err, count, put) < 0) return kListsRefused;
    if (!writeFailed) {
        // With no list written (a count of zero or less), the opening still goes out before the
        // closing: JSON gives [ and ].
        const std::string closing = (written == 0 ? listsOpening(format) : std::string()) +
                                    listsClosing(format, written > 0);
        writeFailed = !out.write(closing);
    }
    // A gone reader wins over a complaint and is not told.
    if (writeFailed && out.readerGone()) return kListsReaderGone;
    if (writeFailed) {
        complaint("lottavo: cannot write the lists: " + out.failure());
        return kListsUnwritten;
    }
    // The flag is read again, so a run that finished its count while interrupted still gives 130.
    return interrupted.load() ? kListsInterrupted : kListsDone;
}

}  // namespace lottavo
