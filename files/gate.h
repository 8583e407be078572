#pragma once
// The gate every file the game reads goes through. After links are followed,
// only a regular file of at most a given size gets past it; anything else
// (a FIFO, a device, a folder, a socket, a loop of links, a name the system
// refuses, a file too large) is turned away with a message that names the
// path and says what it is. Nothing here waits on a writer or reads without
// a bound.
#include <cstdint>
#include <string>

namespace tandora::files {

// A regular file opened for reading through the gate, or the reason it was
// refused. Owns the descriptor and closes it unless it is released.
class GatedFile {
public:
    GatedFile() = default;
    GatedFile(const GatedFile&) = delete;
    GatedFile& operator=(const GatedFile&) = delete;
    GatedFile(GatedFile&& other) noexcept;
    GatedFile& operator=(GatedFile&& other) noexcept;
    ~GatedFile();

    bool Ok() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // The size the system reported when the file was opened. Some files
    // (those under /proc, for one) report 0 and still hold bytes.
    std::uint64_t Size() const { return size_; }
    // "<path>: <what is wrong>" when refused; empty when open.
    const std::string& Error() const { return error_; }
    // Hands the descriptor over; the caller closes it from now on.
    int Release();

private:
    friend GatedFile OpenGated(const std::string& path, std::uint64_t maxBytes);
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string error_;
};

// Opens `path` for reading if it is a regular file of at most `maxBytes`
// bytes, without blocking (a FIFO is never opened for a writer to come).
GatedFile OpenGated(const std::string& path, std::uint64_t maxBytes);

struct GatedRead {
    std::string bytes;
    std::string error;  // "<path>: <what is wrong>"; empty when `bytes` is the whole file
};

// The whole of `path` when it passes the gate. A file that grows past
// `maxBytes` while it is read, or that reports a smaller size than it holds,
// is refused as too large once `maxBytes` + 1 bytes have been read.
GatedRead ReadGated(const std::string& path, std::uint64_t maxBytes);

// The rest of an open descriptor, at most `maxBytes` bytes; `path` names it
// in the message.
GatedRead ReadBounded(int fd, const std::string& path, std::uint64_t maxBytes);

}  // namespace tandora::files
