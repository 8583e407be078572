#include "ui/app/display_check.h"

#include <cstdlib>
#include <cstring>

namespace tandora {

std::optional<std::string> MissingDisplay(int argc, const char* const* argv,
                                          const char* (*getenv)(const char*)) {
    auto set = [getenv](const char* name) {
        const char* value = getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM")) return std::nullopt;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0 || std::strncmp(argv[i], "--platform=", 11) == 0)
            return std::nullopt;
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string("Tandora needs a graphical display: DISPLAY/WAYLAND_DISPLAY is not set");
}

double TakeScaleBelowOne() {
    const char* value = std::getenv("QT_SCALE_FACTOR");
    if (!value || !*value) return 1.0;
    char* end = nullptr;
    const double factor = std::strtod(value, &end);
    if (*end != '\0' || !(factor > 0 && factor < 1)) return 1.0;
    ::unsetenv("QT_SCALE_FACTOR");
    return factor;
}

}  // namespace tandora
