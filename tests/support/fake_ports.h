// A plain stand-in for everything the game model asks of the window: one
// object that is the display, the scene, the spin timer, the click, the random
// source and the platform at once, so that every call lands in one ordered log.
//
// Besides the log it keeps what a real window would show (the last value of
// each read-out, the layers' sprites and visibility, the timer's properties),
// and counters. Set `recording` to false in long runs: then only the state and
// the counters are kept, and nothing grows.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/game.h"
#include "model/ports.h"
#include "model/wheel.h"

namespace tandora::testing {

// The calls of a log as a bag, for a check where their order is not what the
// game does (the read-outs and layers of one batch show together).
inline std::multiset<std::string> AnyOrder(const std::vector<std::string>& calls) {
    return std::multiset<std::string>(calls.begin(), calls.end());
}

// The entries of a log that begin with one of the prefixes, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& calls, std::initializer_list<const char*> prefixes) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        for (const char* prefix : prefixes)
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                break;
            }
    return kept;
}

class FakePorts final : public Display,
                        public Scene,
                        public SpinTimer,
                        public Click,
                        public RandomSource,
                        public Platform {
public:
    // --- what the tests set up ---
    bool recording = true;
    std::array<std::string, 3> names = {"", "Player 1", "Player 2"};
    std::string exeFolder = "/opt/tandora/bin/";
    std::uint32_t clock = 12345678;
    // Values Draw returns, front first. Draw with an empty script is a test error.
    std::deque<std::int32_t> script;
    // When set, BuildScene throws this message as std::runtime_error.
    std::string buildError;
    // Called with every entry as it happens, also when not recording; lets a
    // test look at the game in the middle of an operation.
    std::function<void(const std::string&)> observer;

    // --- what the model did ---
    std::vector<std::string> log;

    struct Counters {
        long results = 0, totals = 0, wins = 0, balances = 0, notices = 0;
        long builds = 0, sceneCalls = 0, clicks = 0, seeds = 0, draws = 0, timerSets = 0;
        long Total() const {
            return results + totals + wins + balances + notices + builds + sceneCalls + clicks + seeds + draws +
                   timerSets;
        }
    } count;

    // Read-outs as the window would show them; index 1 and 2 are the players.
    std::int32_t shownNumber = 0;
    Rgb shownColour = 0x1C293E;
    std::array<Money, 3> shownTotal{}, shownWin{}, shownBalance{1000, 1000, 1000};
    std::string lastNotice;

    // Table scene.
    std::array<int, kLayerCount> layerSprite{};
    std::array<bool, kLayerCount> layerShown{};
    // The amount a layer shows as a stack; 0 while it shows a sprite.
    std::array<std::int32_t, kLayerCount> layerStack{};
    int openBatches = 0;

    // Spin timer.
    std::uint32_t interval = 100;
    std::int32_t tag = 30;
    bool enabled = false;

    // Random source.
    std::vector<std::uint32_t> seeds;

    FakePorts() {
        layerSprite.fill(1);
        layerShown.fill(false);
    }

    GamePorts Ports() { return GamePorts{*this, *this, *this, *this, *this, *this}; }

    void ClearLog() { log.clear(); }

    // Display
    void ShowResult(std::int32_t number, Rgb colour) override {
        ++count.results;
        shownNumber = number;
        shownColour = colour;
        if (Logging()) Record("ShowResult " + std::to_string(number) + " " + ColourName(colour));
    }
    void ShowTotalStake(int player, Money value) override {
        ++count.totals;
        shownTotal.at(player) = value;
        if (Logging()) Record("ShowTotalStake " + std::to_string(player) + " " + std::to_string(value));
    }
    void ShowWin(int player, Money value) override {
        ++count.wins;
        shownWin.at(player) = value;
        if (Logging()) Record("ShowWin " + std::to_string(player) + " " + std::to_string(value));
    }
    void ShowBalance(int player, Money value) override {
        ++count.balances;
        shownBalance.at(player) = value;
        if (Logging()) Record("ShowBalance " + std::to_string(player) + " " + std::to_string(value));
    }
    void ShowNotice(const std::string& text) override {
        ++count.notices;
        lastNotice = text;
        if (Logging()) Record("ShowNotice " + text);
    }
    std::string PlayerName(int player) const override { return names.at(player); }

    // Scene
    void BuildScene(const std::string& folder) override {
        ++count.builds;
        if (Logging()) Record("BuildScene " + folder);
        if (!buildError.empty()) throw std::runtime_error(buildError);
    }
    void BeginSceneUpdate() override {
        ++count.sceneCalls;
        ++openBatches;
        if (Logging()) Record("BeginSceneUpdate");
    }
    void EndSceneUpdate() override {
        ++count.sceneCalls;
        --openBatches;
        if (Logging()) Record("EndSceneUpdate");
    }
    void SetLayerSprite(int layer, int sprite) override {
        ++count.sceneCalls;
        layerSprite.at(layer) = sprite;
        layerStack.at(layer) = 0;
        layerShown.at(layer) = true;
        if (Logging()) Record("SetLayerSprite " + std::to_string(layer) + " " + std::to_string(sprite));
    }
    void SetLayerVisible(int layer, bool shown) override {
        ++count.sceneCalls;
        layerShown.at(layer) = shown;
        if (Logging()) Record("SetLayerVisible " + std::to_string(layer) + (shown ? " true" : " false"));
    }
    void SetLayerStack(int layer, std::int32_t amount) override {
        ++count.sceneCalls;
        layerStack.at(layer) = amount;
        layerShown.at(layer) = true;
        if (Logging()) Record("SetLayerStack " + std::to_string(layer) + " " + std::to_string(amount));
    }
    void SetLayerRect(int layer, RectF) override {
        ++count.sceneCalls;
        if (Logging()) Record("SetLayerRect " + std::to_string(layer));
    }

    // SpinTimer
    std::uint32_t Interval() const override { return interval; }
    void SetInterval(std::uint32_t ms) override {
        ++count.timerSets;
        interval = ms;
        if (Logging()) Record("SetInterval " + std::to_string(ms));
    }
    std::int32_t Tag() const override { return tag; }
    void SetTag(std::int32_t value) override {
        ++count.timerSets;
        tag = value;
        if (Logging()) Record("SetTag " + std::to_string(value));
    }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool on) override {
        ++count.timerSets;
        enabled = on;
        if (Logging()) Record(on ? "SetEnabled true" : "SetEnabled false");
    }

    // Click
    void PlayClick() override {
        ++count.clicks;
        if (Logging()) Record("PlayClick");
    }

    // RandomSource
    void Seed(std::uint32_t seed) override {
        ++count.seeds;
        if (recording) seeds.push_back(seed);
        if (Logging()) Record("Seed " + std::to_string(seed));
    }
    std::int32_t Draw(std::int32_t n) override {
        ++count.draws;
        if (script.empty()) throw std::logic_error("FakePorts: Draw(" + std::to_string(n) + ") with no value scripted");
        const std::int32_t value = script.front();
        script.pop_front();
        if (value < 0 || value >= n)
            throw std::logic_error("FakePorts: scripted " + std::to_string(value) + " outside 0.." +
                                   std::to_string(n - 1));
        if (Logging()) Record("Draw " + std::to_string(n));
        return value;
    }

    // Platform
    std::string ExecutableFolder() const override { return exeFolder; }
    std::uint32_t MillisecondsSinceMidnightUtc() const override { return clock; }

    static std::string ColourName(Rgb colour) {
        switch (colour) {
            case kRed: return "red";
            case kBlack: return "black";
            case kGreen: return "green";
            default: return "#" + std::to_string(colour);
        }
    }

private:
    bool Logging() const { return recording || static_cast<bool>(observer); }
    void Record(std::string entry) {
        if (observer) observer(entry);
        if (recording) log.push_back(std::move(entry));
    }
};

// Starts a spin whose two draws are scripted: start interval 10 + startDraw,
// divisor 25 + divisorDraw.
inline void StartScriptedSpin(Game& game, FakePorts& ports, std::int32_t startDraw, std::int32_t divisorDraw) {
    ports.script = {startDraw, divisorDraw};
    game.StartSpin();
}

// Runs the stop tick of a spin that lands on `number`, as if the wheel had
// been turning: the ball one pocket before it, the interval past the threshold.
inline void StopOn(Game& game, FakePorts& ports, std::int32_t number) {
    int pocket = 0;
    while (pocket + 1 < kPocketCount && WheelOrder[pocket] != number) ++pocket;
    game.State().BallPosition = (pocket + kPocketCount - 1) % kPocketCount;
    game.State().Spinning = true;
    ports.enabled = true;
    ports.interval = kStopThreshold + 1;
    ports.tag = 25;
    game.SpinTick();
}

// Runs ticks until the timer stops; returns how many there were. Gives up
// (returning a negative count) after `limit` ticks, so a broken stop cannot hang.
inline int RunSpin(Game& game, FakePorts& ports, int limit = 10000) {
    int ticks = 0;
    while (ports.enabled) {
        if (++ticks > limit) return -1;
        game.SpinTick();
    }
    return ticks;
}

// --- single ports, for putting in place of one part of the real window -------

// Draws follow a script, round and round.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> script = {0, 0}) : script_(std::move(script)) {}
    // The next spin starts at startInterval (10..29) and decays by decayDivisor (25..79).
    void Force(std::int32_t startInterval, std::int32_t decayDivisor) {
        script_ = {startInterval - 10, decayDivisor - 25};
        draws = 0;
    }
    void Seed(std::uint32_t) override { ++seeds; }
    std::int32_t Draw(std::int32_t) override { return script_[std::size_t(draws++) % script_.size()]; }
    int seeds = 0;
    int draws = 0;

private:
    std::vector<std::int32_t> script_;
};

class CountingClick final : public Click {
public:
    void PlayClick() override { ++clicks; }
    long clicks = 0;
};

// The executable's folder and the time of day, as the test sets them.
class SetPlatform final : public Platform {
public:
    explicit SetPlatform(std::string folder, std::uint32_t now = 12345) : folder(std::move(folder)), now(now) {}
    std::string ExecutableFolder() const override { return folder; }
    std::uint32_t MillisecondsSinceMidnightUtc() const override { return now; }
    std::string folder;
    std::uint32_t now;
};

}  // namespace tandora::testing
