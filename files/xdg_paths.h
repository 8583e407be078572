// The XDG base directory variables as their rules read them: a path
// that is not absolute is invalid and is ignored, so that a relative
// XDG_DATA_HOME never puts the game's save in whatever folder it was started
// from. Plain C++ on POSIX, no Qt.
#pragma once

namespace tandora::files {

// Unsets XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_CACHE_HOME and
// XDG_RUNTIME_DIR when they are not absolute, and drops the relative entries
// of XDG_DATA_DIRS and XDG_CONFIG_DIRS (unset when none is left), so that
// every reader after this takes the defaults in their place. Call it before
// anything reads them.
void IgnoreRelativeXdgPaths();

}  // namespace tandora::files
