#include "files/exe_folder.h"

#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace tandora::files {
namespace {

// The target of a symbolic link, however long; empty if it cannot be read.
std::string ReadLink(const char* link) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link, target.data(), target.size());
        if (n < 0) return {};
        if (std::size_t(n) < target.size()) {
            target.resize(std::size_t(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::string CurrentFolder() {
    // glibc sizes the buffer itself and walks up the folders when the path
    // is longer than the kernel hands out.
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string();
}

// The path the program was started by, made absolute and with its links
// followed: what /proc/self/exe says when the kernel cannot say it.
std::string StartedAs() {
    const char* given = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (!given || !*given) return {};
    std::string path = given;
    path = AbsolutePath(path);
    // Links followed one by one, so that a long path needs no single call
    // that takes all of it; a loop ends after as many steps as the kernel allows.
    for (int step = 0; step < 40; ++step) {
        struct stat st {};
        if (path.size() >= 4096 || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        const std::string target = ReadLink(path.c_str());
        if (target.empty()) break;
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    return path;
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::size_t from = 0;
    while (path.compare(from, 2, "./") == 0) from += 2;
    return CurrentFolder() + "/" + path.substr(from);
}

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return "./";
    return file.substr(0, slash + 1);
}

std::string ExecutableFolder() {
    std::string exe = ReadLink("/proc/self/exe");
    if (exe.empty() || exe.front() != '/') exe = StartedAs();
    if (exe.empty()) return {};
    return FolderOf(exe);
}

}  // namespace tandora::files
