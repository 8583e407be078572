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

}  // namespace tandora
