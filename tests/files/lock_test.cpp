// The locks that keep one game per data folder: the lock file, and the folder
// itself for when no lock file can be used. Each is taken once and never
// waited for; a lock file of another user's, or a link another user put in its
// place, is neither used nor changed (made as root with chown).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "files/gate.h"
#include "tests/support/deadline.h"

namespace tandora::files {
namespace {

namespace fs = std::filesystem;

using tandora::testing::Deadline;

constexpr uid_t kOtherUser = 65534;  // nobody

class Scratch {
public:
    Scratch() {
        std::string name = (fs::temp_directory_path() / "tandora-lock-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        root_ = name;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }

private:
    fs::path root_;
};

std::string Contents(const std::string& path) {
    std::ostringstream out;
    out << std::ifstream(path).rdbuf();
    return out.str();
}

TEST(Locks, EachIsHeldByOneTakerAtATimeAndFreeOnceLetGo) {
    const Deadline deadline(20);
    const Scratch scratch;
    for (const auto& [kind, take] :
         {std::pair<const char*, std::function<GatedLock()>>{"file", [&] { return TakeGatedLock(scratch.Path("game.lock")); }},
          {"folder", [&] { return TakeFolderLock(scratch.Path("")); }}}) {
        SCOPED_TRACE(kind);
        auto first = std::make_unique<GatedLock>(take());
        ASSERT_TRUE(first->Held()) << first->Error();
        const GatedLock second = take();
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(second.Error(), "");
        first.reset();
        EXPECT_TRUE(take().Held());
    }
}

// Whatever stands in the lock file's place, the folder itself can still be
// locked, so two games never share the folder.
TEST(Locks, TheFolderIsLockedWhereNoLockFileCanBe) {
    const Deadline deadline(20);
    const Scratch scratch;
    for (const auto& [name, make, said] : {
             std::tuple<const char*, std::function<void(const std::string&)>, const char*>{
                 "folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder"},
             {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "it is a FIFO"},
         }) {
        SCOPED_TRACE(name);
        const std::string folder = scratch.Path(name);
        fs::create_directory(folder);
        const std::string lockFile = folder + "/game.lock";
        make(lockFile);
        const GatedLock file = TakeGatedLock(lockFile);
        EXPECT_FALSE(file.Held());
        EXPECT_FALSE(file.HeldElsewhere());
        EXPECT_NE(file.Error().find(said), std::string::npos) << file.Error();

        const GatedLock first = TakeFolderLock(folder);
        ASSERT_TRUE(first.Held()) << first.Error();
        EXPECT_TRUE(TakeFolderLock(folder).HeldElsewhere());
        // The same folder by another name is the same lock.
        EXPECT_TRUE(TakeFolderLock(folder + "/./").HeldElsewhere());
    }
    const GatedLock missing = TakeFolderLock(scratch.Path("missing"));
    EXPECT_FALSE(missing.Held() || missing.HeldElsewhere());
    EXPECT_NE(missing.Error().find("cannot be locked"), std::string::npos) << missing.Error();
}

TEST(Locks, ALockFileOfAnotherUserIsNeitherUsedNorChanged) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's file takes root";
    const Deadline deadline(20);
    const Scratch scratch;
    // Their file as the lock, and a link of theirs to a file of this user's.
    const std::string theirs = scratch.Path("theirs.lock");
    std::ofstream(theirs) << "theirs";
    ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
    const std::string mine = scratch.Path("mine.lock");
    std::ofstream(mine) << "mine";
    const std::string link = scratch.Path("their-link.lock");
    ASSERT_EQ(::symlink(mine.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    const std::string dangling = scratch.Path("their-dangling.lock");
    ASSERT_EQ(::symlink(scratch.Path("made-through-their-link").c_str(), dangling.c_str()), 0);
    ASSERT_EQ(::lchown(dangling.c_str(), kOtherUser, kOtherUser), 0);

    for (const std::string& path : {theirs, link, dangling}) {
        SCOPED_TRACE(path);
        const GatedLock lock = TakeGatedLock(path);
        EXPECT_FALSE(lock.Held());
        EXPECT_FALSE(lock.HeldElsewhere());
        EXPECT_NE(lock.Error().find("belongs to another user"), std::string::npos) << lock.Error();
    }
    EXPECT_EQ(Contents(theirs), "theirs");
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_FALSE(fs::exists(scratch.Path("made-through-their-link"))) << "nothing made through their link";
    // A lock file of this user's is still taken through a link of this user's.
    const std::string ownLink = scratch.Path("own-link.lock");
    ASSERT_EQ(::symlink(mine.c_str(), ownLink.c_str()), 0);
    EXPECT_TRUE(TakeGatedLock(ownLink).Held());
    EXPECT_EQ(Contents(mine), "mine");
}

}  // namespace
}  // namespace tandora::files
