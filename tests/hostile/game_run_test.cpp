// The built game, started as a player would start it: with no display, from
// folders whose names Qt would not keep, and with hostile files in place of
// its click. Every run has a time limit; a game that hangs fails its test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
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
};

// The test's own environment without the variables a case decides, plus `set`.
std::vector<std::string> Environment(const std::vector<std::string>& set) {
    static const char* const kDecided[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "TANDORA_SELFCHECK=",
                                           "SDL_AUDIODRIVER="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool decided = false;
        for (const char* name : kDecided) decided = decided || std::strncmp(*e, name, std::strlen(name)) == 0;
        if (!decided) env.emplace_back(*e);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

// Runs ./tandora inside `folder` (entered one name at a time, so that any
// length works) with `args` and `env`; killed after `seconds`.
Outcome RunGame(const std::string& folder, const std::vector<std::string>& args, const std::vector<std::string>& env,
                int seconds = 60) {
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
        if (entered) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&outcome.out, &outcome.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        if (::poll(fds, 2, int(left.count())) <= 0) continue;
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
        while (std::chrono::steady_clock::now() < deadline && ::waitpid(child, &status, WNOHANG) == 0)
            ::usleep(20000);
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
    return outcome;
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

}  // namespace
}  // namespace tandora::testing
