// A scratch folder to stand for the game's own, at any path the system can
// run a program from.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tandora::testing {

namespace fs = std::filesystem;

// A scratch executable folder: a copy of the generated pix/ (its 1x files) and, if asked,
// of the game. The folder is made one name at a time, so that its path may
// be longer than the system takes in one call.
class ScratchExe {
public:
    // `game`: the program to copy in as "tandora"; none if empty.
    explicit ScratchExe(const std::string& folderName = "exe", const std::string& game = "") {
        std::string base = (fs::temp_directory_path() / "tandora-hostile-XXXXXX").string();
        if (!::mkdtemp(base.data())) throw std::runtime_error("no scratch folder");
        root_ = base;
        folder_ = root_ + "/" + folderName + "/";
        int at = ::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        std::size_t from = 0;
        const std::string names = folderName + "/pix";
        while (at >= 0 && from < names.size()) {
            const std::size_t slash = std::min(names.find('/', from), names.size());
            const std::string name = names.substr(from, slash - from);
            ::mkdirat(at, name.c_str(), 0755);
            const int next = ::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(at);
            at = next;
            from = slash + 1;
        }
        if (at < 0) throw std::runtime_error("cannot make " + folder_);
        // The files of pix/ itself: the folders of the larger sets (2x/, 3x/)
        // are left out, the game falls back to these without them.
        for (const auto& entry : fs::directory_iterator(TANDORA_PIX_DIR))
            if (entry.is_regular_file()) CopyInto(at, entry.path(), entry.path().filename().string(), 0644);
        if (!game.empty()) {
            const int exe = ::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            CopyInto(exe, game, "tandora", 0755);
            ::close(exe);
        }
        ::close(at);
    }
    ~ScratchExe() {
        // rm walks folders deeper than one path can name.
        const std::string command = "rm -rf '" + root_ + "'";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", root_.c_str());
    }
    ScratchExe(const ScratchExe&) = delete;
    ScratchExe& operator=(const ScratchExe&) = delete;
    // The executable's folder, '/' at the end.
    const std::string& Folder() const { return folder_; }
    std::string Pix(const std::string& name) const { return folder_ + "pix/" + name; }

private:
    static void CopyInto(int folder, const fs::path& from, const std::string& name, mode_t mode) {
        std::ifstream in(from, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const int out = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode);
        const bool written = out >= 0 && ::write(out, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        if (out >= 0) ::close(out);
        if (!written || bytes.empty()) throw std::runtime_error("cannot copy " + from.string());
    }
    std::string root_;
    std::string folder_;
};

}  // namespace tandora::testing
