// A folder the game keeps its socket in: only a real folder of this user's
// that no one else may write in (or enter) is taken, and what is found in its
// place is left exactly as it was. Another user's things are made as root with
// chown, so those cases need root (as the CI runs).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/own_folder.h"

namespace tandora::files {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;  // nobody

class Scratch {
public:
    Scratch() {
        std::string name = (fs::temp_directory_path() / "tandora-own-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        root_ = name;
        // Shared and sticky, as a temporary folder is.
        ::chmod(root_.c_str(), 01777);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string Folder(const std::string& name, mode_t mode) const {
        const std::string path = (root_ / name).string();
        ::mkdir(path.c_str(), 0700);
        ::chmod(path.c_str(), mode);
        return path;
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }

private:
    fs::path root_;
};

struct Entry {
    uid_t owner;
    mode_t mode;
    bool operator==(const Entry&) const = default;
};

Entry Look(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {uid_t(-1), 0};
    return {st.st_uid, st.st_mode};
}

struct FolderCase {
    const char* name;
    mode_t mode;
    bool othersMayLookFine;  // taken with OtherUsers::MayLook
    bool shutFine;           // taken with OtherUsers::Shut
    const char* said;        // part of the first refusal
};

TEST(OwnFolder, OnlyAFolderOfThisUsersClosedToOthersIsTaken) {
    const Scratch scratch;
    const FolderCase cases[] = {
        {"private", 0700, true, true, ""},
        {"others-look", 0755, true, false, "may enter it (mode 0755)"},
        {"group-writes", 0775, false, false, "may write in it (mode 0775)"},
        {"sticky-shared", 01777, false, false, "may write in it (mode 1777)"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.Folder(c.name, c.mode);
        const std::string mayLook = OwnFolderError(path, OtherUsers::MayLook);
        const std::string shut = OwnFolderError(path, OtherUsers::Shut);
        EXPECT_EQ(mayLook.empty(), c.othersMayLookFine) << mayLook;
        EXPECT_EQ(shut.empty(), c.shutFine) << shut;
        // The strictest refusal it earns: to be looked at, else to be entered.
        const std::string& refusal = c.othersMayLookFine ? shut : mayLook;
        if (!c.shutFine) {
            EXPECT_NE(refusal.find(path + ": other users " + std::string(c.said)), std::string::npos) << refusal;
        }
    }

    const std::string target = scratch.Folder("target", 0700);
    ::symlink(target.c_str(), scratch.Path("link").c_str());
    std::ofstream(scratch.Path("file")) << "x";
    for (const auto& [name, said] : {std::pair{"link", "is a link"}, {"file", "is not a folder"},
                                     {"missing", "does not exist"}}) {
        SCOPED_TRACE(name);
        const std::string error = OwnFolderError(scratch.Path(name), OtherUsers::MayLook);
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
}

TEST(OwnFolder, AFolderOfAnotherUserIsRefusedAndLeftAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's folder takes root";
    const Scratch scratch;
    for (mode_t mode : {0700, 0755, 01777}) {
        SCOPED_TRACE(mode);
        const std::string path = scratch.Folder("theirs-" + std::to_string(mode), mode);
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
        std::ofstream(path + "/their-file") << "theirs";
        const Entry before = Look(path);
        for (const std::string& error :
             {OwnFolderError(path, OtherUsers::MayLook), OwnFolderError(path, OtherUsers::Shut), MakePrivateFolder(path)})
            EXPECT_EQ(error, path + ": belongs to another user");
        EXPECT_EQ(Look(path), before);
        EXPECT_TRUE(fs::exists(path + "/their-file"));
    }
}

TEST(OwnFolder, APrivateFolderIsMadeWhereNothingIsAndOnlyThere) {
    const Scratch scratch;
    const std::string path = scratch.Path("made");
    EXPECT_EQ(MakePrivateFolder(path), "");
    EXPECT_EQ(Look(path).mode & 07777, 0700u);
    EXPECT_EQ(Look(path).owner, ::geteuid());
    // Made before, by this user: taken again as it is.
    EXPECT_EQ(MakePrivateFolder(path), "");

    // A link in its place, even to a private folder of this user's, is not followed.
    const std::string target = scratch.Folder("target", 0700);
    ::symlink(target.c_str(), scratch.Path("link").c_str());
    EXPECT_NE(MakePrivateFolder(scratch.Path("link")).find("is a link"), std::string::npos);
    // Opened up by someone since: refused rather than closed again.
    const std::string opened = scratch.Folder("opened", 0777);
    EXPECT_NE(MakePrivateFolder(opened).find("other users may enter it"), std::string::npos);
    EXPECT_EQ(Look(opened).mode & 07777, 0777u);
}

}  // namespace
}  // namespace tandora::files
