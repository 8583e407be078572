#include "ui/sound/click.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace tandora {
namespace {

// 20 ms of 16-bit mono PCM at 22050 Hz.
QByteArray ShortWav() {
    const std::uint32_t frames = 441;
    QByteArray data;
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
    data.append("RIFF");
    put32(36 + frames * 2);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(22050 * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) put16(std::uint16_t((i % 20 < 10) ? 8000 : -8000));
    return data;
}

// The audio driver SDL uses is chosen through the environment.
class DriverScope {
public:
    explicit DriverScope(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverScope() {
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

// Writes bytes to a file of the folder and returns its path.
std::string WriteFile(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    file.write(bytes);
    return path.toStdString();
}

TEST(Click, PlaysWhenDeviceAndSoundAreThereAndIsSilentOtherwise) {
    QTemporaryDir folder;
    const std::string wav = WriteFile(folder, "sound7.wav", ShortWav());
    const std::string missing = folder.filePath(QStringLiteral("none.wav")).toStdString();
    const std::string notASound = WriteFile(folder, "bad.wav", "not a sound at all");

    struct Case {
        const char* what;
        const char* driver;  // "dummy" is SDL's device that needs no hardware
        std::string path;
        bool plays;
    };
    const Case cases[] = {
        {"device and sound", "dummy", wav, true},
        {"no sound file", "dummy", missing, false},
        {"not a sound", "dummy", notASound, false},
        {"no audio device", "no-such-driver", wav, false},
    };
    for (const Case& c : cases) {
        DriverScope driver(c.driver);
        SdlClick click(c.path, SdlClick::Opening::Later);
        // Before the device is open a click is silent and opens nothing.
        click.PlayClick();
        EXPECT_FALSE(click.Settled()) << c.what;
        EXPECT_FALSE(click.Playing()) << c.what;
        click.WaitUntilSettled();
        EXPECT_EQ(click.Ready(), c.plays) << c.what;
        EXPECT_FALSE(click.Playing()) << c.what << ": the early click was dropped, not kept for later";
        for (int tick = 0; tick < 3; ++tick) click.PlayClick();
        EXPECT_EQ(click.Playing(), c.plays) << c.what;
    }
}

// Clicks destroyed while their device is still opening close what they
// opened: the next click still gets the device and plays.
TEST(Click, CanBeDestroyedWhileTheDeviceIsStillOpening) {
    DriverScope driver("dummy");
    QTemporaryDir folder;
    const std::string wav = WriteFile(folder, "sound7.wav", ShortWav());
    for (int i = 0; i < 5; ++i) {
        SdlClick click(i % 2 == 0 ? wav : "/nonexistent/sound7.wav");
        click.PlayClick();
    }
    SdlClick next(wav);
    next.WaitUntilSettled();
    EXPECT_TRUE(next.Ready());
    next.PlayClick();
    EXPECT_TRUE(next.Playing());
}

}  // namespace
}  // namespace tandora
