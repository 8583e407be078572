#include "ui/sound/click.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdint>
#include <system_error>
#include <type_traits>

#include "files/gate.h"
#include "ui/sound/audio_quiet.h"

namespace tandora {

// SDL2_mixer and what it pulls in (SDL, codecs, sound-server clients: some
// forty libraries) are loaded by the opening thread rather than linked:
// loading them at program start held up the first frame by tens of
// milliseconds. Only these functions are used.
struct SdlApi {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

namespace {

// Loads the library once per process and keeps it: SDL leaves threads and
// handlers behind. Null when the library or one of the functions is missing,
// and the click is then silent.
const SdlApi* LoadSdl() {
    static const SdlApi* const api = []() -> const SdlApi* {
        void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!mixer) return nullptr;
        static SdlApi found;
        bool complete = true;
        auto get = [&](auto& function, const char* name) {
            // The mixer's handle also finds the symbols of SDL, which it depends on.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(mixer, name));
            complete = complete && function;
        };
        get(found.SetHint, "SDL_SetHint");
        get(found.InitSubSystem, "SDL_InitSubSystem");
        get(found.QuitSubSystem, "SDL_QuitSubSystem");
        get(found.TLSCleanup, "SDL_TLSCleanup");
        get(found.RWFromConstMem, "SDL_RWFromConstMem");
        get(found.OpenAudio, "Mix_OpenAudio");
        get(found.LoadWAV_RW, "Mix_LoadWAV_RW");
        get(found.PlayChannelTimed, "Mix_PlayChannelTimed");
        get(found.HaltChannel, "Mix_HaltChannel");
        get(found.FreeChunk, "Mix_FreeChunk");
        get(found.CloseAudio, "Mix_CloseAudio");
        get(found.Playing, "Mix_Playing");
        return complete ? &found : nullptr;
    }();
    return api;
}

// The click is a few kilobytes; no sound the game plays comes near this.
constexpr std::uint64_t kMaxSoundBytes = 1 << 20;

// About 12 ms at 44.1 kHz, so a click follows its tick closely.
constexpr int kBufferFrames = 512;

// SDL's audio state is process-wide. Opening and closing take this lock; a
// click only tries it and stays silent rather than wait for another opener.
std::mutex& SdlMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::thread SdlClick::StartThread(std::function<void()> run) { return std::thread(std::move(run)); }

// Playing on its channel again cuts the last sound short.
SdlClick::SdlClick(std::string wavPath, Opening when, int channel, ThreadStarter startThread)
    : path_(std::move(wavPath)), channel_(channel), startThread_(startThread) {
    if (when == Opening::Now) StartOpening();
}

void SdlClick::StartOpening() {
    if (opener_.joinable() || Settled()) return;
    try {
        opener_ = startThread_([this] { Open(); });
    } catch (const std::system_error&) {
        // No thread to be had (a process or thread limit): no click.
        Settle(State::Silent);
    }
}

void SdlClick::Settle(State result) {
    {
        std::lock_guard lock(settledMutex_);
        state_.store(result, std::memory_order_release);
    }
    settledCv_.notify_all();
}

SdlClick::~SdlClick() {
    if (opener_.joinable()) opener_.join();
    std::lock_guard lock(SdlMutex());
    if (audioOpen_) {
        sdl_->HaltChannel(channel_);
        if (chunk_) sdl_->FreeChunk(chunk_);
        sdl_->CloseAudio();
    }
    if (subsystemUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlClick::Open() {
    // Read through the gate before anything is opened: a FIFO, a device or
    // an endless file named like the sound is refused at once, and no read
    // can hold this thread, or the exit that joins it.
    const files::GatedRead sound = files::ReadGated(path_, kMaxSoundBytes);
    if (!sound.error.empty()) {
        Settle(State::Silent);
        return;
    }
    State result = State::Silent;
    {
        std::lock_guard lock(SdlMutex());
        sdl_ = LoadSdl();
        if (sdl_) {
            const AlsaQuiet quiet;  // while the back ends are probed
            // At normal priority: SDL_AUDIODRIVER, when the user has set it, wins.
            sdl_->SetHint(SDL_HINT_AUDIODRIVER, kAudioDriverOrder);
            sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tandora");
            subsystemUp_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
            if (subsystemUp_)
                audioOpen_ = sdl_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
            if (audioOpen_) {
                // The chunk is decoded into memory of its own; the reader is freed whatever happens.
                if (SDL_RWops* bytes = sdl_->RWFromConstMem(sound.bytes.data(), int(sound.bytes.size())))
                    chunk_ = sdl_->LoadWAV_RW(bytes, 1);
            }
            if (chunk_) result = State::Ready;
            // SDL keeps per-thread data (its error text) for threads it did not
            // start; this one ends here.
            sdl_->TLSCleanup();
        }
    }
    Settle(result);
}

void SdlClick::WaitUntilSettled() {
    StartOpening();
    std::unique_lock lock(settledMutex_);
    settledCv_.wait(lock, [this] { return state_.load(std::memory_order_acquire) != State::Opening; });
}

void SdlClick::PlayClick() {
    if (!Ready()) return;
    std::unique_lock lock(SdlMutex(), std::try_to_lock);
    if (!lock.owns_lock()) return;
    sdl_->PlayChannelTimed(channel_, chunk_, 0, -1);
}

bool SdlClick::Playing() const {
    if (!Ready()) return false;
    std::lock_guard lock(SdlMutex());
    return sdl_->Playing(channel_) != 0;
}

}  // namespace tandora
