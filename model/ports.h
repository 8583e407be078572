// What the game model needs from the world around it: the window's read-outs
// and message box, the table scene, the spin timer, the click, a random source
// and a few platform facts. The Qt main window implements these; tests use
// plain fakes, so the rules run without a display.
#pragma once

#include <cstdint>
#include <string>

#include "model/money.h"

namespace tandora {

// 24-bit RGB, 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kGreen = 0x008000;

// A rectangle in pixels of the 640 x 600 table picture; right and bottom exclusive.
struct RectF {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

// The read-outs, the message box and the players' names of the main window.
class Display {
public:
    virtual ~Display() = default;
    virtual void ShowResult(std::int32_t number, Rgb colour) = 0;
    virtual void ShowTotalStake(int player, Money value) = 0;
    virtual void ShowWin(int player, Money value) = 0;
    // Shows the value, then lights it red below 0 and white otherwise.
    virtual void ShowBalance(int player, Money value) = 0;
    // Modal box with one OK button; returns when it is closed. Plain text.
    virtual void ShowNotice(const std::string& text) = 0;
    // Current text of the player's name box (UTF-8).
    virtual std::string PlayerName(int player) const = 0;
};

// The layered table picture. Layer indexes 0..313, sprites 0..9.
class Scene {
public:
    virtual ~Scene() = default;
    // Loads the sprites and background from exeFolder + "pix/..." and creates
    // the kLayerCount layers. Throws std::runtime_error naming the file on failure.
    virtual void BuildScene(const std::string& exeFolder) = 0;
    virtual void BeginSceneUpdate() = 0;
    virtual void EndSceneUpdate() = 0;
    virtual void SetLayerSprite(int layer, int sprite) = 0;
    virtual void SetLayerVisible(int layer, bool shown) = 0;
    virtual void SetLayerRect(int layer, RectF rect) = 0;
    // Shows the layer as a stack of chips holding the amount (above 0), with
    // the amount written on it: for a stake that is no one chip's value.
    virtual void SetLayerStack(int layer, std::int32_t amount) = 0;
};

// One batch of scene changes for as long as it lives, closed even when a rule
// throws, so that the scene never stays inside a batch that will not repaint.
class SceneBatch {
public:
    explicit SceneBatch(Scene& scene) : scene_(scene) { scene_.BeginSceneUpdate(); }
    ~SceneBatch() { scene_.EndSceneUpdate(); }
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

private:
    Scene& scene_;
};

// The spin timer. Setting the interval while it runs restarts its countdown.
class SpinTimer {
public:
    virtual ~SpinTimer() = default;
    virtual std::uint32_t Interval() const = 0;
    virtual void SetInterval(std::uint32_t ms) = 0;
    virtual std::int32_t Tag() const = 0;
    virtual void SetTag(std::int32_t tag) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// Starts the click and returns at once; never fails, never waits.
class Click {
public:
    virtual ~Click() = default;
    virtual void PlayClick() = 0;
};

// Uniform whole numbers, re-seedable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // A whole number drawn uniformly from 0 to n - 1 (n >= 1).
    virtual std::int32_t Draw(std::int32_t n) = 0;
};

// Facts of the running process.
class Platform {
public:
    virtual ~Platform() = default;
    // Folder of the running executable, ending with '/'.
    virtual std::string ExecutableFolder() const = 0;
    virtual std::uint32_t MillisecondsSinceMidnightUtc() const = 0;
};

struct GamePorts {
    Display& display;
    Scene& scene;
    SpinTimer& timer;
    Click& click;
    RandomSource& random;
    Platform& platform;
};

}  // namespace tandora
