// Keeps the search for a sound output off the terminal. Without a sound card,
// ALSA reports every step of its failed probe on standard error through its
// library-wide error handler; a game that simply stays silent should not.
#pragma once

namespace tandora {

// The order in which SDL tries its audio back ends when the user has not set
// SDL_AUDIODRIVER: the sound servers first (PulseAudio, which PipeWire also
// serves, then PipeWire's own protocol), the bare ALSA device last. Back ends
// whose libraries print their own connection failures are left out.
inline constexpr const char* kAudioDriverOrder = "pulseaudio,pipewire,alsa";

// While one exists, ALSA's error messages are dropped; the handler in place
// before is put back when it goes. libasound is loaded for this and kept, so
// SDL later opens the same copy; without it there is nothing to silence. Not
// for use from two threads at once: the handler is process-wide.
class AlsaQuiet {
public:
    AlsaQuiet();
    ~AlsaQuiet();
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    void (*previous_)() = nullptr;  // the handler to put back
    bool silenced_ = false;
};

}  // namespace tandora
