#include "ui/click.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tandora {

namespace {

// One channel for the click: playing on it again cuts the last click short.
constexpr int kChannel = 0;
// About 12 ms at 44.1 kHz, so a click follows its tick closely.
constexpr int kBufferFrames = 512;

// SDL's audio state is process-wide. Opening and closing take this lock; a
// click only tries it and stays silent rather than wait for another opener.
std::mutex& SdlMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

SdlClick::SdlClick(std::string wavPath) : path_(std::move(wavPath)) {
    opener_ = std::thread([this] { Open(); });
}

SdlClick::~SdlClick() {
    if (opener_.joinable()) opener_.join();
    std::lock_guard lock(SdlMutex());
    if (audioOpen_) {
        Mix_HaltChannel(kChannel);
        if (chunk_) Mix_FreeChunk(chunk_);
        Mix_CloseAudio();
    }
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlClick::Open() {
    State result = State::Silent;
    {
        std::lock_guard lock(SdlMutex());
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tandora");
        subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (subsystemUp_) audioOpen_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (audioOpen_) chunk_ = Mix_LoadWAV(path_.c_str());
        if (chunk_) result = State::Ready;
        // SDL keeps per-thread data (its error text) for threads it did not
        // start; this one ends here.
        SDL_TLSCleanup();
    }
    {
        std::lock_guard lock(settledMutex_);
        state_.store(result, std::memory_order_release);
    }
    settledCv_.notify_all();
}

void SdlClick::WaitUntilSettled() {
    std::unique_lock lock(settledMutex_);
    settledCv_.wait(lock, [this] { return state_.load(std::memory_order_acquire) != State::Opening; });
}

void SdlClick::PlayClick() {
    if (!Ready()) return;
    std::unique_lock lock(SdlMutex(), std::try_to_lock);
    if (!lock.owns_lock()) return;
    Mix_PlayChannel(kChannel, chunk_, 0);
}

bool SdlClick::Playing() const {
    if (!Ready()) return false;
    std::lock_guard lock(SdlMutex());
    return Mix_Playing(kChannel) != 0;
}

}  // namespace tandora
