// The XDG variables as the base directory rules read them: a relative path is
// ignored, as if the variable were not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "files/xdg_paths.h"

namespace tandora::files {
namespace {

// Copies the value, because a later setenv or unsetenv may invalidate the pointer from getenv;
// nullopt means unset, which stays distinct from set but empty.
std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Takes what Get returns, so a saved state, unset included, can be put back exactly.
void Set(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// A nullopt in `read` demands that the variable be gone, not merely empty.
struct Case {
    const char* name;
    std::optional<std::string> given;
    std::optional<std::string> read;
};

TEST(XdgPaths, RelativePathsAreIgnoredAndAbsoluteOnesKept) {
    // Lists are judged entry by entry: "::/etc/xdg:" keeps just "/etc/xdg", while "share:other"
    // keeps nothing and ends up unset. "~/state" counts as relative, since it does not start with
    // a slash.
    const Case cases[] = {
        {"XDG_DATA_HOME", "relative/data", std::nullopt},
        {"XDG_DATA_HOME", "./data", std::nullopt},
        {"XDG_DATA_HOME", "", std::nullopt},
        {"XDG_DATA_HOME", "/home/ana/.data", "/home/ana/.data"},
        {"XDG_DATA_HOME", std::nullopt, std::nullopt},
        {"XDG_CONFIG_HOME", "config", std::nullopt},
        {"XDG_CONFIG_HOME", "/etc/ana", "/etc/ana"},
        {"XDG_STATE_HOME", "~/state", std::nullopt},
        {"XDG_CACHE_HOME", "cache", std::nullopt},
        {"XDG_RUNTIME_DIR", "run", std::nullopt},
        {"XDG_DATA_DIRS", "/usr/local/share:share:/usr/share", "/usr/local/share:/usr/share"},
        {"XDG_DATA_DIRS", "share:other", std::nullopt},
        {"XDG_CONFIG_DIRS", "/etc/xdg", "/etc/xdg"},
        {"XDG_CONFIG_DIRS", "::/etc/xdg:", "/etc/xdg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.given.value_or("(unset)"));
        const std::optional<std::string> before = Get(c.name);
        Set(c.name, c.given);
        IgnoreRelativeXdgPaths();
        EXPECT_EQ(Get(c.name), c.read);
        // EXPECT_EQ does not return on a mismatch, so the earlier value is restored even then.
        Set(c.name, before);
    }
}

}  // namespace
}  // namespace tandora::files
