// What the start asks of the machine before Qt is started: a display to talk
// to, a scale factor it can use and the threads that the platform and the
// drawing cannot do without. Where one is missing, the game says so in one
// line and ends with status 1 before it has a window or holds anything, so
// that no process is left without a window holding the game's lock.
#pragma once

#include <string>

namespace tandora {

class StartCheck {
public:
    // Before QApplication and before any thread of the program's own: checks
    // the display and QT_SCALE_FACTOR (taking it where the board scales
    // itself), counts the threads to be had and gives Qt's thread pool its
    // threads. Prints the notes; a refusal is left to the caller. Ends the
    // program itself, with one line and status 1, only where the pool lost a
    // thread it had asked for: the pool would then wait for it at exit.
    StartCheck(int argc, char* argv[]);

    // The line to print before ending with status 1; empty when the game can start.
    const std::string& Refusal() const { return refusal_; }
    // The board's own scale, below one where QT_SCALE_FACTOR asked for it.
    double OwnScale() const { return ownScale_; }
    // Whether a thread may be spent on reading ahead. Not under a limit on
    // processes: every place there is counted for the threads the game
    // cannot do without, and one that has just ended may still hold its place
    // when the next thread starts.
    bool ThreadToSpare() const { return threadToSpare_; }

    // The threads the platform (as named, or Qt's choice where it is not)
    // needs besides the program's own: the display's event reader (and on
    // Wayland its frames' reader) and the accessibility bus's connection;
    // none for the platforms without a display.
    static int PlatformThreads(const std::string& platform, bool waylandDisplay);
    // The threads the count looks for: enough for everything the game starts.
    static constexpr int kThreadsLookedFor = 8;
    // Qt's pool has at most this many, however many cores there are; under
    // a limit on processes, one.
    static constexpr int kMostDrawingThreads = 4;

private:
    std::string refusal_;
    double ownScale_ = 1.0;
    bool threadToSpare_ = false;
};

}  // namespace tandora
