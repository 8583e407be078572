/*
 * Judges a folder from a single lstat and returns the first objection as text; MakePrivateFolder
 * creates the folder, then leaves the verdict to the same check.
 */
#include "files/own_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tandora::files {

std::string OwnFolderError(const std::string& path, OtherUsers others) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        // Kept before the message is built, as an allocation there could change errno.
        const int error = errno;
        return path + ": " + (error == ENOENT ? std::string("does not exist") : std::strerror(error));
    }
    if (S_ISLNK(st.st_mode)) return path + ": is a link, not a folder of this user's";
    if (!S_ISDIR(st.st_mode)) return path + ": is not a folder";
    if (st.st_uid != ::geteuid()) return path + ": belongs to another user";
    // Mode 0755 leaves 055 under the mask 077 and is refused, but leaves 0 under 022 and passes.
    const mode_t open = st.st_mode & (others == OtherUsers::Shut ? 077 : 022);
    if (open != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
        return path + ": other users may " + (others == OtherUsers::Shut ? "enter" : "write in") + " it (mode " + mode +
               ")";
    }
    return {};
}

std::string MakePrivateFolder(const std::string& path) {
    // EEXIST is no failure yet: what holds the name is judged below.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return path + ": cannot be made (" + std::strerror(errno) + ")";
    return OwnFolderError(path, OtherUsers::Shut);
}

}  // namespace tandora::files
