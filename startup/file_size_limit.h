// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KQ_STARTUP_FILE_SIZE_LIMIT_H
#define KQ_STARTUP_FILE_SIZE_LIMIT_H

namespace kq {

// A write past the file-size limit (ulimit -f, RLIMIT_FSIZE) then fails with EFBIG, which the
// program's own error paths report as they report a full disk, and the program goes on; left
// to its default, SIGXFSZ would end the program in the middle of the write, with no word said
// and a half-written temporary file left behind. Called first thing in main, before any file is
// written and before any thread is started.
void FailWritesPastFileSizeLimit();

}  // namespace kq

#endif
