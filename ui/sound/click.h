// The click of the ball on a pocket, played through SDL2_mixer. The audio
// device is opened and the sound loaded on a thread of its own, so neither the
// start of the program nor a tick ever waits on the sound server. Until that is
// done, and for good when there is no device or no sound file, the click is
// silent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "model/ports.h"

struct Mix_Chunk;

namespace tandora {

struct SdlApi;

class SdlClick : public Click {
public:
    // Now: the opening thread starts at once. Later: it starts with
    // StartOpening(), so that a program can open the sound once its window is
    // up; loading the sound libraries alongside the start delays the first frame.
    enum class Opening { Now, Later };
    // Each sound plays on a channel of its own, so one never cuts the other short.
    // The opening thread is started by startThread, which may throw
    // std::system_error as std::thread does when no thread can be had; the
    // sound is then silent.
    using ThreadStarter = std::thread (*)(std::function<void()> run);
    static std::thread StartThread(std::function<void()> run);
    explicit SdlClick(std::string wavPath, Opening when = Opening::Now, int channel = 0,
                      ThreadStarter startThread = &StartThread);
    ~SdlClick() override;
    SdlClick(const SdlClick&) = delete;
    SdlClick& operator=(const SdlClick&) = delete;

    // Restarts the click on its channel; returns at once.
    void PlayClick() override;

    // The device is open and the sound loaded.
    bool Ready() const { return state_.load(std::memory_order_acquire) == State::Ready; }
    // The opening thread has finished, one way or the other.
    bool Settled() const { return state_.load(std::memory_order_acquire) != State::Opening; }
    // Starts the opening thread unless it has started; GUI thread only.
    void StartOpening();
    // Waits until the opening thread has finished, one way or the other
    // (starting it if need be).
    void WaitUntilSettled();
    // The click's channel is sounding.
    bool Playing() const;

private:
    enum class State { Opening, Ready, Silent };
    void Open();
    void Settle(State result);

    const std::string path_;
    const int channel_;
    const ThreadStarter startThread_;
    std::atomic<State> state_{State::Opening};
    // Written by the opening thread before it settles.
    const SdlApi* sdl_ = nullptr;  // null: SDL2_mixer could not be loaded
    Mix_Chunk* chunk_ = nullptr;
    bool subsystemUp_ = false;
    bool audioOpen_ = false;
    std::mutex settledMutex_;
    std::condition_variable settledCv_;
    std::thread opener_;
};

}  // namespace tandora
