#include "files/gate.h"

#include <fcntl.h>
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

}  // namespace tandora::files
