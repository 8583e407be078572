/*
 * Edits the process environment in place, first the single-path variables, then the
 * colon-separated lists, so it must run before other threads touch the environment.
 */
#include "files/xdg_paths.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tandora::files {

void IgnoreRelativeXdgPaths() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // An empty value starts with its terminating null, so it is unset too.
        if (value && value[0] != '/') ::unsetenv(name);
    }
    for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        const std::string list = value;
        std::string kept;
        // "/a:b:/c" becomes "/a:/c". After the last colon npos is cut to the list's length, so
        // from ends beyond it and the loop stops.
        for (std::size_t from = 0; from <= list.size();) {
            const std::size_t colon = std::min(list.find(':', from), list.size());
            const std::string entry = list.substr(from, colon - from);
            if (!entry.empty() && entry.front() == '/') kept += (kept.empty() ? "" : ":") + entry;
            from = colon + 1;
        }
        // A list that is set but empty ends here too and stays set.
        if (kept == list) continue;
        if (kept.empty())
            ::unsetenv(name);
        else
            ::setenv(name, kept.c_str(), 1);
    }
}

}  // namespace tandora::files
