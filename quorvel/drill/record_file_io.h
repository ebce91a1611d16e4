// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// The file operations a record needs, each reporting its failure as the path it concerns and
// the system's reason.

struct FileProblem {
    std::string path;
    std::string reason;  // empty when nothing failed

    bool Failed() const { return !reason.empty(); }
    // "path: reason", or the reason alone when no path is known.
    std::string Line() const { return path.empty() ? reason : path + ": " + reason; }
};

// The bytes of a file held in memory: read into pages mapped for them, or into a string.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string read) : read_(std::move(read)) {}
    // Takes over `mapped`, `size` bytes long, of which the first `used` hold the file.
    FileBytes(const void* mapped, std::size_t size, std::size_t used);
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    std::string_view View() const {
        return mapped_ ? std::string_view(static_cast<const char*>(mapped_), used_) : read_;
    }

private:
    const void* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
    std::string read_;
};

struct WholeFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    FileBytes bytes;      // all of them, only when Read
    FileProblem problem;  // why, when Unreadable
};

// Everything in `file`, or why not; a read that fails part way returns nothing of it. A regular
// file is read into memory whose pages are all made at once: read into fresh memory page by
// page, a long record costs a page fault every four kilobytes, more than all the rest of its
// reading. It is read rather than mapped, so a record that another program cuts short meanwhile
// is read as it then stands instead of ending this one with SIGBUS.
WholeFile ReadWholeFile(const std::filesystem::path& file);

// The file a name stands for: the name itself, or where its chain of symbolic links ends, which
// need not exist yet. A chain too long or looping is a problem (ELOOP).
struct LinkEnd {
    std::filesystem::path file;
    FileProblem problem;
};
LinkEnd FollowLinks(const std::filesystem::path& name);

// Puts the joined `pieces` in place of `file` at once: written to a new file in the same folder,
// synced and renamed over it. The new file keeps the permission bits of the one it replaces, or
// follows the umask when there was none. On failure the old file is untouched and the new one
// removed. `file` itself is replaced: pass where its links end.
FileProblem ReplaceWholeFile(const std::filesystem::path& file,
                             std::initializer_list<std::string_view> pieces);

// Renames `from` to `to` unless `to` exists. `taken` tells that it did.
FileProblem RenameWithoutReplacing(const std::filesystem::path& from,
                                   const std::filesystem::path& to, bool& taken);

// The folder `file` is in, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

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
