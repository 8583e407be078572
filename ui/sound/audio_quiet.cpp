/*
 * Swaps ALSA's process-wide error handler for one that prints nothing, and puts the old one back
 * on destruction. The library is looked up once, at run time, and constructor and destructor share
 * that result.
 */
#include "ui/sound/audio_quiet.h"

#include <cstdarg>  // before alsa/error.h, which uses va_list

#include <alsa/error.h>
#include <dlfcn.h>

namespace tandora {

namespace {

struct AlsaErrorApi {
    decltype(&snd_lib_error_set_handler) setHandler = nullptr;
    snd_lib_error_handler_t* current = nullptr;  // the library's handler variable
};

// Null when libasound is not there.
const AlsaErrorApi* LoadAlsa() {
    static const AlsaErrorApi* const api = []() -> const AlsaErrorApi* {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static AlsaErrorApi found;
        found.setHandler = reinterpret_cast<decltype(found.setHandler)>(dlsym(library, "snd_lib_error_set_handler"));
        found.current = static_cast<snd_lib_error_handler_t*>(dlsym(library, "snd_lib_error"));
        // Both symbols are required: without the variable the old handler could not be read, and
        // so not restored.
        return found.setHandler && found.current ? &found : nullptr;
    }();
    return api;
}

void DropMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaQuiet::AlsaQuiet() {
    const AlsaErrorApi* alsa = LoadAlsa();
    if (!alsa) return;
    // Read before the swap, since setHandler overwrites this variable.
    previous_ = reinterpret_cast<void (*)()>(*alsa->current);
    silenced_ = alsa->setHandler(&DropMessage) == 0;
}

AlsaQuiet::~AlsaQuiet() {
    // silenced_ is set only after LoadAlsa gave a result, and that result is cached, so it cannot
    // be null here.
    if (silenced_) LoadAlsa()->setHandler(reinterpret_cast<snd_lib_error_handler_t>(previous_));
}

}  // namespace tandora
