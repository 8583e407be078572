#include "files/gate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tandora::files {
namespace {

std::string Bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string Refusal(const std::string& path, const std::string& what) { return path + ": " + what; }

// What the system's refusal means for the player, in the loader's words.
std::string ErrnoWhat(const std::string& path, int error) {
    switch (error) {
        case ENOENT: {
            struct stat link {};
            if (path.size() < PATH_MAX && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
                return "not found (it is a link to a file that does not exist)";
            return "not found";
        }
        case ENOTDIR: return "not found (a part of the path is not a folder)";
        case ELOOP: return "cannot be read (its links form a loop)";
        case EACCES:
        case EPERM: return "cannot be read (permission denied)";
        case ENAMETOOLONG: return "cannot be read (the name is too long)";
        case EMFILE:
        case ENFILE: return "cannot be read (too many files are open)";
        default: return "cannot be read (" + std::string(std::strerror(error)) + ")";
    }
}

// Why a file could not be written, in the player's words.
std::string WriteErrnoWhat(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "cannot be written (permission denied)";
        case EROFS: return "cannot be written (the disk is read-only)";
        case ENOSPC:
        case EDQUOT: return "cannot be written (the disk is full)";
        case ENOENT:
        case ENOTDIR: return "cannot be written (its folder does not exist)";
        case ELOOP: return "cannot be written (its links form a loop)";
        case ENAMETOOLONG: return "cannot be written (the name is too long)";
        default: return "cannot be written (" + std::string(std::strerror(error)) + ")";
    }
}

// Anything but a regular file, said as what it is.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return nullptr;
}

// Empty when `st` describes a file the gate lets through.
std::string Check(const struct stat& st, std::uint64_t maxBytes) {
    if (!S_ISREG(st.st_mode)) {
        const char* kind = KindOf(st.st_mode);
        if (!kind) return "cannot be read (it is not a regular file)";
        return "cannot be read (it is " + std::string(kind) + ", not a regular file)";
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes) return "too large (" + Bytes(size) + ", at most " + Bytes(maxBytes) + ")";
    return {};
}

// A path as the system calls take it: a folder descriptor and a name in it.
// Paths longer than one call takes are walked in pieces, so that a file deep
// in a long folder name can still be opened.
class Located {
public:
    explicit Located(const std::string& path) {
        if (path.size() < PATH_MAX) {
            name_ = path;
            return;
        }
        std::size_t at = 0;
        if (path.front() == '/') {
            folder_ = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder_ < 0) {
                error_ = errno;
                return;
            }
            at = 1;
        }
        while (path.size() - at >= PATH_MAX) {
            // The longest run of whole names that one call takes.
            const std::size_t cut = path.rfind('/', at + PATH_MAX - 2);
            if (cut == std::string::npos || cut < at) {
                error_ = ENAMETOOLONG;
                return;
            }
            const int next = ::openat(folder_, path.substr(at, cut - at + 1).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (next < 0) {
                error_ = errno;
                return;
            }
            if (folder_ >= 0) ::close(folder_);
            folder_ = next;
            at = cut + 1;
        }
        name_ = path.substr(at);
    }
    ~Located() {
        if (folder_ >= 0) ::close(folder_);
    }
    Located(const Located&) = delete;
    Located& operator=(const Located&) = delete;

    // 0, or the errno of the walk to the last piece.
    int Error() const { return error_; }
    int Folder() const { return folder_; }
    const char* Name() const { return name_.c_str(); }

private:
    int folder_ = AT_FDCWD;
    int error_ = 0;
    std::string name_;
};

// The folder part of a path, with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Empty when nothing is at `path` or a regular file is; otherwise why it is
// not to be written or opened.
std::string NotAFile(const std::string& path, const char* verb) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return std::string(verb) + " (it became a link while it was being written)";
    const char* kind = KindOf(st.st_mode);
    return std::string(verb) + " (it is " + (kind ? kind : "something") + ", not a regular file)";
}

void SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    // The rename lasts only once the folder has reached the disk; the bytes
    // are written either way, so a folder that cannot be synced is no fault.
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

GatedFile::GatedFile(GatedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), error_(std::move(other.error_)) {}

GatedFile& GatedFile::operator=(GatedFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        error_ = std::move(other.error_);
    }
    return *this;
}

GatedFile::~GatedFile() {
    if (fd_ >= 0) ::close(fd_);
}

int GatedFile::Release() { return std::exchange(fd_, -1); }

GatedFile OpenGated(const std::string& path, std::uint64_t maxBytes) {
    GatedFile file;
    const Located where(path);
    if (where.Error()) {
        file.error_ = Refusal(path, ErrnoWhat(path, where.Error()));
        return file;
    }
    // Looked at before opening, so that no device is ever opened (opening
    // some has effects of its own); looked at again on the descriptor, so
    // that a file swapped in between is caught too.
    struct stat st {};
    if (::fstatat(where.Folder(), where.Name(), &st, 0) != 0) {
        file.error_ = Refusal(path, ErrnoWhat(path, errno));
        return file;
    }
    if (std::string what = Check(st, maxBytes); !what.empty()) {
        file.error_ = Refusal(path, what);
        return file;
    }
    // O_NONBLOCK: a FIFO put in place after the look opens at once instead
    // of waiting for a writer; for a regular file it changes nothing.
    const int fd = ::openat(where.Folder(), where.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.error_ = Refusal(path, ErrnoWhat(path, errno));
        return file;
    }
    if (::fstat(fd, &st) != 0) {
        file.error_ = Refusal(path, ErrnoWhat(path, errno));
        ::close(fd);
        return file;
    }
    if (std::string what = Check(st, maxBytes); !what.empty()) {
        file.error_ = Refusal(path, what);
        ::close(fd);
        return file;
    }
    file.fd_ = fd;
    file.size_ = static_cast<std::uint64_t>(st.st_size);
    return file;
}

GatedRead ReadBounded(int fd, const std::string& path, std::uint64_t maxBytes) {
    GatedRead result;
    // One byte past the bound tells a file that is too large from one that
    // fills it exactly.
    const std::uint64_t limit =
        maxBytes < std::numeric_limits<std::uint64_t>::max() ? maxBytes + 1 : maxBytes;
    struct stat st {};
    std::uint64_t expected = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        const auto size = static_cast<std::uint64_t>(st.st_size);
        const auto pos = at > 0 ? static_cast<std::uint64_t>(at) : 0;
        expected = size > pos ? size - pos : 0;
    }
    std::uint64_t room = std::min<std::uint64_t>(expected + 1, limit);
    std::string& bytes = result.bytes;
    std::uint64_t filled = 0;
    try {
        bytes.resize(room);
        while (filled < limit) {
            if (filled == room) {
                room = std::min<std::uint64_t>(std::max<std::uint64_t>(room * 2, 4096), limit);
                bytes.resize(room);
            }
            const ssize_t n = ::read(fd, bytes.data() + filled, room - filled);
            if (n < 0) {
                if (errno == EINTR) continue;
                result.error = Refusal(path, ErrnoWhat(path, errno));
                result.bytes.clear();
                return result;
            }
            if (n == 0) break;
            filled += static_cast<std::uint64_t>(n);
        }
    } catch (const std::exception&) {  // bad_alloc, or length_error past what a string can hold
        result.bytes = std::string();
        result.error = Refusal(path, "not enough memory to read it (" + Bytes(room) + ")");
        return result;
    }
    if (filled > maxBytes) {
        result.bytes = std::string();
        result.error = Refusal(path, "too large (more than " + Bytes(maxBytes) + ")");
        return result;
    }
    bytes.resize(filled);
    return result;
}

GatedRead ReadGated(const std::string& path, std::uint64_t maxBytes) {
    const GatedFile file = OpenGated(path, maxBytes);
    if (!file.Ok()) return {{}, file.Error()};
    return ReadBounded(file.Fd(), path, maxBytes);
}

std::string WhatIsWrong(const std::string& error, const std::string& path) {
    return error.rfind(path + ": ", 0) == 0 ? error.substr(path.size() + 2) : error;
}

std::string FollowLinks(const std::string& path, std::string* error) {
    // The system's own limit on links followed in one name.
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || n == ssize_t(target.size())) {
            if (error) *error = "cannot be followed (" + std::string(std::strerror(n < 0 ? errno : ENAMETOOLONG)) + ")";
            return {};
        }
        target.resize(std::size_t(n));
        at = target.front() == '/' ? target : FolderOf(at) + target;
    }
    if (error) *error = "cannot be followed (its links form a loop)";
    return {};
}

std::string WriteGated(const std::string& path, const std::string& bytes, std::uint64_t maxBytes) {
    if (bytes.size() > maxBytes)
        return Refusal(path, "not written (" + Bytes(bytes.size()) + ", at most " + Bytes(maxBytes) + ")");
    std::string error;
    const std::string target = FollowLinks(path, &error);
    if (target.empty()) return Refusal(path, error);
    if (std::string what = NotAFile(target, "cannot be written"); !what.empty()) return Refusal(path, what);
    struct stat old {};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;

    // A fresh name beside the target: never an existing file, never a link.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = target + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) return Refusal(path, WriteErrnoWhat(errno));
    }
    const auto fail = [&](const std::string& what) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Refusal(path, what);
    };
    // The file keeps the permissions it had.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return fail(WriteErrnoWhat(errno));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(WriteErrnoWhat(n < 0 ? errno : ENOSPC));
        done += std::size_t(n);
    }
    // The bytes reach the disk before the name points at them.
    if (::fsync(fd) != 0) return fail(WriteErrnoWhat(errno));
    if (::close(fd) != 0) {
        fd = -1;
        ::unlink(temporary.c_str());
        return Refusal(path, WriteErrnoWhat(errno));
    }
    // Looked at again just before the rename: what was put in the target's
    // place meanwhile is left as it is.
    if (std::string what = NotAFile(target, "cannot be written"); !what.empty()) {
        ::unlink(temporary.c_str());
        return Refusal(path, what);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        return Refusal(path, WriteErrnoWhat(why));
    }
    SyncFolder(FolderOf(target));
    return {};
}

GatedLock::GatedLock(GatedLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), heldElsewhere_(other.heldElsewhere_), error_(std::move(other.error_)) {}

GatedLock& GatedLock::operator=(GatedLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        heldElsewhere_ = other.heldElsewhere_;
        error_ = std::move(other.error_);
    }
    return *this;
}

GatedLock::~GatedLock() {
    if (fd_ >= 0) ::close(fd_);
}

GatedLock TakeGatedLock(const std::string& path) {
    GatedLock lock;
    std::string error;
    const std::string target = FollowLinks(path, &error);
    if (target.empty()) {
        lock.error_ = Refusal(path, error);
        return lock;
    }
    // No device is ever opened, and a FIFO would not wait here anyway.
    if (std::string what = NotAFile(target, "cannot be used as a lock"); !what.empty()) {
        lock.error_ = Refusal(path, what);
        return lock;
    }
    // A link another user put in the lock's place is not followed.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid != ::geteuid()) {
        lock.error_ = Refusal(path, "cannot be used as a lock (it is a link that belongs to another user)");
        return lock;
    }
    const int fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        lock.error_ = Refusal(path, fd < 0 ? WriteErrnoWhat(errno) : "cannot be used as a lock (not a regular file)");
        if (fd >= 0) ::close(fd);
        return lock;
    }
    if (st.st_uid != ::geteuid()) {
        lock.error_ = Refusal(path, "cannot be used as a lock (it belongs to another user)");
        ::close(fd);
        return lock;
    }
    lock.Hold(fd, path);
    return lock;
}

GatedLock TakeFolderLock(const std::string& folder) {
    GatedLock lock;
    const Located where(folder);
    // Read-only is enough for flock, and is all a folder can be opened as.
    const int fd = where.Error() ? -1
                                 : ::openat(where.Folder(), where.Name(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        lock.error_ = Refusal(folder, "cannot be locked (" + std::string(std::strerror(where.Error() ? where.Error() : errno)) + ")");
        return lock;
    }
    lock.Hold(fd, folder);
    return lock;
}

void GatedLock::Hold(int fd, const std::string& path) {
    // flock, not a lock file's contents: the hold ends with the process, so
    // a game that was killed never leaves a stale lock behind.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        heldElsewhere_ = errno == EWOULDBLOCK;
        if (!heldElsewhere_) error_ = Refusal(path, "cannot be locked (" + std::string(std::strerror(errno)) + ")");
        ::close(fd);
        return;
    }
    fd_ = fd;
}

}  // namespace tandora::files
