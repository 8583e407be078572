// Start-up and memory of the game against a bare window, measured in the
// same run: both are started alternately, offscreen, several times; for each
// start, the time from just before the spawn to the first painted frame (the
// child prints its CLOCK_MONOTONIC time then, and quits) and the peak
// resident memory from wait4()'s rusage.
//
// Usage: tandora_startup_bench RUNS GAME BARE [IMAGE]
// The game is started with TANDORA_SELFCHECK=frame, the bare window with the
// image. For reference the bare window is also started with one line of text
// (--label), which shows what the font set-up alone costs. Prints one line per
// start and "RESULT <name> <value>" lines with the medians.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/median.h"

extern char** environ;

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double frameMs = 0;
    double peakMb = 0;
};

// The environment of this process with the given variables set.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool replaced = std::any_of(set.begin(), set.end(), [&](const auto& kv) {
            return entry.compare(0, kv.first.size() + 1, kv.first + "=") == 0;
        });
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [key, value] : set) env.push_back(key + "=" + value);
    return env;
}

std::optional<Start> RunOnce(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const long long spawned = MonotonicNs();
    const int err = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (err != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(err));
        close(out[0]);
        return std::nullopt;
    }

    std::string output;
    const long long deadline = spawned + 60LL * 1000000000LL;
    char buffer[4096];
    for (;;) {
        const long long left = deadline - MonotonicNs();
        if (left <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        const int ready = poll(&p, 1, int(left / 1000000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer, std::size_t(n));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const std::size_t at = output.find("frame: ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not report its first frame; it said: %s\n", args[0], output.c_str());
        return std::nullopt;
    }
    const long long frame = std::atoll(output.c_str() + at + 7);
    return Start{double(frame - spawned) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME BARE [IMAGE]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    struct Program {
        const char* name;
        std::vector<std::string> argv;
        std::vector<double> ms, mb;
    };
    std::vector<std::string> bare{argv[3]};
    if (argc > 4) bare.emplace_back(argv[4]);
    std::vector<std::string> bareLabel = bare;
    bareLabel.emplace_back("--label");
    std::vector<Program> programs{{"game", {argv[2]}, {}, {}}, {"bare", bare, {}, {}}, {"bare_label", bareLabel, {}, {}}};
    // Offscreen, on the screen the caller names (QT_QPA_PLATFORM) if any.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const auto env = EnvironmentWith(
        {{"QT_QPA_PLATFORM", platform && *platform ? platform : "offscreen"}, {"TANDORA_SELFCHECK", "frame"}});
    // A run at another screen scale names its figures apart (say "_3x").
    const char* tagged = std::getenv("TANDORA_BENCH_TAG");
    const std::string tag = tagged ? tagged : "";

    // One start of each unmeasured, so all find the same warm caches.
    for (const Program& p : programs)
        if (!RunOnce(p.argv, env)) return 1;
    for (int run = 0; run < runs; ++run) {
        // Rotate which goes first, so none always follows the same one.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[(k + std::size_t(run)) % programs.size()];
            const auto start = RunOnce(p.argv, env);
            if (!start) return 1;
            p.ms.push_back(start->frameMs);
            p.mb.push_back(start->peakMb);
            std::printf("%s start %d: first frame %.1f ms, peak resident %.1f MB\n", p.name, run + 1, start->frameMs,
                        start->peakMb);
        }
    }
    for (const Program& p : programs) {
        std::printf("RESULT startup_%s%s_ms %.2f\n", p.name, tag.c_str(), tandora::Median(p.ms));
        std::printf("RESULT peak_rss_%s%s_mb %.2f\n", p.name, tag.c_str(), tandora::Median(p.mb));
    }
    return 0;
}
