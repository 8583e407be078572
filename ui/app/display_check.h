#pragma once
// Whether the program can hope for a window: without a display server to
// talk to, Qt aborts in QApplication with a message about reinstalling the
// application, and with a scale factor it cannot use it opens no window, or
// one of a pixel. Checked before QApplication is made, so that the player
// gets one clear line instead.
#include <optional>
#include <string>

namespace tandora {

// The platform named on the command line (-platform) or else in
// QT_QPA_PLATFORM; empty when neither names one. `getenv` reads the
// environment.
std::string ExplicitPlatform(int argc, const char* const* argv, const char* (*getenv)(const char*));

// The line to print and end with status 1, or nothing when a window may
// open: an explicit platform (such as "offscreen") is left to Qt; otherwise
// DISPLAY or WAYLAND_DISPLAY must be set.
std::optional<std::string> MissingDisplay(int argc, const char* const* argv,
                                          const char* (*getenv)(const char*));

// What QT_SCALE_FACTOR comes to. The board is shown at half to twice its
// design: below half its words cannot be read, and above twice the panels no
// longer fit an 800 x 600 screen, while the board fills any larger screen by
// itself anyway. A factor outside that range but from a tenth to ten times is
// taken as meant and brought within it, with a note; anything else (not a
// number, 0, below a tenth, above ten) is no scale any screen needs and is
// refused. Qt 6.4 does not paint widgets whole below one device pixel a pixel
// (the window shrinks, its contents do not), so a factor below one is taken
// out of the environment and becomes the board's own scale.
struct ScaleFactor {
    static constexpr double kSmallestShown = 0.5;
    static constexpr double kLargestShown = 2.0;
    static constexpr double kSmallestMeant = 0.1;
    static constexpr double kLargestMeant = 10.0;

    // The board's own scale (below one); 1 where Qt scales, or nothing does.
    double ownScale = 1.0;
    // A line to print, where the factor was brought within range.
    std::string note;
    // The line to print and end with status 1, where the factor is refused.
    std::string refusal;
};

// Reads QT_SCALE_FACTOR before QApplication does, and leaves in the
// environment only what Qt is to apply.
ScaleFactor TakeScaleFactor();

}  // namespace tandora
