// The settings file (sound switch, window shape) against hostile files: a
// FIFO, a device, a folder, a file far too large, each in the file's place or
// behind a link, and a FIFO where a lock would go. Nothing may wait, nothing
// that is not a regular file is ever written, and a link to a regular file
// is written through. A call that blocks ends the program through an alarm.
// And against a player's own file: bytes that are not UTF-8, other line ends,
// comments, a file at the size bound, a read-only file and values of the
// wrong kind, each kept as it was or named to the player.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QPushButton>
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
#include "model/spin_speed.h"
#include "tests/support/window_rig.h"
#include "ui/widgets/problem_line.h"
#include "ui/look/game_settings.h"
#include "ui/look/language.h"
#include "ui/look/settings_file.h"
#include "ui/panels/table_controls.h"
#include "ui/sound/sound_switch.h"
#include "ui/widgets/speaker_button.h"
#include "tests/support/window_probe.h"

namespace tandora::testing {
namespace {

// The bytes the system calls below take for a path, in the encoding Qt uses for file names. The
// array is a temporary at each call that takes constData() from it directly, so that pointer is
// good for that one call and must not be kept.
QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// A fingerprint of what lies at a path, to compare before and after. Replacing a file by renaming
// another over it shows as a new inode, growing or cutting it as a new size, chmod as a new mode.
// Contents are not part of it, so a test that cares about them compares Bytes() too.
struct Node {
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    friend bool operator==(const Node&, const Node&) = default;
};

// lstat neither opens the thing nor follows a link, so it cannot wait on a FIFO, and a link is
// described as itself. That is why the tests hand it the thing and not the link to it. When lstat
// fails the result is a default Node, with exists false.
Node Look(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) return {};
    return {true, st.st_ino, st.st_mode, st.st_size};
}

// bind() is what puts the socket's node into the folder. The node stays after the descriptor is
// closed, so the test gets a socket file that nobody listens on.
bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, because the path is copied in without its terminator. The length check refuses
    // a name that fills sun_path completely, so at least one zero byte is left to end it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = Native(path);
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

// One kind of thing put where the settings file belongs. make returns false when the system will
// not create it, which skips the case instead of failing it; saying is the wording the problem
// text must contain.
struct Hostile {
    const char* name;
    std::function<bool(const QString& path)> make;
    const char* saying;
};

// GoogleTest prints a parameter through this operator when a case fails. It is found through the
// type's own namespace, so it has to stay beside the type.
std::ostream& operator<<(std::ostream& out, const Hostile& c) { return out << c.name; }

// Making a device node usually takes a privilege an ordinary user lacks, so the Device cases are
// skipped in a normal run. The last entry is a regular file, which leaves its size as the one
// ground for refusing it.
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
         // resize() sets the length, 44,040,192 bytes, without the test writing that much data.
         return file.open(QIODevice::WriteOnly) && file.resize(42 * 1024 * 1024);
     },
     "too large"},
};

// Runs each kind of thing twice, once directly at the settings path and once behind a symbolic
// link. thing_ is the hostile object itself, path_ is what the game is given, and before_ is how
// the thing looked before the game came near it.
class HostileSettings : public ::testing::TestWithParam<std::tuple<Hostile, bool>> {
protected:
    void SetUp() override {
        const auto& [hostile, behindALink] = GetParam();
        thing_ = dir_.filePath(QStringLiteral("thing"));
        // Without a link both names are the same path. The entry count in the first test relies on
        // this equality to tell the two layouts apart.
        path_ = behindALink ? dir_.filePath(QStringLiteral("tandora.conf")) : thing_;
        // A skip in SetUp returns at once and the test body is not run, so the bodies can count on
        // the thing being there.
        if (!hostile.make(thing_)) GTEST_SKIP() << "cannot make " << hostile.name << " here";
        if (behindALink) {
            ASSERT_TRUE(QFile::link(thing_, path_));
        }
        // Taken last, once the setup is done, so any difference found later comes from the code
        // under test.
        before_ = Look(thing_);
    }

    QTemporaryDir dir_;
    QString thing_, path_;
    Node before_;
};

// Goes through the whole life of a settings object on a bad path: the constructor has to come
// back, Problem() has to say what is there and that defaults are used, a key has to have no value,
// and Write() has to return a reason. The Deadline needs a name, since an unnamed one would end on
// its own line and guard nothing.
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
    // Hidden is needed to catch dot files left behind, and System because QDir otherwise leaves
    // FIFOs, sockets and devices out of the list. The thing alone makes one entry, the thing and
    // its link two; a stray lock or temporary file would make one more.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
              path_ == thing_ ? 1 : 2)
        << "nothing written beside it";
}

// The same things seen from the whole window. The settings are read, then three changes each give
// it cause to write, and all of these failures together may add no more than one problem line.
TEST_P(HostileSettings, TheWindowRunsOnDefaultsSaysSoOnceAndWritesNothing) {
    const Deadline deadline(30);
    WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path_});
    rig.window.KeepShapeIn(GameSettings::Read(path_));
    ASSERT_TRUE(rig.Start());
    EXPECT_FALSE(rig.window.Sounds().Muted());
    EXPECT_FALSE(rig.window.isFullScreen());
    // The sound switch, the window's size, the fullscreen key: each would write.
    testing::SpeakerOf(rig.window).click();
    rig.window.resize(900, 700);
    rig.window.ToggleFullScreen();
    // Runs the event loop for a while, so that the resize and window state events, and timers that
    // fall due in that time, are handled before the window closes.
    QTest::qWait(700);
    rig.window.close();
    EXPECT_TRUE(rig.window.Sounds().Muted()) << "the switch still turns";
    EXPECT_EQ(rig.window.Problems().Lines().size(), 1) << rig.window.Problems().Lines().join(u'|').toStdString();
    EXPECT_TRUE(rig.messages.empty()) << "no box";
    EXPECT_EQ(Look(thing_), before_);
}

// Combine pairs each of the five kinds with false and true, ten cases in all. GoogleTest wants
// names that are unique and made of letters and digits, so the link is told by a suffix: Fifo and
// FifoBehindALink.
INSTANTIATE_TEST_SUITE_P(Settings, HostileSettings, ::testing::Combine(::testing::ValuesIn(kHostile), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BehindALink" : "");
                         });

// Opening a FIFO for writing normally waits until someone reads from it, so a writer that simply
// opened the lock's path would hang here until the deadline. Reading the size back shows that the
// write really took place and was not just given up.
TEST(Settings, AFifoWhereALockWouldGoHoldsNothingUp) {
    const Deadline deadline(20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    ASSERT_EQ(::mkfifo(Native(path + QStringLiteral(".lock")).constData(), 0600), 0);
    // Write() returns the reason it failed, so an empty string means success. The other tests use
    // the same convention.
    EXPECT_EQ(SettingsFile(path).Write({{QStringLiteral("window/size"), SettingsFile::SizeText({900, 700})}}), QString());
    EXPECT_EQ(SettingsFile(path).Size(QStringLiteral("window/size")), QSize(900, 700));
}

// Writing by renaming a new file over the given path would replace the link with a regular file
// and leave the real one with its old value. Checking the link, the real file and a read through
// the link rules that out.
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
    // A relative target is resolved from the folder the link lies in, not from the working
    // directory, so this points at the real file created above.
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/tandora.conf"), path));
    CountingClick silent;
    SoundSwitch sounds(silent, silent, false, path);
    EXPECT_EQ(sounds.SetMuted(true), QString());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(SettingsFile(real).Flag(QStringLiteral("sound/muted"), false));
    EXPECT_TRUE(GameSettings::Read(path).muted);
}

// The file QSettings wrote for earlier versions of the game loads as it was,
// and what is written now reads back through QSettings the same.
TEST(Settings, TheFormatQSettingsKeptLoadsAndIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    {
        // QSettings writes its keys out at the latest when it is destroyed. The block therefore
        // has to close before SettingsFile looks at the path.
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("sound/muted"), true);
        old.setValue(QStringLiteral("window/size"), QSize(880, 660));
        old.setValue(QStringLiteral("window/fullScreen"), false);
        old.setValue(QStringLiteral("window/maximized"), true);
        old.setValue(QStringLiteral("other/kept"), QStringLiteral("as it was"));
    }
    SettingsFile settings(path);
    EXPECT_EQ(settings.Problem(), QString());
    // Each fallback here is the opposite of the value stored, so a key that was not found, or not
    // understood, cannot pass by luck.
    EXPECT_TRUE(settings.Flag(QStringLiteral("sound/muted"), false));
    EXPECT_EQ(settings.Size(QStringLiteral("window/size")), QSize(880, 660));
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/fullScreen"), true));
    EXPECT_TRUE(settings.Flag(QStringLiteral("window/maximized"), false));

    // One write that changes two keys and adds a third in a section the file does not have yet.
    // window/maximized and other/kept are left out of it on purpose: they have to come through
    // untouched.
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
        // Four lines that test the reader's strictness and one that tests its tolerance: the last
        // has spaces around the equals sign and a CR LF end in a file of LF lines, and must still
        // read as plain true.
        file.write("[window]\nfullScreen=maybe\nmaximized=1\nsize=@Size(12 x)\n[sound]\nmuted = true\r\n");
    }
    const SettingsFile settings(path);
    // Asking for the same key with both fallbacks shows that the answer is the fallback itself and
    // not a fixed false.
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/fullScreen"), false));
    EXPECT_TRUE(settings.Flag(QStringLiteral("window/fullScreen"), true)) << "no flag: the fallback";
    EXPECT_FALSE(settings.Flag(QStringLiteral("window/maximized"), false));
    EXPECT_FALSE(settings.Size(QStringLiteral("window/size")).isValid());
    EXPECT_TRUE(settings.Flag(QStringLiteral("sound/muted"), false));

    // The window is not started here. The state KeepShapeIn() gives it can be checked without
    // showing it.
    WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path});
    rig.window.KeepShapeIn(GameSettings::Read(path));
    EXPECT_FALSE(rig.window.windowState() & Qt::WindowFullScreen) << "\"maybe\" is not fullscreen";
}


// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with bytes that are not empty.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if all the bytes were accepted. The QFile is closed on return, so the data has left
// its buffer before a test reads the path by another way.
bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file the player wrote, a write of the game, and the bytes the file must
// hold after it: every byte the game did not set stays as it was.
struct RoundTrip {
    const char* name;
    QByteArray before;
    // A key and its value as the game reads it before writing.
    std::pair<QString, QString> read;
    // Handed to Write() in one call, so a case can change a key that is there and add one that is
    // not in the same step.
    std::vector<std::pair<QString, QString>> write;
    QByteArray after;
};

std::ostream& operator<<(std::ostream& out, const RoundTrip& c) { return out << c.name; }

// These stand before the tables because objects in one source file are initialised in the order
// they are written, and the tables copy them.
const QString kMuted = settings_key::kMuted;
const QString kSize = settings_key::kWindowSize;

// The cases fix where new text goes. A new key follows the last key of its section, before blank
// lines and a closing comment: maximized=true lands right after fullScreen=false. A new section
// goes at the end after one blank line, with the file's own line ends: kept=1, an empty line,
// [spin], speed=fast, all in CR LF. A changed value keeps the spaces and the comment around it,
// and a missing last line end is not added.
const RoundTrip kRoundTrips[] = {
    {"Latin1BytesInALineTheGameDoesNotKnow",
     "[player]\nname=Jos\xe9 M\xfc" "ller\n[sound]\nmuted=false\n",
     {kMuted, "false"},
     {{kMuted, "true"}},
     "[player]\nname=Jos\xe9 M\xfc" "ller\n[sound]\nmuted=true\n"},
    {"InvalidUtf8InACommentAndAValue",
     "; \xff\xfe\xc3 not text\n[window]\nsize=@Size(900 700)\n[x]\nraw=\xc0\xaf\xed\xa0\x80\n",
     {kSize, "@Size(900 700)"},
     {{kSize, "@Size(1000 800)"}},
     "; \xff\xfe\xc3 not text\n[window]\nsize=@Size(1000 800)\n[x]\nraw=\xc0\xaf\xed\xa0\x80\n"},
    {"CrLfKeptAndUsedForNewLines",
     "[sound]\r\nmuted=false\r\n[other]\r\nkept=1\r\n",
     {kMuted, "false"},
     {{kMuted, "true"}, {settings_key::kSpinSpeed, "fast"}},
     "[sound]\r\nmuted=true\r\n[other]\r\nkept=1\r\n\r\n[spin]\r\nspeed=fast\r\n"},
    {"CrLfWithoutALastLineEnd",
     "[sound]\r\nmuted=false",
     {kMuted, "false"},
     {{kMuted, "true"}},
     "[sound]\r\nmuted=true"},
    {"CrOnly",
     "[sound]\rmuted=false\r[other]\rkept=1\r",
     {kMuted, "false"},
     {{kMuted, "true"}, {settings_key::kMaximized, "false"}},
     "[sound]\rmuted=true\r[other]\rkept=1\r\r[window]\rmaximized=false\r"},
    {"CommentsAroundAndAfterTheGameKeys",
     "# mine\n[window]\n; the size I like\nsize = @Size(900 700) ; by hand\nfullScreen=false\n\n; the end\n",
     {kSize, "@Size(900 700)"},
     {{kSize, "@Size(1000 800)"}, {settings_key::kMaximized, "true"}},
     "# mine\n[window]\n; the size I like\nsize = @Size(1000 800) ; by hand\nfullScreen=false\nmaximized=true\n\n; the "
     "end\n"},
    {"ASectionHeaderWithAComment",
     "[window] ; mine\nsize=@Size(900 700)\n",
     {kSize, "@Size(900 700)"},
     {{kSize, "@Size(1000 800)"}, {settings_key::kFullScreen, "false"}},
     "[window] ; mine\nsize=@Size(1000 800)\nfullScreen=false\n"},
    {"AByteOrderMark",
     "\xef\xbb\xbf[sound]\nmuted=false\n",
     {kMuted, "false"},
     {{kMuted, "true"}},
     "\xef\xbb\xbf[sound]\nmuted=true\n"},
};

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// A new SettingsFile is made for each step, so what is checked cannot come from values an earlier
// object still holds. The second write sets what the file already says; replacing the file with an
// identical copy would show as a new inode.
TEST_P(SettingsRoundTrip, OnlyTheGameLinesChangeAndAWriteOfTheSameLeavesTheFile) {
    const RoundTrip& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    ASSERT_TRUE(Put(path, c.before));
    const SettingsFile settings(path);
    EXPECT_EQ(settings.Problem(), QString());
    EXPECT_EQ(settings.Value(c.read.first), c.read.second);

    EXPECT_EQ(SettingsFile(path).Write(c.write), QString());
    EXPECT_EQ(Bytes(path), c.after);
    for (const auto& [key, value] : c.write) EXPECT_EQ(SettingsFile(path).Value(key), value) << key.toStdString();

    const Node written = Look(path);
    EXPECT_EQ(SettingsFile(path).Write(c.write), QString());
    EXPECT_EQ(Look(path), written) << "nothing changed, nothing written";
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The window writes its shape at every start: a file of the player's own
// bytes and line ends comes through the start and a change of the switch.
TEST(Settings, TheWindowsWritesKeepThePlayersBytes) {
    const Deadline deadline(30);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    // Bytes that are not valid UTF-8, CR LF ends and a header with a comment, all in front of the
    // key the window rewrites. The [player] section added after it means new window keys have to
    // go into the middle of the file.
    const QByteArray mine = "; caf\xe9 \xff\r\n[window] ; mine\r\nsize=@Size(900 700)\r\n";
    ASSERT_TRUE(Put(path, mine + "[player]\r\nname=Jos\xe9\r\n"));
    {
        // The block destroys the window before the file is read, so a write made as late as its
        // destruction is checked as well.
        WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path});
        rig.window.KeepShapeIn(GameSettings::Read(path));
        ASSERT_TRUE(rig.Start());
        rig.window.resize(960, 720);
        testing::SpeakerOf(rig.window).click();
        QTest::qWait(700);
        rig.window.close();
        EXPECT_TRUE(rig.window.Problems().Lines().isEmpty()) << rig.window.Problems().Lines().join(u'|').toStdString();
    }
    const QByteArray kept = Bytes(path);
    // The prefix stops at the opening bracket because the window may store another size than the
    // 900 by 700 the file began with.
    EXPECT_TRUE(kept.startsWith("; caf\xe9 \xff\r\n[window] ; mine\r\nsize=@Size(")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("\r\n[player]\r\nname=Jos\xe9\r\n")) << kept.toStdString();
    // If the header with its comment were not recognised as [window], the keys would go into a
    // second section of that name.
    EXPECT_EQ(kept.count("[window]"), 1) << kept.toStdString();
    // These three bytes are U+FFFD in UTF-8, which is what decoding the player's bytes as UTF-8
    // and encoding them again would leave in their place.
    EXPECT_FALSE(kept.contains(QByteArray("\xef\xbf\xbd"))) << "no replacement characters";
    // Each CR LF contains one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(kept.count('\n'), kept.count("\r\n")) << "every line ends as the player's did";
    const SettingsFile settings(path);
    EXPECT_TRUE(settings.Flag(kMuted, false));
    EXPECT_TRUE(settings.Size(kSize).isValid());
}

// "[other]" and one long line, `size` bytes in all.
QByteArray Filler(qsizetype size) {
    // The head is 13 bytes and the last line end 1, and the x's fill the rest: for 4096 bytes
    // there are 4082 of them. The size has to be at least 14.
    const QByteArray head = "[other]\nfill=";
    return head + QByteArray(size - head.size() - 1, 'x') + '\n';
}

// A file is read only when the game could write it back with every one of
// its keys set: the bound holds for what is read and for what is written.
TEST(Settings, WhatTheGameReadsItCanWriteBackAndReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    const qint64 bound = SettingsFile::kMaxBytes;
    // A file of exactly the bound is already refused, since the keys the game may add to it would
    // take it past the bound.
    ASSERT_TRUE(Put(path, Filler(bound)));
    const Node full = Look(path);
    EXPECT_TRUE(SettingsFile(path).Problem().contains(QLatin1String("too large"))) << SettingsFile(path).Problem().toStdString();
    EXPECT_NE(SettingsFile(path).Write({{kMuted, "true"}}), QString());
    EXPECT_EQ(Look(path), full) << "refused at reading, so never written";

    // The largest file that is read.
    qint64 refused = bound, read = bound - 4096;
    // Gives the search its lower end: this size must be accepted, or the loop below would have
    // nothing true to start from.
    ASSERT_TRUE(Put(path, Filler(read)));
    ASSERT_EQ(SettingsFile(path).Problem(), QString());
    // Halves the gap with read always a size that was accepted and refused one that was not. It
    // starts at 4096 bytes and is down to 1 after 12 steps, which leaves read as the largest size
    // accepted. This relies on refusal depending on size alone, with no smaller file refused above
    // a larger one accepted.
    while (refused - read > 1) {
        const qint64 middle = (read + refused) / 2;
        ASSERT_TRUE(Put(path, Filler(middle)));
        (SettingsFile(path).Problem().isEmpty() ? read : refused) = middle;
    }
    // The last size tried may have been a refused one, so the largest accepted file is put back
    // before the write.
    ASSERT_TRUE(Put(path, Filler(read)));
    QString longestLanguage;
    for (const QString& code : GameLanguages())
        if (code.size() > longestLanguage.size()) longestLanguage = code;
    // The largest size that is read as one.
    const QString longestSize = SettingsFile::SizeText({999999999, 999999999});
    EXPECT_LE(longestSize.toUtf8().size(), SettingsFile::kLongestValue);
    // The values are picked for length, to add as many bytes as the game can: false is longer than
    // true, fastest longer than normal, and the language is the longest code there is.
    EXPECT_EQ(SettingsFile(path).Write({{kMuted, "false"},
                                        {kSize, longestSize},
                                        {settings_key::kFullScreen, "false"},
                                        {settings_key::kMaximized, "false"},
                                        {settings_key::kSpinSpeed, "fastest"},
                                        {settings_key::kLanguage, longestLanguage}}),
              QString());
    const SettingsFile back(path);
    EXPECT_EQ(back.Problem().toStdString(), "") << "what was written is read again";
    EXPECT_EQ(back.Value(settings_key::kSpinSpeed), QStringLiteral("fastest"));
    // The new sections come after the filler, which must still be there byte for byte.
    EXPECT_TRUE(Bytes(path).startsWith(Filler(read)));
}

TEST(Settings, AReadOnlyFileIsLeftAsItIsAndThePlayerIsTold) {
    const Deadline deadline(30);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    const QByteArray mine = "[sound]\nmuted=false\n";
    ASSERT_TRUE(Put(path, mine));
    // The folder stays writable, so renaming a new file over this one would succeed in spite of
    // its mode. The refusal has to come from looking at the file itself.
    ASSERT_EQ(::chmod(Native(path).constData(), 0444), 0);
    const Node before = Look(path);

    const QString why = SettingsFile(path).Write({{kMuted, "true"}});
    EXPECT_TRUE(why.contains(QLatin1String("read-only"))) << why.toStdString();
    {
        WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path});
        rig.window.KeepShapeIn(GameSettings::Read(path));
        ASSERT_TRUE(rig.Start());
        testing::SpeakerOf(rig.window).click();
        rig.window.resize(960, 720);
        QTest::qWait(700);
        rig.window.close();
        EXPECT_TRUE(rig.window.Sounds().Muted()) << "the switch still turns";
        // An assertion and not an expectation, because front() on an empty list is undefined. The
        // click and the resize both meet the refusal, yet it is said once.
        ASSERT_EQ(rig.window.Problems().Lines().size(), 1) << rig.window.Problems().Lines().join(u'|').toStdString();
        EXPECT_TRUE(rig.window.Problems().Lines().front().contains(QLatin1String("read-only")));
    }
    EXPECT_EQ(Look(path), before);
    EXPECT_EQ(Bytes(path), mine);
}

// named is the key and value as the player must see them in the message, section first.
struct WrongValue {
    const char* name;
    QByteArray file;
    QString named;
};

std::ostream& operator<<(std::ostream& out, const WrongValue& c) { return out << c.name; }

// SpeedWarp has a comment after its value: the message must say spin/speed=warp and leave "; fast"
// out, as it is no part of the value.
const WrongValue kWrongValues[] = {
    {"MutedMaybe", "[sound]\nmuted=maybe\n", "sound/muted=maybe"},
    {"SizeAbc", "[window]\nsize=abc\n", "window/size=abc"},
    {"FullScreenOne", "[window]\nfullScreen=1\n", "window/fullScreen=1"},
    {"SpeedWarp", "[spin]\nspeed=warp ; fast\n", "spin/speed=warp"},
    {"LanguageUnknown", "[language]\nname=xx\n", "language/name=xx"},
};

class SettingsWrongValue : public ::testing::TestWithParam<WrongValue> {};

TEST_P(SettingsWrongValue, IsNamed) {
    const WrongValue& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    // The line in front has the same kind of bad value under a key the game does not know.
    // WrongValues() must not list it, which the comparison with a list of exactly one entry
    // checks.
    ASSERT_TRUE(Put(path, "[other]\nkept=maybe\n" + c.file));
    const SettingsFile settings(path);
    EXPECT_EQ(settings.WrongValues(), QStringList{c.named});
    EXPECT_TRUE(settings.Problem().contains(c.named)) << settings.Problem().toStdString();
    // The file is still the player's: what the game sets is written.
    EXPECT_EQ(SettingsFile(path).Write({{kMuted, "true"}}), QString());
    EXPECT_TRUE(Bytes(path).startsWith("[other]\nkept=maybe\n"));
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsWrongValue, ::testing::ValuesIn(kWrongValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, TheWindowNamesEveryWrongValueInOneLineOnceAndGoesOnWithItsOwn) {
    const Deadline deadline(30);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    // The language is made of QString::arg() place markers. If the message were filled in by one
    // arg() call after another, a later value could land in them; the name has to come out exactly
    // as written.
    ASSERT_TRUE(Put(path, "[sound]\nmuted=maybe\n[window]\nsize=abc\nfullScreen=yes\n[spin]\nspeed=warp\n"
                          "[language]\nname=%1%2\n"));
    WindowRig rig({.random = true, .clock = true, .click = true, .settingsFile = path});
    rig.window.KeepShapeIn(GameSettings::Read(path));
    ASSERT_TRUE(rig.Start());
    // From here each wrong value is seen to have fallen back: sound on, normal speed, no
    // fullscreen.
    EXPECT_FALSE(rig.window.Sounds().Muted());
    EXPECT_EQ(rig.window.PacedTimer().Speed(), SpinSpeed::Normal);
    EXPECT_FALSE(rig.window.isFullScreen());
    // Each of these writes the file, and reads it first.
    testing::SpeakerOf(rig.window).click();
    rig.window.resize(960, 720);
    QTest::qWait(700);
    rig.window.close();
    const QStringList lines = rig.window.Problems().Lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
    for (const char* named : {"sound/muted=maybe", "window/size=abc", "window/fullScreen=yes", "spin/speed=warp",
                              "language/name=%1%2"})
        EXPECT_TRUE(lines.front().contains(QLatin1String(named))) << named << " in " << lines.front().toStdString();
    // The fallback is false, so true can only come from the file: muted=maybe was replaced by the
    // click.
    EXPECT_TRUE(SettingsFile(path).Flag(kMuted, false)) << "the switch was kept over the wrong value";
}

// What the run starts from, read from every kind of file at once.
struct StartCase {
    const char* name;
    // What is in the file's place: nothing, these bytes, or a folder.
    enum class Kind { Absent, Bytes, Folder } kind;
    // Used for Kind::Bytes only; the other two kinds leave it empty.
    QByteArray file;
    bool muted;
    SpinSpeed speed;
    QString language;
    QSize windowSize;
    bool fullScreen;
    bool maximized;
    // The problem line names this; null for no problem at all.
    const char* problem;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

using Kind = StartCase::Kind;
// The columns after the bytes are muted, speed, language, size, fullscreen, maximized and problem.
// An empty size is a default QSize, which is -1 by -1 and so invalid, not 0 by 0. WrongBesideRight
// shows that values are judged one at a time: speed=2 is named and falls back to normal, while
// muted=true beside it still counts.
const StartCase kStartCases[] = {
    {"Absent", Kind::Absent, {}, false, SpinSpeed::Normal, {}, {}, false, false, nullptr},
    {"Empty", Kind::Bytes, "", false, SpinSpeed::Normal, {}, {}, false, false, nullptr},
    {"Muted", Kind::Bytes, "[sound]\nmuted=true\n", true, SpinSpeed::Normal, {}, {}, false, false, nullptr},
    {"NotMuted", Kind::Bytes, "[sound]\nmuted=false\n", false, SpinSpeed::Normal, {}, {}, false, false, nullptr},
    {"Fast", Kind::Bytes, "[spin]\nspeed=fast\n", false, SpinSpeed::Fast, {}, {}, false, false, nullptr},
    {"Fastest", Kind::Bytes, "[spin]\nspeed=fastest\n", false, SpinSpeed::Fastest, {}, {}, false, false, nullptr},
    {"French", Kind::Bytes, "[language]\nname=fr\n", false, SpinSpeed::Normal, "fr", {}, false, false, nullptr},
    {"Shape", Kind::Bytes, "[window]\nsize=@Size(900 700)\nfullScreen=true\nmaximized=true\n", false,
     SpinSpeed::Normal, {}, QSize(900, 700), true, true, nullptr},
    {"Everything", Kind::Bytes,
     "[language]\r\nname=de\r\n[sound]\r\nmuted=true\r\n[spin]\r\nspeed=fast\r\n[window]\r\n"
     "maximized=true\r\nsize=@Size(1000 800)\r\n",
     true, SpinSpeed::Fast, "de", QSize(1000, 800), false, true, nullptr},
    {"WrongTypes", Kind::Bytes,
     "[sound]\nmuted=maybe\n[window]\nsize=abc\nfullScreen=1\nmaximized=yes\n[spin]\nspeed=warp\n", false,
     SpinSpeed::Normal, {}, {}, false, false, "sound/muted=maybe"},
    {"WrongBesideRight", Kind::Bytes, "[sound]\nmuted=true\n[spin]\nspeed=2\n", true, SpinSpeed::Normal, {}, {},
     false, false, "spin/speed=2"},
    {"Unreadable", Kind::Folder, {}, false, SpinSpeed::Normal, {}, {}, false, false, ""},
};

class SettingsAtStart : public ::testing::TestWithParam<StartCase> {};

// Reads once into GameSettings and compares each field, then reads the same path again as a
// SettingsFile to show that the problem text is passed on unaltered.
TEST_P(SettingsAtStart, AreReadWithTheirProblem) {
    const StartCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    if (c.kind == Kind::Bytes) {
        ASSERT_TRUE(Put(path, c.file));
    }
    // For Kind::Absent neither branch runs, and the path stays free.
    if (c.kind == Kind::Folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    const GameSettings settings = GameSettings::Read(path);
    EXPECT_EQ(settings.path, path);
    EXPECT_EQ(settings.muted, c.muted);
    EXPECT_EQ(settings.speed, c.speed);
    EXPECT_EQ(settings.language, c.language);
    EXPECT_EQ(settings.windowSize, c.windowSize);
    EXPECT_EQ(settings.fullScreen, c.fullScreen);
    EXPECT_EQ(settings.maximized, c.maximized);
    if (!c.problem)
        EXPECT_EQ(settings.problem, QString());
    else {
        EXPECT_FALSE(settings.problem.isEmpty());
        EXPECT_TRUE(settings.problem.contains(QLatin1String(c.problem))) << settings.problem.toStdString();
    }
    // The problem is the file's own, word for word.
    EXPECT_EQ(settings.problem, SettingsFile(path).Problem());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsAtStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parts start from the settings they are given and never read the file
// themselves: it holds the opposite of every value, and a wrong value that
// would be said were it read.
TEST(Settings, ThePartsStartFromTheSettingsGivenNotFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tandora.conf"));
    const QByteArray file = "[sound]\nmuted=false\n[spin]\nspeed=normal\n[window]\nsize=@Size(1200 900)\n"
                            "fullScreen=maybe\n";
    ASSERT_TRUE(Put(path, file));
    GameSettings given;
    given.path = path;
    given.muted = true;
    given.speed = SpinSpeed::Fastest;
    given.windowSize = QSize(900, 700);
    // The windows get pointers to these two, so they are declared first and are destroyed after
    // both windows.
    ScriptedRandom random({19, 0});
    CountingClick click;
    // The settings go in twice, here for the parts and in KeepShapeIn() for the window's shape.
    // Both must come from the same object, or the two halves would start from different values.
    TestWindow window(MainWindow::Parts{.random = &random, .click = &click, .settings = given});
    window.KeepShapeIn(given);
    EXPECT_TRUE(window.Sounds().Muted());
    EXPECT_TRUE(testing::SpeakerOf(window).isChecked());
    EXPECT_EQ(window.PacedTimer().Speed(), SpinSpeed::Fastest);
    EXPECT_EQ(window.Controls().Speed().text(), QStringLiteral("FASTEST"));
    EXPECT_EQ(window.ChosenSize(), QSize(900, 700));
    EXPECT_TRUE(window.Problems().Lines().isEmpty()) << window.Problems().Lines().join(u'|').toStdString();
    // Building a window and giving it its shape must not write. This window is not started, unlike
    // those in the tests above.
    EXPECT_EQ(Bytes(path), file) << "nothing is written before a change";

    // The problem the start's read found is the one said, once.
    given.problem = QStringLiteral("the settings cannot be used");
    TestWindow second(MainWindow::Parts{.random = &random, .click = &click, .settings = given});
    second.KeepShapeIn(given);
    // The file's own problem would name fullScreen=maybe. Finding just the given text shows that
    // it was passed on and not looked up again, and that handing it over twice does not say it
    // twice.
    EXPECT_EQ(second.Problems().Lines(), QStringList{given.problem});

    // A change is still written through the file, keeping the rest of it.
    testing::SpeakerOf(window).click();
    EXPECT_FALSE(window.Sounds().Muted());
    EXPECT_EQ(SettingsFile(path).Value(kMuted), QStringLiteral("false"));
    // The window was given 900 by 700, but the click writes the switch and not the shape, so the
    // file keeps its own size.
    EXPECT_EQ(SettingsFile(path).Value(settings_key::kWindowSize), QStringLiteral("@Size(1200 900)"));
}

}  // namespace
}  // namespace tandora::testing
