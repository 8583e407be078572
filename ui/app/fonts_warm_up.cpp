#include "ui/app/fonts_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace tandora {

FontsWarmUp::FontsWarmUp(bool onThread) {
    if (!onThread) return;
    try {
        reader_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads it on first use.
    }
}

void FontsWarmUp::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace tandora
