// The settings file (sound switch, window shape) against hostile files: a
// FIFO, a device, a folder, a file far too large, each in the file's place or
// behind a link, and a FIFO where a lock would go. Nothing may wait, nothing
// that is not a regular file is ever written, and a link to a regular file
// is written through. A call that blocks ends the program through an alarm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "tests/support/deadline.h"
#include "tests/support/window_rig.h"
#include "ui/widgets/problem_line.h"
#include "ui/look/settings_file.h"
#include "ui/sound/sound_switch.h"
#include "ui/widgets/speaker_button.h"
#include "tests/support/window_probe.h"

namespace tandora::testing {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

struct Node {
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    friend bool operator==(const Node&, const Node&) = default;
};

Node Look(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) return {};
    return {true, st.st_ino, st.st_mode, st.st_size};
}

bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = Native(path);
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

struct Hostile {
    const char* name;
    std::function<bool(const QString& path)> make;
    const char* saying;
};

std::ostream& operator<<(std::ostream& out, const Hostile& c) { return out << c.name; }

const Hostile kHostile[] = {
    {"Fifo", [](const QString& path) { return ::mkfifo(Native(path).constData(), 0600) == 0; }, "a FIFO"},
    // A device node of the test's own making, with the numbers of /dev/zero.
    {"Device",
     [](const QString& path) { return ::mknod(Native(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0; },
     "a character device"},
    {"Folder", [](const QString& path) { return QDir().mkdir(path); }, "a folder"},
    {"Socket", MakeSocket, "a socket"},
    {"FarTooLarge",
     [](const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(42 * 1024 * 1024);
     },
     "too large"},
};

class HostileSettings : public ::testing::TestWithParam<std::tuple<Hostile, bool>> {
protected:
    void SetUp() override {
        const auto& [hostile, behindALink] = GetParam();
        thing_ = dir_.filePath(QStringLiteral("thing"));
        path_ = behindALink ? dir_.filePath(QStringLiteral("tandora.conf")) : thing_;
        if (!hostile.make(thing_)) GTEST_SKIP() << "cannot make " << hostile.name << " here";
        if (behindALink) {
            ASSERT_TRUE(QFile::link(thing_, path_));
        }
        before_ = Look(thing_);
    }

    QTemporaryDir dir_;
    QString thing_, path_;
    Node before_;
};

TEST_P(HostileSettings, RefusedWithAMessageNeverWaitedOnAndNeverWritten) {
    const Deadline deadline(20);
    const Hostile& hostile = std::get<0>(GetParam());
    SettingsFile settings(path_);
    EXPECT_TRUE(settings.Problem().contains(QLatin1String(hostile.saying))) << settings.Problem().toStdString();
    EXPECT_TRUE(settings.Problem().contains(QLatin1String("defaults")));
    EXPECT_FALSE(settings.Value(QStringLiteral("sound/muted")));
    const QString why = settings.Write({{QStringLiteral("sound/muted"), QStringLiteral("true")}});
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Look(thing_), before_) << "left exactly as it was";
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
              path_ == thing_ ? 1 : 2)
        << "nothing written beside it";
}

TEST_P(HostileSettings, TheWindowRunsOnDefaultsSaysSoOnceAndWritesNothing) {
    const Deadline deadline(30);
    WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path_});
    rig.window.KeepShapeIn(path_);
    ASSERT_TRUE(rig.Start());
    EXPECT_FALSE(rig.window.Sounds().Muted());
    EXPECT_FALSE(rig.window.isFullScreen());
    // The sound switch, the window's size, the fullscreen key: each would write.
    testing::SpeakerOf(rig.window).click();
    rig.window.resize(900, 700);
    rig.window.ToggleFullScreen();
    QTest::qWait(700);
    rig.window.close();
    EXPECT_TRUE(rig.window.Sounds().Muted()) << "the switch still turns";
    EXPECT_EQ(rig.window.Problems().Lines().size(), 1) << rig.window.Problems().Lines().join(u'|').toStdString();
    EXPECT_TRUE(rig.messages.empty()) << "no box";
    EXPECT_EQ(Look(thing_), before_);
}

INSTANTIATE_TEST_SUITE_P(Settings, HostileSettings, ::testing::Combine(::testing::ValuesIn(kHostile), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BehindALink" : "");
                         });

TEST(Settings, AFifoWhereALockWouldGoHoldsNothingUp) {
    const Deadline deadline(20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    ASSERT_EQ(::mkfifo(Native(path + QStringLiteral(".lock")).constData(), 0600), 0);
    EXPECT_EQ(SettingsFile(path).Write({{QStringLiteral("window/size"), SettingsFile::SizeText({900, 700})}}), QString());
    EXPECT_EQ(SettingsFile(path).Size(QStringLiteral("window/size")), QSize(900, 700));
}

TEST(Settings, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
    const QString real = dir.filePath(QStringLiteral("dotfiles/tandora.conf"));
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[sound]\nmuted=false\n");
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/tandora.conf"), path));
    CountingClick silent;
    SoundSwitch sounds(silent, silent, path);
    EXPECT_EQ(sounds.SetMuted(true), QString());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(SettingsFile(real).Flag(QStringLiteral("sound/muted"), false));
    EXPECT_TRUE(SoundSwitch(silent, silent, path).Muted());
}

// The file QSettings wrote for earlier versions of the game loads as it was,
// and what is written now reads back through QSettings the same.
TEST(Settings, TheFormatQSettingsKeptLoadsAndIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("sound/muted"), true);
        old.setValue(QStringLiteral("window/size"), QSize(880, 660));
        old.setValue(QStringLiteral("window/fullScreen"), false);
        old.setValue(QStringLiteral("window/maximized"), true);
        old.setValue(QStringLiteral("other/kept"), QStringLiteral("as it was"));
    }
    SettingsFile settings(path);
    EXPECT_EQ(settings.Problem(), QString());
    EXPECT_TRUE(settings.Flag(QStringLiteral("sound/muted"), false));
    EXPECT_EQ(settings.Size(QStringLiteral("window/size")), QSize(880, 660));
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/fullScreen"), true));
    EXPECT_TRUE(settings.Flag(QStringLiteral("window/maximized"), false));

    EXPECT_EQ(settings.Write({{QStringLiteral("window/size"), SettingsFile::SizeText({1000, 700})},
                              {QStringLiteral("sound/muted"), SettingsFile::FlagText(false)},
                              {QStringLiteral("new/key"), SettingsFile::FlagText(true)}}),
              QString());
    QSettings back(path, QSettings::IniFormat);
    EXPECT_EQ(back.status(), QSettings::NoError);
    EXPECT_EQ(back.value(QStringLiteral("window/size")).toSize(), QSize(1000, 700));
    EXPECT_EQ(back.value(QStringLiteral("sound/muted")).toBool(), false);
    EXPECT_EQ(back.value(QStringLiteral("window/maximized")).toBool(), true);
    EXPECT_EQ(back.value(QStringLiteral("new/key")).toBool(), true);
    EXPECT_EQ(back.value(QStringLiteral("other/kept")).toString(), QStringLiteral("as it was"));
}

TEST(Settings, OnlyTrueAndFalseAreFlagsAndOnlyWholeSizesAreSizes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[window]\nfullScreen=maybe\nmaximized=1\nsize=@Size(12 x)\n[sound]\nmuted = true\r\n");
    }
    const SettingsFile settings(path);
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/fullScreen"), false));
    EXPECT_TRUE(settings.Flag(QStringLiteral("window/fullScreen"), true)) << "no flag: the fallback";
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/maximized"), false));
    EXPECT_FALSE(settings.Size(QStringLiteral("window/size")).isValid());
    EXPECT_TRUE(settings.Flag(QStringLiteral("sound/muted"), false));

    WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path});
    rig.window.KeepShapeIn(path);
    EXPECT_FALSE(rig.window.windowState() & Qt::WindowFullScreen) << "\"maybe\" is not fullscreen";
}

}  // namespace
}  // namespace tandora::testing
