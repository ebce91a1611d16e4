// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace quorvel {
namespace {

// Years of daily runs take a few hundred kilobytes; anything far beyond is no record.
constexpr std::size_t kMostBytes = 16 << 20;

struct PagesRead {
    bool whole = false;  // the file ended within the pages
    int error = 0;       // why the read failed, 0 when it did not
    FileBytes bytes;
};

// Reads a file of `expected` bytes into pages made for it all at once, with one byte to spare
// that tells a file grown meanwhile, which is then not whole. A file cut short is read as far
// as it now goes.
PagesRead ReadIntoMadePages(int fd, std::size_t expected) {
    const std::size_t size = expected + 1;
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) return {};
    char* const at = static_cast<char*>(memory);
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, at + used, size - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::munmap(memory, size);
            return {false, error, {}};
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    FileBytes bytes(memory, size, used);
    if (used == size) return {};
    return {true, 0, std::move(bytes)};
}

// Linux follows no more links than this in one path either.
constexpr int kMostLinks = 40;

FileProblem Failure(const std::filesystem::path& path, int error) {
    return {path.string(), std::strerror(error)};
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// False with errno set when not every byte could be written; a write that takes nothing is
// taken as a full disk.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only lasting once the folder holding the new name is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// A new file beside `file` named "<file>.new-XXXXXX", made with `mode` less the umask, its
// descriptor in `fd`; empty with errno set when none could be made.
std::string NewFileBeside(const std::filesystem::path& file, mode_t mode, int& fd) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = file.string() + ".new-";
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return name;
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}

}  // namespace

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

FileBytes::FileBytes(const void* mapped, std::size_t size, std::size_t used)
    : mapped_(mapped), size_(size), used_(used) {}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      used_(std::exchange(other.used_, 0)),
      read_(std::move(other.read_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        FileBytes gone(std::move(*this));
        mapped_ = std::exchange(other.mapped_, nullptr);
        size_ = std::exchange(other.size_, 0);
        used_ = std::exchange(other.used_, 0);
        read_ = std::move(other.read_);
    }
    return *this;
}

FileBytes::~FileBytes() {
    if (mapped_) ::munmap(const_cast<void*>(mapped_), size_);
}

WholeFile ReadWholeFile(const std::filesystem::path& file) {
    WholeFile whole;
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno == ENOENT) return whole;
        return {WholeFile::State::Unreadable, {}, Failure(file, errno)};
    }
    struct stat status {};
    const bool regular = ::fstat(in.fd, &status) == 0 && S_ISREG(status.st_mode);
    const std::size_t expected = regular ? static_cast<std::size_t>(status.st_size) : 0;
    if (expected > 0 && expected <= kMostBytes) {
        PagesRead pages = ReadIntoMadePages(in.fd, expected);
        if (pages.error != 0) return {WholeFile::State::Unreadable, {}, Failure(file, pages.error)};
        if (pages.whole) {
            whole.bytes = std::move(pages.bytes);
            whole.state = WholeFile::State::Read;
            return whole;
        }
        // It grew meanwhile, or no pages could be made: read from the start as any file is.
        if (::lseek(in.fd, 0, SEEK_SET) != 0) {
            return {WholeFile::State::Unreadable, {}, Failure(file, errno)};
        }
    }
    // Read in one go where the size is known; the loop still takes a file that grows meanwhile.
    std::string bytes;
    std::size_t size = 0;
    bytes.resize(std::min(expected, kMostBytes + 1) + 1);
    for (;;) {
        if (size == bytes.size()) bytes.resize(size * 2);
        const ssize_t got = ::read(in.fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {WholeFile::State::Unreadable, {}, Failure(file, errno)};
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
        if (size > kMostBytes) {
            return {WholeFile::State::Unreadable, {}, {file.string(), "too large for a record"}};
        }
    }
    bytes.resize(size);
    whole.bytes = FileBytes(std::move(bytes));
    whole.state = WholeFile::State::Read;
    return whole;
}

LinkEnd FollowLinks(const std::filesystem::path& name) {
    std::filesystem::path at = name;
    for (int links = 0;; ++links) {
        struct stat status {};
        // A name that is not there (yet) ends the chain; so does one that cannot be looked at,
        // which reading it then reports.
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {at, {}};
        if (links == kMostLinks) return {name, Failure(name, ELOOP)};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), target, sizeof target);
        if (length < 0 || length == sizeof target) {
            return {name, Failure(at, length < 0 ? errno : ENAMETOOLONG)};
        }
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
        at = next.is_absolute() ? next : FolderOf(at) / next;
    }
}

FileProblem ReplaceWholeFile(const std::filesystem::path& file,
                             std::initializer_list<std::string_view> pieces) {
    // The file's mode is given to the new one before any byte is in it; a first file gets what
    // any new file gets here.
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    int fd = -1;
    const std::string temporary = NewFileBeside(file, replacing ? 0600 : 0666, fd);
    if (temporary.empty()) return Failure(FolderOf(file), errno);
    const Descriptor out{fd};
    if (replacing) ::fchmod(out.fd, old.st_mode & 07777);  // a file system without modes keeps its

    bool written = true;
    for (std::string_view piece : pieces) written = written && WriteAll(out.fd, piece);
    if (!written || ::fsync(out.fd) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(file, error);
    }
    SyncFolder(FolderOf(file));
    return {};
}

FileProblem RenameWithoutReplacing(const std::filesystem::path& from,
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
