// The font configuration read ahead: its first use reads the configuration
// files and the font caches, some milliseconds that the window's first text
// would otherwise wait for at start.
#pragma once

#include <thread>

namespace tandora {

class FontsWarmUp {
public:
    // Starts reading on a thread of its own; where no thread can be had, or
    // none is to be spent (`onThread` false), nothing is read ahead and the
    // first text reads it as it always would.
    explicit FontsWarmUp(bool onThread = true);
    // Returns once the reading is done. Call it before the first use of a
    // font: a use while it reads would read everything a second time.
    void Wait();

private:
    std::jthread reader_;
};

}  // namespace tandora
