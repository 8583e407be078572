#pragma once
// The folder of the running executable, as the system's own bytes: a name
// that is not UTF-8 and a path longer than the system hands out in one call
// both come back as they are, so that files beside the executable are found.
#include <string>

namespace tandora::files {

// The folder with '/' at the end; empty only when the system tells nothing.
std::string ExecutableFolder();

// `path` made absolute against the current folder, bytes kept as they are.
std::string AbsolutePath(const std::string& path);

// The folder part of `file`, with '/' at the end ("./" for a bare name).
std::string FolderOf(const std::string& file);

}  // namespace tandora::files
