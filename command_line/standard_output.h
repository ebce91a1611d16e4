// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How a program run from the command line ends its standard output. A reader that stops early
// (head, grep -m1, a pager quit) is normal use of a pipe: the program then ends without a word,
// by SIGPIPE as the shell's own tools do (status 141 in the shell). Every other failed write,
// the last flush and the close included, is told in one line and ends it with status 1.
namespace kq {

// The status of a run whose standard output could not be written.
inline constexpr int kUnwrittenStatus = 1;

// Writes into a pipe whose reader has gone fail with EPIPE instead of ending the program in the
// middle of them, whatever the parent left SIGPIPE to, so that what is in hand is finished first.
// Caught rather than ignored: programs started from this one get the default back.
void NoticeReaderGone();

// Whether a write failed because no one reads any more.
bool IsReaderGone(int error);

// Ends the program as a write into the closed pipe would have ended it: by SIGPIPE.
[[noreturn]] void EndAsReaderGone();

// Flushes and closes standard output once nothing more is to be written to it. Gives `status`
// when everything got out or a failure was told already; otherwise tells why in one line,
// "<command>: cannot write standard output: <why>", and gives kUnwrittenStatus. Ends by SIGPIPE
// when the reader has gone.
int CloseStandardOutput(const QString& command, int status);

}  // namespace kq
