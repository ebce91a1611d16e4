// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvel {
namespace {

// Years of daily runs take a few hundred kilobytes; anything far beyond is no record.
constexpr std::size_t kMostBytes = 16 << 20;

std::string Failure(const std::filesystem::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only lasting once the folder holding the new name is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file) {
    WholeFile whole;
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno == ENOENT) return whole;
        return {WholeFile::State::Unreadable, {}, Failure(file, errno)};
    }
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {WholeFile::State::Unreadable, {}, Failure(file, errno)};
        if (got == 0) break;
        if (whole.bytes.size() > kMostBytes) {
            return {WholeFile::State::Unreadable, {}, file.string() + ": too large for a record"};
        }
        whole.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    whole.state = WholeFile::State::Read;
    return whole;
}

std::string ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::string temporary = file.string() + ".new-XXXXXX";
    const Descriptor out{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (out.fd < 0) return Failure(FolderOf(file), errno);
    if (!WriteAll(out.fd, bytes) || ::fsync(out.fd) != 0 ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(file, error);
    }
    SyncFolder(FolderOf(file));
    return {};
}

std::string RenameWithoutReplacing(const std::filesystem::path& from,
                                   const std::filesystem::path& to, bool& taken) {
    taken = false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(FolderOf(to));
        return {};
    }
    if (errno == EEXIST) {
        taken = true;
        return Failure(to, EEXIST);
    }
    if (errno != EINVAL && errno != ENOSYS) return Failure(from, errno);
    // A file system that cannot rename without replacing: check, then rename.
    std::error_code error;
    if (std::filesystem::exists(to, error) || error) {
        taken = !error;
        return Failure(to, error ? error.value() : EEXIST);
    }
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure(from, errno);
    SyncFolder(FolderOf(to));
    return {};
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Without the lock the record is still kept; only two programs at once could lose a run.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorvel
