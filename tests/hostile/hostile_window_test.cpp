// Hostile files in place of a picture, through the real window: each gives
// one error box that names the file and says what is really wrong, never a
// hang, and the window goes on answering events. Pictures in a folder whose
// name is not UTF-8, or whose path is longer than the system takes in one
// call, are found.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/hostile/bitmap_bytes.h"
#include "tests/hostile/scratch_exe.h"
#include "tests/support/deadline.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "tests/support/test_window.h"
#include "ui/table/sprite_loader.h"
#include "ui/table/table_view.h"

namespace tandora::testing {
namespace {

namespace fs = std::filesystem;

// Hands the window the scratch folder as its executable folder, so the pictures it reads are the
// copies a test has tampered with. The time is a constant, the same in each run.
class FolderPlatform final : public Platform {
public:
    explicit FolderPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string ExecutableFolder() const override { return folder_; }
    std::uint32_t MillisecondsSinceMidnightUtc() const override { return 4242; }

private:
    std::string folder_;
};

class QuietClick final : public Click {
public:
    void PlayClick() override {}
};

// The members' order matters: the window gets pointers to platform and click, so both are built
// before it and outlive it. The message hook keeps the Rig's address, so a Rig must stay where it
// was built.
struct Rig {
    explicit Rig(const std::string& folder)
        : platform(folder), window(MainWindow::Parts{nullptr, &platform, &click}) {
        // Messages of other kinds are dropped, so the tests count errors alone.
        window.SetMessageHook([this](MessageKind kind, const QString&, const QString& text) {
            if (kind == MessageKind::Error) errors.push_back(text);
        });
    }
    // sendEvent calls the window directly and returns when the event is handled, so tests can look
    // at errors straight afterwards without waiting.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
    }
    // A queued event reaches the window's loop and is handled.
    bool Answers() {
        // The zero timer fires only from a running event loop, which qWaitFor provides. It returns
        // as soon as the flag is set and gives false after 5000 ms.
        bool answered = false;
        QTimer::singleShot(0, &window, [&answered] { answered = true; });
        return QTest::qWaitFor([&answered] { return answered; }, 5000);
    }
    FolderPlatform platform;
    QuietClick click;
    TestWindow window;
    std::vector<QString> errors;
};

// The good copy must go first: mkfifo, create_symlink and create_directory all fail on a name that
// is taken.
void Replace(const std::string& path, const std::function<void(const std::string&)>& make) {
    fs::remove(path);
    make(path);
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a caller resizes it.
void WriteBytes(const std::string& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

struct HostileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    // Compared as a beginning only: a text that ends open, such as ": too large (", leaves the
    // rest of the message unchecked.
    const char* says;  // what the message says after the file's path
};

// Lets GoogleTest print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.name; }

const HostileCase kCases[] = {
    {"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     ": cannot be read (it is a FIFO, not a regular file)"},
    {"LinkToDevZero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     ": cannot be read (it is a character device, not a regular file)"},
    {"LinkToProcFile", [](const std::string& p) { fs::create_symlink("/proc/self/status", p); },
     ": not a Windows bitmap"},
    {"Folder", [](const std::string& p) { fs::create_directory(p); },
     ": cannot be read (it is a folder, not a regular file)"},
    {"LinkLoop", [](const std::string& p) { fs::create_symlink(p, p); }, ": cannot be read (its links form a loop)"},
    {"LargerThanAnyPicture",
     [](const std::string& p) {
         // The header stays that of a good picture, so one byte above the limit is the only thing
         // to complain of.
         WriteBytes(p, BmpBytes(20, 20));
         fs::resize_file(p, kMaxBitmapFileBytes + 1);  // sparse: no disk taken
     },
     ": too large ("},
    {"HeaderSize52", [](const std::string& p) { WriteBytes(p, WithU32(BmpBytes(20, 20), 14, 52)); },
     ": not a supported bitmap (header size 52"},
    {"HeaderSize56", [](const std::string& p) { WriteBytes(p, WithU32(BmpBytes(20, 20), 14, 56)); },
     ": not a supported bitmap (header size 56"},
    {"ThreePlanes", [](const std::string& p) { WriteBytes(p, WithU16(BmpBytes(20, 20), 26, 3)); },
     ": not a supported bitmap (3 colour planes"},
    {"Os2Width65535", [](const std::string& p) { WriteBytes(p, Os2Bmp(65535, 2)); },
     ": picture too large (65535 x 2 pixels"},
    {"PixelsPastTheEnd",
     [](const std::string& p) {
         // The field at byte 10 says where the pixels start; here it points ten bytes past the end
         // of the file.
         const QByteArray bytes = BmpBytes(20, 20);
         WriteBytes(p, WithU32(bytes, 10, quint32(bytes.size() + 10)));
     },
     ": not a valid bitmap (pixel data at byte "},
};

class HostilePicture : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePicture, OneTrueMessageAndTheWindowAnswers) {
    const HostileCase& c = GetParam();
    ScratchExe pix;
    const std::string path = pix.Pix("chip5.bmp");
    Replace(path, c.make);
    // A fatal assertion inside make leaves only that lambda. Without this check the test would go
    // on with no file in place and fail for a misleading reason.
    ASSERT_FALSE(HasFatalFailure());

    Rig rig(pix.Folder());
    {
        // The limit covers the activation alone, where a FIFO without a writer or the endless
        // /dev/zero could hold a reader for ever.
        const Deadline deadline(20);
        rig.Activate();
    }
    ASSERT_EQ(rig.errors.size(), 1u);
    const std::string text = rig.errors.front().toStdString();
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // message begins with the path and the expected words.
    EXPECT_EQ(text.rfind(path + c.says, 0), 0u) << text;
    EXPECT_FALSE(rig.window.View().SceneBuilt());
    EXPECT_TRUE(rig.Answers());
    // Counted again because the event loop has run since: a second, queued message would show up
    // here.
    EXPECT_EQ(rig.errors.size(), 1u);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Folders the system can run a program from, whose names Qt would not keep.
struct FolderCase {
    const char* name;
    std::string folder;  // below the scratch folder
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }

// Each round adds 201 bytes to the first 4, so the loop ends after 22 rounds at 4426, beyond
// Linux's 4096-byte path limit. Each single name has 200 bytes at most, within the usual limit of
// 255.
std::string DeepFolder() {
    std::string folder = "deep";
    while (folder.size() < 4300) folder += "/" + std::string(200, 'd');
    return folder;
}

// The bytes FF and FE occur nowhere in valid UTF-8. The '-' after them also ends the hex escape,
// which would swallow a following hex digit.
const FolderCase kFolders[] = {
    {"NotUtf8", "t\xff\xfe-game"},
    {"Over4KB", DeepFolder()},
};

class UnusualFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UnusualFolder, PicturesAreFound) {
    const FolderCase& c = GetParam();
    const ScratchExe pix(c.folder);
    Rig rig(pix.Folder());
    rig.Activate();
    EXPECT_TRUE(rig.errors.empty()) << (rig.errors.empty() ? "" : rig.errors.front().toStdString());
    EXPECT_TRUE(rig.window.View().SceneBuilt());
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusualFolder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnusualFolder, AMissingPictureIsNamedWithReplacementCharacters) {
    ScratchExe pix("t\xff-game");
    fs::remove(pix.Pix("chip5.bmp"));
    Rig rig(pix.Folder());
    rig.Activate();
    ASSERT_EQ(rig.errors.size(), 1u);
    const QString shown = rig.errors.front();
    // EF BF BD is U+FFFD in UTF-8: the one bad byte in the folder's name is shown as one
    // replacement character. The text is searched for anywhere, as the scratch root stands before
    // it.
    EXPECT_TRUE(shown.contains(QString::fromUtf8("t\xEF\xBF\xBD-game/pix/chip5.bmp: not found"))) << shown.toStdString();
}

}  // namespace
}  // namespace tandora::testing
