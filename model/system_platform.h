// Facts of the running process, read from the operating system.
#pragma once

#include <cstdint>
#include <string>

#include "model/ports.h"

namespace tandora {

class SystemPlatform final : public Platform {
public:
    // The folder of /proc/self/exe with its trailing '/'; "./" if that cannot be read.
    std::string ExecutableFolder() const override;
    std::uint32_t MillisecondsSinceMidnightUtc() const override;
};

}  // namespace tandora
