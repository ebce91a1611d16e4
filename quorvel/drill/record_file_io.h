// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

// The file operations a record needs, each reporting its failure as a line of text (the path
// and the system's reason), empty on success.

struct WholeFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string bytes;    // all of them, only when Read
    std::string problem;  // why, when Unreadable
};

// Everything in `file`, or why not; a read that fails part way returns nothing of it.
WholeFile ReadWholeFile(const std::filesystem::path& file);

// Puts `bytes` in place of `file` at once: written to a new file in the same folder, synced and
// renamed over it. On failure the old file is untouched and the new one removed.
std::string ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Renames `from` to `to` unless `to` exists. `taken` tells that it did.
std::string RenameWithoutReplacing(const std::filesystem::path& from,
                                   const std::filesystem::path& to, bool& taken);

// Holds the folder's lock while it lives, so two programs recording at once take turns.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace quorvel
