// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "err_handler.h"
#include "list_formats.h"
#include "msg_box.h"
#include "randomize.h"

namespace lottavo {

// Where lists made without a window go: standard output, or a test's buffer.
class ByteSinkC {
public:
    virtual ~ByteSinkC() = default;
    // Writes all of `bytes`, or gives false with the reason in failure().
    virtual bool write(std::string_view bytes) = 0;
    virtual std::string failure() const = 0;
    // Whether the failed write found no one reading any more (a closed pipe).
    virtual bool readerGone() const { return false; }
};

// A file descriptor, written to the last byte; interrupted writes are carried on.
class FdSinkC final : public ByteSinkC {
public:
    explicit FdSinkC(int fd) : fd_(fd) {}
    bool write(std::string_view bytes) override;
    std::string failure() const override { return failure_; }
    bool readerGone() const override { return readerGone_; }

private:
    int fd_;
    std::string failure_;
    bool readerGone_ = false;
};

// The boxes of a run without a window: each list's own box is not shown (the list is written
// instead), and every other box (a refused seed, a fatal report) is written, its text only, to
// the standard error stream, as `shown` gives it: the engine's 8-bit text may hold a seed's
// one-byte characters, which the terminal reads otherwise.
class ListsOnlyBoxC final : public MsgBoxC {
public:
    using ShownTextF = std::string (*)(const char* text);
    explicit ListsOnlyBoxC(ShownTextF shown) : shown_(shown) {}
    int32_t show(void* owner, const char* text, const char* caption, uint32_t style) override;

private:
    ShownTextF shown_;
};

// The exit statuses of a run of lists without a window.
inline constexpr int kListsDone = 0;
inline constexpr int kListsUnwritten = 1;  // the output could not be written
inline constexpr int kListsRefused = 2;    // the seed was refused
inline constexpr int kListsInterrupted = 130;
// The reader of the output has gone (head has its lines): nothing is told, and the program ends
// as the shell's tools do, by SIGPIPE, which is this status in the shell.
inline constexpr int kListsReaderGone = 141;

// Makes `count` lists from the engine's seed text as that many presses of Generate would and
// writes each in `format` as soon as it is made. Stops after the list in hand when
// `interrupted` is set, closing the output so it stays valid; writes nothing when the seed is
// refused. `progress` hears of each list written. A write failure is told on `complaint` in one
// line, unless the output's reader has gone.
int runLists(RandomizeC& engine, ErrHC& err, int32_t count, ListFormatE format, ByteSinkC& out,
             const std::atomic<bool>& interrupted, const std::function<void(int32_t)>& progress,
             const std::function<void(const std::string&)>& complaint);

}  // namespace lottavo
