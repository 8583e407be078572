// The click of the ball on a pocket, played through SDL2_mixer. The audio
// device is opened and the sound loaded on a thread of its own, so neither the
// start of the program nor a tick ever waits on the sound server. Until that is
// done, and for good when there is no device or no sound file, the click is
// silent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "model/ports.h"

struct Mix_Chunk;

namespace tandora {

class SdlClick : public Click {
public:
    explicit SdlClick(std::string wavPath);
    ~SdlClick() override;
    SdlClick(const SdlClick&) = delete;
    SdlClick& operator=(const SdlClick&) = delete;

    // Restarts the click on its channel; returns at once.
    void PlayClick() override;

    // The device is open and the sound loaded.
    bool Ready() const { return state_.load(std::memory_order_acquire) == State::Ready; }
    // The opening thread has finished, one way or the other.
    bool Settled() const { return state_.load(std::memory_order_acquire) != State::Opening; }
    // Waits until the opening thread has finished, one way or the other.
    void WaitUntilSettled();
    // The click's channel is sounding.
    bool Playing() const;

private:
    enum class State { Opening, Ready, Silent };
    void Open();

    const std::string path_;
    std::atomic<State> state_{State::Opening};
    Mix_Chunk* chunk_ = nullptr;  // written by the opening thread before Ready
    bool subsystemUp_ = false;
    bool audioOpen_ = false;
    std::mutex settledMutex_;
    std::condition_variable settledCv_;
    std::thread opener_;
};

}  // namespace tandora
