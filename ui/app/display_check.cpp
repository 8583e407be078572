/*
 * Settles, before Qt starts, whether a window can open and at what scale. The two platform
 * functions work only from the arguments and the lookup handed to them, and MissingDisplay builds
 * on ExplicitPlatform. TakeScaleFactor reads and may change the real environment, so its result
 * must be kept: after 0.8, a second call finds no variable and reports scale 1.
 */
#include "ui/app/display_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tandora {

std::string ExplicitPlatform(int argc, const char* const* argv, const char* (*getenv)(const char*)) {
    // The command line wins over the environment, as in Qt.
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) != 0) continue;
            // The prefix match alone is not enough: "-platform=xcb" gives "xcb", while
            // "-platformx" fails both tests and is passed over.
            if (argv[i][length] == '=') return argv[i] + length + 1;
            if (argv[i][length] == '\0') return i + 1 < argc ? argv[i + 1] : "";
        }
    }
    const char* value = getenv("QT_QPA_PLATFORM");
    return value ? value : "";
}

std::optional<std::string> MissingDisplay(int argc, const char* const* argv,
                                          const char* (*getenv)(const char*)) {
    // A variable that is set but empty counts as not set.
    auto set = [getenv](const char* name) {
        const char* value = getenv(name);
        return value && *value;
    };
    if (!ExplicitPlatform(argc, argv, getenv).empty()) return std::nullopt;
    // A last argument "-platform" with no value comes back empty from ExplicitPlatform, yet still
    // leaves the matter to Qt.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return std::nullopt;
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string("Tandora needs a graphical display: DISPLAY/WAYLAND_DISPLAY is not set");
}

ScaleFactor TakeScaleFactor() {
    ScaleFactor taken;
    const char* value = std::getenv("QT_SCALE_FACTOR");
    if (!value) return taken;
    const std::string text = value;
    // As Qt reads it: spaces round the number are allowed, and an empty
    // value is none.
    const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return taken;
    const std::size_t last = text.find_last_not_of(" \t\n\r\f\v");
    const std::string number = text.substr(first, last - first + 1);
    char* end = nullptr;
    const double factor = std::strtod(number.c_str(), &end);
    // Text with no number leaves end at its start, and "1.5x" leaves it at the x, so both are
    // refused.
    if (*end != '\0' || !std::isfinite(factor) || !(factor >= ScaleFactor::kSmallestMeant) ||
        !(factor <= ScaleFactor::kLargestMeant)) {
        taken.refusal = "Tandora cannot use QT_SCALE_FACTOR=" + text + ": a scale factor from 0.1 to 10 is needed";
        return taken;
    }
    char shown[32];
    if (factor < ScaleFactor::kSmallestShown) {
        std::snprintf(shown, sizeof shown, "%g", ScaleFactor::kSmallestShown);
        taken.note = "tandora: QT_SCALE_FACTOR=" + text + " is smaller than the game can be shown; it is shown at " + shown;
    } else if (factor > ScaleFactor::kLargestShown) {
        std::snprintf(shown, sizeof shown, "%g", ScaleFactor::kLargestShown);
        taken.note = "tandora: QT_SCALE_FACTOR=" + text + " is larger than the game can be shown; it is shown at " + shown;
        ::setenv("QT_SCALE_FACTOR", shown, 1);
        return taken;
    }
    // 0.3 becomes 0.5 with a note, and 0.8 stays 0.8 without one; 1.5 remains in the environment
    // and ownScale stays 1, so the scale is never applied twice.
    if (factor < 1) {
        taken.ownScale = std::max(factor, ScaleFactor::kSmallestShown);
        ::unsetenv("QT_SCALE_FACTOR");
    }
    return taken;
}

}  // namespace tandora
