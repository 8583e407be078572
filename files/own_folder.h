// A folder no other local user can put anything in, for what another user
// must not be able to stand in for (the game's socket). Only looked at, never
// followed through a link, never changed; the one thing made is a missing
// private folder. Plain C++ on POSIX, no Qt.
#pragma once

#include <string>

namespace tandora::files {

enum class OtherUsers {
    Shut,     // mode 0700: no one else may even enter it
    MayLook,  // no one else may write in it
};

// Empty when `path` is a folder itself (not a link to one), owned by this
// user and open to other users no more than `others` allows; otherwise
// "<path>: <why not>".
std::string OwnFolderError(const std::string& path, OtherUsers others);

// Makes `path` with mode 0700 if nothing is there, then looks at it as
// OwnFolderError does with OtherUsers::Shut: a folder another user made in
// its place is refused and left as it is.
std::string MakePrivateFolder(const std::string& path);

}  // namespace tandora::files
