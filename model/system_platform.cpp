/*
 * Finds the running executable's folder through /proc and the UTC time of day from the system
 * clock.
 */
#include "model/system_platform.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace tandora {

std::string SystemPlatform::ExecutableFolder() const {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "./";
    std::string folder = exe.parent_path().string();
    // An executable directly under the root has the parent "/", which already ends in a slash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::uint32_t SystemPlatform::MillisecondsSinceMidnightUtc() const {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // Flooring to days gives UTC midnight, so the count stays below 86,400,000.
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

}  // namespace tandora
