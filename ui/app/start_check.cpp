#include "ui/app/start_check.h"

#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/app/display_check.h"
#include "ui/app/thread_room.h"

namespace tandora {

int StartCheck::PlatformThreads(const std::string& platform, bool waylandDisplay) {
    // "offscreen:fontengine=freetype": the name is before the options.
    const std::string name = platform.substr(0, platform.find(':'));
    if (name == "offscreen" || name == "minimal") return 0;
    // Without a name Qt takes X where there is no Wayland display.
    if (name == "xcb" || (name.empty() && !waylandDisplay)) return 2;
    // Wayland reads its events and its frames' on threads of their own; any
    // other is given as much.
    return 3;
}

StartCheck::StartCheck(int argc, char* argv[]) {
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto missing = MissingDisplay(argc, argv, environment)) {
        refusal_ = *missing;
        return;
    }
    const ScaleFactor scale = TakeScaleFactor();
    if (!scale.refusal.empty()) {
        refusal_ = scale.refusal;
        return;
    }
    if (!scale.note.empty()) std::fprintf(stderr, "%s\n", scale.note.c_str());
    ownScale_ = scale.ownScale;

    // The platform's threads and one for Qt's pool, at least.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const int needed = PlatformThreads(ExplicitPlatform(argc, argv, environment), wayland && *wayland) + 1;
    const std::optional<int> counted = ThreadsToSpare(kThreadsLookedFor);
    const int spare = counted.value_or(kThreadsLookedFor);
    if (spare < needed) {
        refusal_ = "Tandora cannot start: the limit on processes (ulimit -u) leaves it " + std::to_string(spare) +
                   (spare == 1 ? " thread" : " threads") + " besides its own, and it needs " + std::to_string(needed);
        return;
    }
    threadToSpare_ = spare >= kThreadsLookedFor;
    // Under a limit, one draws: the places left are the sound's.
    const int drawing = threadToSpare_ ? std::clamp(QThread::idealThreadCount(), 1, kMostDrawingThreads) : 1;
    if (!KeepDrawingThreads(drawing)) {
        // A thread the pool asked for never started, and the pool waits for
        // it at exit: nothing is open yet, so the program ends here.
        const std::string line = "Tandora cannot start: the limit on processes (ulimit -u) was reached while it started\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(1);
    }
}

}  // namespace tandora
