#pragma once
// The gate every file the game reads or writes goes through. After links are
// followed, only a regular file of at most a given size gets past it; anything
// else (a FIFO, a device, a folder, a socket, a loop of links, a name the
// system refuses, a file too large) is turned away with a message that names
// the path and says what it is. Nothing here waits on a writer or reads
// without a bound, and nothing but a regular file is ever written.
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

// A message of the gate without the path it begins with, for a line that
// names the file anyway.
std::string WhatIsWrong(const std::string& error, const std::string& path);

// Writes `bytes` as the whole of `path`: into a new file beside the one the
// links of `path` lead to, synced, then renamed over it, so that the file is
// the old bytes or the new ones, never a part, and a link stays a link (a
// dotfile manager's links are written through). A target that exists and is
// not a regular file (a FIFO, a device, a socket, a folder) is refused and
// left as it is, as are more than `maxBytes` bytes. Empty when written,
// otherwise "<path>: <what is wrong>".
std::string WriteGated(const std::string& path, const std::string& bytes, std::uint64_t maxBytes);

// Where the links of `path` lead: the path itself when it is no link, else the
// name the last link names (which need not exist). Empty, with `error` set,
// for a loop of links or a name the system refuses.
std::string FollowLinks(const std::string& path, std::string* error = nullptr);

// An exclusive hold on a regular lock file, or on a folder, for as long as the
// object lives (the system drops it when the process ends, however it ends).
// Taking it never waits: it is taken, held by another process, or refused.
class GatedLock {
public:
    GatedLock() = default;
    GatedLock(const GatedLock&) = delete;
    GatedLock& operator=(const GatedLock&) = delete;
    GatedLock(GatedLock&& other) noexcept;
    GatedLock& operator=(GatedLock&& other) noexcept;
    ~GatedLock();

    bool Held() const { return fd_ >= 0; }
    // Another open of the file holds it (another process, as a rule).
    bool HeldElsewhere() const { return heldElsewhere_; }
    // "<path>: <what is wrong>" when neither held here nor elsewhere.
    const std::string& Error() const { return error_; }

private:
    friend GatedLock TakeGatedLock(const std::string& path);
    friend GatedLock TakeFolderLock(const std::string& folder);
    // Tries once to hold the open `fd` (closed unless it is held).
    void Hold(int fd, const std::string& path);
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string error_;
};

// Creates the lock file at `path` if need be (a regular file, through links)
// and tries once to hold it. A lock file, or a link to one, that belongs to
// another user is refused: what another user made is not followed.
GatedLock TakeGatedLock(const std::string& path);

// Tries once to hold the folder itself, which works where no lock file can be
// made or used (a folder or a FIFO in its place).
GatedLock TakeFolderLock(const std::string& folder);

}  // namespace tandora::files
