/*
 * Checks that AlsaQuiet silences ALSA's error messages for exactly its own lifetime and then
 * restores the handler it found. Both tests provoke a message by opening a device that does not
 * exist, before or after the silenced scope as well as inside it. One reads what reaches standard
 * error, the other counts calls to a handler of its own.
 */
#include "ui/sound/audio_quiet.h"

#include <alsa/asoundlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tandora {
namespace {

// What the process writes to standard error while `action` runs.
template <typename Action>
std::string StandardErrorOf(Action action) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    if (!capture) return "(no capture file)";
    const int saved = dup(STDERR_FILENO);
    // Redirecting the descriptor, not just the stream, also catches text written from inside the
    // ALSA library.
    dup2(fileno(capture), STDERR_FILENO);
    action();
    // Text still buffered must reach the capture file before the old descriptor returns.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += char(c);
    std::fclose(capture);
    return text;
}

// ALSA reports a device name it does not know through its error handler.
void OpenUnknownDevice() {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "tandora_no_such_device", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0)
        snd_pcm_close(pcm);
}

TEST(AlsaQuiet, DropsAlsasMessagesOnlyWhileItLives) {
    const std::string before = StandardErrorOf(OpenUnknownDevice);
    // Without this, the empty text expected below would prove nothing.
    ASSERT_NE(before.find("tandora_no_such_device"), std::string::npos)
        << "ALSA did not report the unknown device, so there is nothing to silence: '" << before << "'";

    std::string during;
    {
        const AlsaQuiet quiet;
        during = StandardErrorOf(OpenUnknownDevice);
    }
    EXPECT_EQ(during, "");

    const std::string after = StandardErrorOf(OpenUnknownDevice);
    EXPECT_NE(after.find("tandora_no_such_device"), std::string::npos) << "ALSA's messages stayed off: '" << after << "'";
}

int ownHandlerCalls = 0;
void OwnHandler(const char*, int, const char*, int, const char*, ...) { ++ownHandlerCalls; }

TEST(AlsaQuiet, PutsBackTheHandlerThatWasThere) {
    snd_lib_error_set_handler(&OwnHandler);
    ownHandlerCalls = 0;
    {
        const AlsaQuiet quiet;
        OpenUnknownDevice();
        EXPECT_EQ(ownHandlerCalls, 0) << "the handler in place before saw a message while silenced";
    }
    OpenUnknownDevice();
    EXPECT_GT(ownHandlerCalls, 0) << "the handler in place before was not put back";
    // Null brings back ALSA's default handler, so later tests in the process don't keep this one.
    snd_lib_error_set_handler(nullptr);
}

}  // namespace
}  // namespace tandora
