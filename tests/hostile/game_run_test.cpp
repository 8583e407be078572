// The built game, started as a player would start it: with no display, from
// folders whose names Qt would not keep, and with hostile files in place of
// its click. Every run has a time limit; a game that hangs fails its test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/hostile/scratch_exe.h"

extern char** environ;

namespace tandora::testing {
namespace {

struct Outcome {
    bool finished = false;  // false: killed at the time limit
    int status = -1;        // exit status when it exited
    std::string out, err;
    // From the SIGTERM sent to the end, when one was sent before it ended.
    std::optional<std::chrono::milliseconds> endedAfterSignal;
};

// How the game is started beyond its folder, arguments and environment.
struct Start {
    int seconds = 60;  // killed after this
    // SIGTERM this long after the start, when given.
    std::optional<std::chrono::milliseconds> signalAfter;
    // Run as this user and group, allowed this many processes (threads
    // count as processes), when given. Only root may start another user.
    std::optional<uid_t> user;
    rlim_t processes = RLIM_INFINITY;
};

// The test's own environment without the variables a case decides or sets, plus `set`.
std::vector<std::string> Environment(const std::vector<std::string>& set) {
    std::vector<std::string> decided = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "TANDORA_SELFCHECK=",
                                        "SDL_AUDIODRIVER=", "QT_SCALE_FACTOR="};
    for (const std::string& variable : set) decided.push_back(variable.substr(0, variable.find('=') + 1));
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const bool named = std::any_of(decided.begin(), decided.end(),
                                       [e](const std::string& name) { return std::strncmp(*e, name.c_str(), name.size()) == 0; });
        if (!named) env.emplace_back(*e);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

// Runs ./tandora inside `folder` (entered one name at a time, so that any
// length works) with `args` and `env`; killed after `seconds`.
Outcome RunGame(const std::string& folder, const std::vector<std::string>& args, const std::vector<std::string>& env,
                const Start& start) {
    const int seconds = start.seconds;
    std::vector<std::string> argvText{"./tandora"};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = env;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> steps;
    for (std::size_t from = 1; from < folder.size();) {
        const std::size_t slash = std::min(folder.find('/', from), folder.size());
        if (slash > from) steps.push_back(folder.substr(from, slash - from));
        from = slash + 1;
    }

    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        bool entered = ::chdir("/") == 0;
        for (const auto& step : steps) entered = entered && ::chdir(step.c_str()) == 0;
        if (start.user) {
            // The user first, the limit after: a limit already exceeded when
            // the user changes would refuse the exec itself.
            const rlimit limit{start.processes, start.processes};
            entered = entered && ::setgroups(0, nullptr) == 0 && ::setgid(gid_t(*start.user)) == 0 &&
                      ::setuid(*start.user) == 0 && ::setrlimit(RLIMIT_NPROC, &limit) == 0;
        }
        if (entered) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome outcome;
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + std::chrono::seconds(seconds);
    std::optional<std::chrono::steady_clock::time_point> signalled;
    // Sends the signal once it is due; the time left until it is, else until the deadline.
    auto signalDue = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (start.signalAfter && !signalled) {
            if (now >= started + *start.signalAfter) {
                ::kill(child, SIGTERM);
                signalled = now;
            } else {
                return std::chrono::duration_cast<std::chrono::milliseconds>(started + *start.signalAfter - now);
            }
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    };
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&outcome.out, &outcome.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::min(signalDue(), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    deadline - std::chrono::steady_clock::now()));
        if (left.count() <= 0 && std::chrono::steady_clock::now() >= deadline) break;
        if (::poll(fds, 2, int(std::max<std::int64_t>(left.count(), 0))) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, std::size_t(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    if (open > 0 || ::waitpid(child, &status, WNOHANG) == 0) {
        // Output closed but the process lingers: give it until the deadline.
        while (std::chrono::steady_clock::now() < deadline && ::waitpid(child, &status, WNOHANG) == 0) {
            signalDue();
            ::usleep(5000);
        }
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            for (const pollfd& f : fds)
                if (f.fd >= 0) ::close(f.fd);
            return outcome;
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    outcome.finished = true;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (signalled)
        outcome.endedAfterSignal =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *signalled);
    return outcome;
}

Outcome RunGame(const std::string& folder, const std::vector<std::string>& args, const std::vector<std::string>& env,
                int seconds = 60) {
    Start start;
    start.seconds = seconds;
    return RunGame(folder, args, env, start);
}

// The self-check of the game: it builds the table offscreen, waits for the
// click to open or give up, prints what it found and quits. The dummy audio
// driver stands for a sound device, so that the click really reads its file.
const std::vector<std::string> kSelfCheck = {"QT_QPA_PLATFORM=offscreen", "TANDORA_SELFCHECK=1",
                                             "SDL_AUDIODRIVER=dummy"};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// --- no display -------------------------------------------------------------

struct DisplayCase {
    const char* name;
    std::vector<std::string> env;
    std::vector<std::string> args;
    bool refused;  // ends at once with the one line and status 1
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) { return out << c.name; }

const DisplayCase kDisplayCases[] = {
    {"NothingSet", {}, {}, true},
    {"BothEmpty", {"DISPLAY=", "WAYLAND_DISPLAY="}, {}, true},
    {"OnlyTheGameSetUp", {"TANDORA_SELFCHECK=1", "SDL_AUDIODRIVER=dummy"}, {}, true},
    {"PlatformChosen", kSelfCheck, {}, false},
    {"PlatformOnTheCommandLine", {"TANDORA_SELFCHECK=1", "SDL_AUDIODRIVER=dummy"}, {"-platform", "offscreen"}, false},
};

class Display : public ::testing::TestWithParam<DisplayCase> {
protected:
    static void SetUpTestSuite() { exe_ = new ScratchExe("exe", TANDORA_GAME); }
    static void TearDownTestSuite() { delete exe_; }
    static inline ScratchExe* exe_ = nullptr;
};

TEST_P(Display, WithoutOneTheGameSaysSoInOneLine) {
    const DisplayCase& c = GetParam();
    const Outcome run = RunGame(exe_->Folder(), c.args, Environment(c.env));
    ASSERT_TRUE(run.finished) << run.out << run.err;
    if (c.refused) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Tandora needs a graphical display: DISPLAY/WAYLAND_DISPLAY is not set\n");
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_TRUE(Has(run.out, "scene: yes\n")) << run.out << run.err;
        EXPECT_FALSE(Has(run.err, "graphical display")) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Display, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- folders --------------------------------------------------------------------

std::string DeepFolder() {
    std::string folder = "deep";
    while (folder.size() < 4300) folder += "/" + std::string(200, 'd');
    return folder;
}

struct FolderCase {
    const char* name;
    std::string folder;
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }

const FolderCase kFolders[] = {
    {"NotUtf8", "t\xff\xfe-game"},
    {"Over4KB", DeepFolder()},
};

class Folder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(Folder, TheGameFindsItsPictures) {
    const ScratchExe exe(GetParam().folder, TANDORA_GAME);
    const Outcome run = RunGame(exe.Folder(), {}, Environment(kSelfCheck));
    ASSERT_TRUE(run.finished) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "pix: " + exe.Folder() + "pix/\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "scene: yes\n")) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "click: yes\n")) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Runs, Folder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the click --------------------------------------------------------------------

struct SoundCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool plays;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c) { return out << c.name; }

const SoundCase kSounds[] = {
    {"TheRealOne", [](const std::string&) {}, true},
    {"Fifo",
     [](const std::string& p) {
         fs::remove(p);
         ::mkfifo(p.c_str(), 0644);
     },
     false},
    {"LinkToDevZero",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink("/dev/zero", p);
     },
     false},
    {"LinkToDevUrandom",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink("/dev/urandom", p);
     },
     false},
    {"Folder",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
     },
     false},
    {"TwoMegabytes", [](const std::string& p) { fs::resize_file(p, 2 << 20); }, false},
};

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, TheGameStartsAndEndsWhateverTheClickIs) {
    const SoundCase& c = GetParam();
    const ScratchExe exe("exe", TANDORA_GAME);
    c.make(exe.Pix("sound7.wav"));
    const Outcome run = RunGame(exe.Folder(), {}, Environment(kSelfCheck), 30);
    ASSERT_TRUE(run.finished) << "still running after 30 s\n" << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "scene: yes\n")) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, c.plays ? "click: yes\n" : "click: no\n")) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Runs, Sound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// --- what the machine and the environment allow ------------------------------------

// One line, ending in a newline.
bool OneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

// A home of its own for a run, HOME and the XDG folders in it; owned by the
// user the game runs as.
class Home {
public:
    explicit Home(std::optional<uid_t> user = std::nullopt) {
        std::string base = (fs::temp_directory_path() / "tandora-home-XXXXXX").string();
        if (!::mkdtemp(base.data())) throw std::runtime_error("no scratch home");
        path_ = base;
        fs::create_directory(path_ + "/run");
        for (const std::string& p : {path_, path_ + "/run"}) {
            if (user && ::chown(p.c_str(), *user, gid_t(*user)) != 0) throw std::runtime_error("cannot give " + p);
            ::chmod(p.c_str(), 0700);
        }
    }
    ~Home() { fs::remove_all(path_); }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    std::vector<std::string> Env() const {
        return {"HOME=" + path_,
                "XDG_DATA_HOME=" + path_ + "/data",
                "XDG_CONFIG_HOME=" + path_ + "/config",
                "XDG_CACHE_HOME=" + path_ + "/cache",
                "XDG_RUNTIME_DIR=" + path_ + "/run"};
    }

private:
    std::string path_;
};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A display that is not there: the first X display number with no socket.
std::string AbsentDisplay() {
    for (int n = 99;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> env;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }

const RefusedCase kRefused[] = {
    {"ScaleZero", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=0"}},
    {"ScaleNan", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=nan"}},
    {"ScaleInf", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=inf"}},
    {"ScaleNearlyZero", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=1e-9"}},
    {"ScaleThousandth", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=0.001"}},
    {"ScaleHundred", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=100"}},
    {"NoSuchPlatform", {"QT_QPA_PLATFORM=junk"}},
    {"DisplayNotThere", {"DISPLAY=" + AbsentDisplay()}},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {
protected:
    static void SetUpTestSuite() { exe_ = new ScratchExe("exe", TANDORA_GAME); }
    static void TearDownTestSuite() { delete exe_; }
    static inline ScratchExe* exe_ = nullptr;
};

// Said in one line with status 1, at once: no abort, and no process left
// without a window holding the game's lock, so the next start is the game.
TEST_P(Refused, TheGameSaysWhyInOneLineAndTheNextStartIsTheGame) {
    const Home home;
    const Outcome run = RunGame(exe_->Folder(), {}, Environment(Joined(home.Env(), GetParam().env)), 30);
    ASSERT_TRUE(run.finished) << "still running after 30 s\n" << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.rfind("Tandora cannot ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");

    Start signalled;
    signalled.seconds = 30;
    signalled.signalAfter = std::chrono::milliseconds(2500);
    const Outcome next = RunGame(exe_->Folder(), {},
                                 Environment(Joined(home.Env(), {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"})),
                                 signalled);
    ASSERT_TRUE(next.finished) << next.err;
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(next.endedAfterSignal) << "it ended before it was asked to: " << next.err;
    EXPECT_FALSE(Has(next.err, "already open")) << next.err;
}

INSTANTIATE_TEST_SUITE_P(Runs, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A factor that is meant but more than the game can show is brought within
// its range, with a note, and the table is shown.
TEST(ScaleFactor, AnExtremeButUsableFactorGivesAWindowAndANote) {
    const ScratchExe exe("exe", TANDORA_GAME);
    for (const char* factor : {"0.2", "4"}) {
        SCOPED_TRACE(factor);
        const Home home;
        const Outcome run = RunGame(
            exe.Folder(), {},
            Environment(Joined(home.Env(), {"QT_QPA_PLATFORM=offscreen", "TANDORA_SELFCHECK=frame",
                                            std::string("QT_SCALE_FACTOR=") + factor})),
            30);
        ASSERT_TRUE(run.finished) << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Has(run.out, "frame: ")) << run.out << run.err;
        EXPECT_TRUE(Has(run.err, std::string("QT_SCALE_FACTOR=") + factor + " is ")) << run.err;
    }
}

// The game run as an ordinary user under a limit on processes, which counts
// threads: at every limit it shows the table or says why it cannot in one
// line, and SIGTERM ends it within a second. The display's platform needs
// threads of its own (the event reader, the accessibility bus), so under a
// real display it needs more than offscreen.
struct LimitCase {
    const char* platform;
    int processes;
    int showsFrom;  // the least limit at which the table shows
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.platform << c.processes; }

std::vector<LimitCase> LimitCases() {
    std::vector<LimitCase> cases;
    for (const auto& [platform, showsFrom] : {std::pair{"offscreen", 2}, std::pair{"xcb", 4}})
        for (int processes = 1; processes <= 6; ++processes) cases.push_back({platform, processes, showsFrom});
    return cases;
}

class ThreadLimit : public ::testing::TestWithParam<LimitCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can start the game as another user";
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' own threads and memory come out of the same limits,
        // so what the game can count before Qt starts is not what it gets.
        GTEST_SKIP() << "a limit on processes is measured on the game as it ships, not under the sanitizers";
#endif
        if (std::string(GetParam().platform) == "xcb") {
            display_ = StartXvfb();
            if (display_.empty()) GTEST_SKIP() << "no Xvfb to give the game a display";
        }
        exe_ = std::make_unique<ScratchExe>("exe", TANDORA_GAME);
        // The other user reads the game's folder.
        ::chmod(fs::path(exe_->Folder()).parent_path().parent_path().c_str(), 0755);
    }
    void TearDown() override {
        if (xvfb_ > 0) {
            ::kill(xvfb_, SIGTERM);
            ::waitpid(xvfb_, nullptr, 0);
        }
    }

    // A user of the test's own: no other process counts against its limit.
    static uid_t User() { return uid_t(2000000000u + unsigned(::getpid())); }

    std::vector<std::string> Env(const Home& home, bool frameCheck) const {
        std::vector<std::string> set = {"SDL_AUDIODRIVER=dummy", std::string("QT_QPA_PLATFORM=") + GetParam().platform};
        if (!display_.empty()) set.push_back("DISPLAY=" + display_);
        if (frameCheck) set.push_back("TANDORA_SELFCHECK=frame");
        // A sanitizer's leak check needs a thread of its own at exit, which
        // the limit may not leave: leaks are the other runs' concern.
        const char* asan = std::getenv("ASAN_OPTIONS");
        set.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
        return Environment(Joined(home.Env(), set));
    }

    // Xvfb on a display number it chooses itself; the display, or empty.
    std::string StartXvfb() {
        int ready[2];
        if (::pipe(ready) != 0) return "";
        xvfb_ = ::fork();
        if (xvfb_ == 0) {
            ::close(ready[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-ac", "-screen", "0",
                     "1280x800x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string number;
        pollfd in{ready[0], POLLIN, 0};
        char c = 0;
        while (::poll(&in, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        return c == '\n' && !number.empty() ? ":" + number : "";
    }

    std::unique_ptr<ScratchExe> exe_;
    std::string display_;
    pid_t xvfb_ = -1;
};

TEST_P(ThreadLimit, TheTableShowsOrTheGameSaysWhyAndSigtermEndsItWithinASecond) {
    const LimitCase& c = GetParam();
    Start start;
    start.seconds = 30;
    start.user = User();
    start.processes = rlim_t(c.processes);
    const auto refusedForThreads = [](const Outcome& run) {
        return run.status == 1 && OneLine(run.err) && Has(run.err, "Tandora cannot start: the limit on processes");
    };
    {
        SCOPED_TRACE("the first frame");
        const Home home(User());
        const Outcome run = RunGame(exe_->Folder(), {}, Env(home, true), start);
        ASSERT_TRUE(run.finished) << "hangs; it said\n" << run.out << run.err;
        if (c.processes >= c.showsFrom) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(Has(run.out, "frame: ")) << run.out << run.err;
        } else {
            EXPECT_TRUE(refusedForThreads(run)) << run.status << "\n" << run.out << run.err;
        }
    }
    {
        SCOPED_TRACE("SIGTERM");
        const Home home(User());
        Start signalled = start;
        signalled.signalAfter = std::chrono::milliseconds(3000);
        const Outcome run = RunGame(exe_->Folder(), {}, Env(home, false), signalled);
        ASSERT_TRUE(run.finished) << "SIGTERM did not end it; it said\n" << run.out << run.err;
        if (c.processes >= c.showsFrom) {
            EXPECT_EQ(run.status, 0) << run.err;
            ASSERT_TRUE(run.endedAfterSignal) << "it ended before it was asked to: " << run.err;
            EXPECT_LE(run.endedAfterSignal->count(), 1000);
        } else {
            EXPECT_TRUE(refusedForThreads(run)) << run.status << "\n" << run.out << run.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ThreadLimit, ::testing::ValuesIn(LimitCases()), [](const auto& info) {
    return std::string(info.param.platform) + "Processes" + std::to_string(info.param.processes);
});

}  // namespace
}  // namespace tandora::testing
