#pragma once
// Whether the program can hope for a window: without a display server to
// talk to, Qt aborts in QApplication with a message about reinstalling the
// application. Checked before QApplication is made, so that the player gets
// one clear line instead.
#include <optional>
#include <string>

namespace tandora {

// The line to print and end with status 1, or nothing when a window may
// open: an explicit platform (QT_QPA_PLATFORM, or -platform on the command
// line, such as "offscreen") is left to Qt; otherwise DISPLAY or
// WAYLAND_DISPLAY must be set. `getenv` reads the environment.
std::optional<std::string> MissingDisplay(int argc, const char* const* argv,
                                          const char* (*getenv)(const char*));

// Qt 6.4 does not paint widgets whole below one device pixel a pixel: the
// window shrinks, its contents do not, and a quarter of the table shows. A
// QT_SCALE_FACTOR between 0 and 1 is therefore taken out of the environment
// (before QApplication reads it) and returned, for the window to scale its
// board down itself; anything else is left to Qt and gives 1.
double TakeScaleBelowOne();

}  // namespace tandora
