// The file gate against every kind of hostile file: each is refused with a
// message naming the path and saying what it is, or read whole when it is a
// regular file within the bound. A call that blocks ends the program through
// an alarm rather than hanging the suite.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "files/gate.h"
#include "tests/support/deadline.h"
#include "tests/support/in_child.h"

namespace tandora::files {
namespace {

namespace fs = std::filesystem;

using tandora::testing::Deadline;
using tandora::testing::InChild;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder full of hostile entries, searchable by an unprivileged user so
// that permission cases can be tried as one.
class Scratch {
public:
    Scratch() {
        std::string name = (fs::temp_directory_path() / "tandora-gate-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        root_ = name;
        fs::permissions(root_, fs::perms(0755));

        WriteFile(root_ / "good.bin", "BM good bytes");
        WriteFile(root_ / "exact.bin", std::string(16, 'x'));
        WriteFile(root_ / "over.bin", std::string(17, 'x'));
        WriteFile(root_ / "empty.bin", "");
        fs::create_symlink(root_ / "good.bin", root_ / "link-to-good");
        fs::create_symlink(root_ / "nowhere", root_ / "dangling");
        if (::mkfifo((root_ / "fifo").c_str(), 0644) != 0) throw std::runtime_error("no FIFO");
        fs::create_symlink(root_ / "fifo", root_ / "link-to-fifo");
        fs::create_directory(root_ / "folder");
        fs::create_symlink(root_ / "loop-b", root_ / "loop-a");
        fs::create_symlink(root_ / "loop-a", root_ / "loop-b");
        MakeSocket(root_ / "sock");

        WriteFile(root_ / "locked.bin", "secret");
        fs::permissions(root_ / "locked.bin", fs::perms::none);
        fs::create_directory(root_ / "shut");
        WriteFile(root_ / "shut" / "inner.bin", "inside");
        fs::permissions(root_ / "shut", fs::perms::none);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::permissions(root_ / "shut", fs::perms(0755), ignored);
        fs::remove_all(root_, ignored);
    }
    const fs::path& Root() const { return root_; }

private:
    static void MakeSocket(const fs::path& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no socket");
        ::close(fd);  // the socket file stays
    }
    fs::path root_;
};

// Runs `attempt` as a user without privileges: as root (who reads anything)
// it runs in a child that has given them up, which sends its result back.
template <class Attempt>
GatedRead AsUnprivileged(Attempt attempt) {
    if (::geteuid() != 0) return attempt();
    const std::string out = InChild([&attempt] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("(could not give up privileges)");
        const GatedRead read = attempt();
        // The error, a NUL, then the bytes.
        return read.error + '\0' + read.bytes;
    });
    const auto nul = out.find('\0');
    if (nul == std::string::npos) return {{}, out};
    return {out.substr(nul + 1), out.substr(0, nul)};
}

struct Case {
    const char* name;
    std::string path;  // below the scratch folder, unless it starts with '/'
    std::uint64_t maxBytes;
    std::string refusal;  // what the message says after "<path>: "; empty when accepted
    std::string bytes;    // what an accepted read holds (its start, for `prefixOnly`)
    bool prefixOnly = false;
    bool unprivileged = false;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const std::string kLongName(300, 'n');
// A path longer than the system takes in one call, to `name` in the scratch folder.
std::string LongPath(const std::string& name) {
    std::string path;
    while (path.size() <= 4200) path += "folder/../";
    return path + name;
}

const Case kCases[] = {
    {"Good", "good.bin", 64, "", "BM good bytes"},
    {"FillsTheBound", "exact.bin", 16, "", std::string(16, 'x')},
    {"Empty", "empty.bin", 16, "", ""},
    {"LinkToGood", "link-to-good", 64, "", "BM good bytes"},
    {"OneByteOver", "over.bin", 16, "too large (17 bytes, at most 16 bytes)", ""},
    {"Missing", "missing.bin", 64, "not found", ""},
    {"DanglingLink", "dangling", 64, "not found (it is a link to a file that does not exist)", ""},
    {"Fifo", "fifo", 64, "cannot be read (it is a FIFO, not a regular file)", ""},
    {"LinkToFifo", "link-to-fifo", 64, "cannot be read (it is a FIFO, not a regular file)", ""},
    {"DevZero", "/dev/zero", 64, "cannot be read (it is a character device, not a regular file)", ""},
    {"Folder", "folder", 64, "cannot be read (it is a folder, not a regular file)", ""},
    {"Socket", "sock", 64, "cannot be read (it is a socket, not a regular file)", ""},
    {"LinkLoop", "loop-a", 64, "cannot be read (its links form a loop)", ""},
    {"NameTooLong", kLongName, 64, "cannot be read (the name is too long)", ""},
    {"PathOver4K", LongPath("good.bin"), 64, "", "BM good bytes"},
    {"PathOver4KToAFifo", LongPath("fifo"), 64, "cannot be read (it is a FIFO, not a regular file)", ""},
    {"PathOver4KToNothing", LongPath("missing.bin"), 64, "not found", ""},
    {"PathOver4KThroughAFile", LongPath("good.bin/") + LongPath("good.bin"), 64,
     "not found (a part of the path is not a folder)", ""},
    {"InsideAFile", "good.bin/inner", 64, "not found (a part of the path is not a folder)", ""},
    // Reports a size of 0 and holds more: read to its end, within the bound.
    {"ProcFile", "/proc/self/status", 1 << 20, "", "Name:", true},
    {"ProcFileOverTheBound", "/proc/self/status", 16, "too large (more than 16 bytes)", ""},
    {"Unreadable", "locked.bin", 64, "cannot be read (permission denied)", "", false, true},
    {"UnsearchableFolder", "shut/inner.bin", 64, "cannot be read (permission denied)", "", false, true},
};

class HostileFile : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { scratch_ = new Scratch; }
    static void TearDownTestSuite() { delete scratch_; }
    static std::string Full(const std::string& path) {
        return path.front() == '/' ? path : (scratch_->Root() / path).string();
    }
    static inline Scratch* scratch_ = nullptr;
};

TEST_P(HostileFile, RefusedWithATrueMessageOrReadWhole) {
    const Case& c = GetParam();
    const std::string path = Full(c.path);
    GatedRead read;
    {
        const Deadline deadline(10);
        const auto attempt = [&] { return ReadGated(path, c.maxBytes); };
        read = c.unprivileged ? AsUnprivileged(attempt) : attempt();
    }
    if (c.refusal.empty()) {
        EXPECT_EQ(read.error, "");
        if (c.prefixOnly)
            EXPECT_EQ(read.bytes.substr(0, c.bytes.size()), c.bytes);
        else
            EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_LE(read.bytes.size(), c.maxBytes);
    } else {
        EXPECT_EQ(read.error, path + ": " + c.refusal);
        EXPECT_EQ(read.bytes, "");
    }
}

TEST_P(HostileFile, OpenGivesTheSameVerdict) {
    const Case& c = GetParam();
    const std::string path = Full(c.path);
    const Deadline deadline(10);
    if (c.unprivileged) {
        const GatedRead verdict = AsUnprivileged([&] {
            const GatedFile file = OpenGated(path, c.maxBytes);
            return GatedRead{file.Ok() ? "open" : "", file.Error()};
        });
        EXPECT_EQ(verdict.bytes, "");
        EXPECT_EQ(verdict.error, path + ": " + c.refusal);
        return;
    }
    const GatedFile file = OpenGated(path, c.maxBytes);
    // A file that reports fewer bytes than it holds is only caught by reading it.
    const bool refusedWhenRead = c.refusal.rfind("too large (more than", 0) == 0;
    if (c.refusal.empty() || refusedWhenRead) {
        ASSERT_TRUE(file.Ok()) << file.Error();
        EXPECT_EQ(file.Error(), "");
        EXPECT_TRUE(::fcntl(file.Fd(), F_GETFD) & FD_CLOEXEC);
        if (!c.prefixOnly && !refusedWhenRead) {
            EXPECT_EQ(file.Size(), c.bytes.size());
        }
    } else {
        EXPECT_FALSE(file.Ok());
        EXPECT_EQ(file.Fd(), -1);
        EXPECT_EQ(file.Error(), path + ": " + c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Gate, HostileFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Streams with no end, or with no size to go by, are read only up to the bound.
TEST(BoundedRead, StopsAnEndlessStreamAtTheBound) {
    const int fd = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    GatedRead read;
    {
        const Deadline deadline(10);
        read = ReadBounded(fd, "/dev/zero", 1000);
    }
    ::close(fd);
    EXPECT_EQ(read.error, "/dev/zero: too large (more than 1000 bytes)");
    EXPECT_EQ(read.bytes, "");
}

TEST(BoundedRead, ReadsAPipeToItsEnd) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string sent(3000, 'p');  // more than one step of the growing buffer's first size
    ASSERT_EQ(::write(fds[1], sent.data(), sent.size()), ssize_t(sent.size()));
    ::close(fds[1]);
    GatedRead read;
    {
        const Deadline deadline(10);
        read = ReadBounded(fds[0], "pipe", 5000);
    }
    ::close(fds[0]);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.bytes, sent);
}

TEST(GatedFile, ReleaseHandsTheDescriptorOver) {
    const Scratch scratch;
    GatedFile file = OpenGated((scratch.Root() / "good.bin").string(), 64);
    ASSERT_TRUE(file.Ok()) << file.Error();
    const int fd = file.Release();
    EXPECT_FALSE(file.Ok());
    { GatedFile moved = std::move(file); }  // must not close what was released
    char first = 0;
    EXPECT_EQ(::read(fd, &first, 1), 1);
    EXPECT_EQ(first, 'B');
    ::close(fd);
}

}  // namespace
}  // namespace tandora::files
