#include "model/game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/bet_layout.h"
#include "model/paying_spots.h"
#include "model/wheel.h"

namespace tandora {

namespace {

constexpr int kLastPocket = kPocketCount - 1;

bool IsChip(int chip) { return chip >= 1 && chip < static_cast<int>(ChipValues.size()); }

// The most the player's chips could return on any result: what a spin may
// add to the money the player owns.
Money LargestReturn(const GameState& state, int player, const BetCatalog& bets) {
    Money largest = 0;
    for (int pocket = 0; pocket < kPocketCount; ++pocket) {
        Money returned = 0;
        for (const PayingSpot& paid : PayingSpots(WheelOrder[pocket], bets))
            returned += Money{paid.multiplier} * state.Stake(player, paid.spot);
        largest = std::max(largest, returned);
    }
    return largest;
}

// The scene has a layer for each spot of the printed layout. A bet that a
// catalog adds beyond them is staked and paid, but has no picture to show.
bool HasLayer(int spot) { return IsSpot(spot); }

}  // namespace

Game::Game(GamePorts ports, const BetCatalog& bets) : ports_(ports), bets_(&bets) {}

void Game::SetupTable() {
    state_.ResultNumber = 0;
    state_.ResultColor = kBlack;
    state_.SelectedChip = 1;
    state_.Spinning = false;

    for (int player : {1, 2}) {
        const PlayerAccount account = state_.Account(player);
        account.TotalStake = 0;
        account.Win = 0;
        account.Balance = kStartBalance;
        account.Rebuys = 0;
    }

    state_.Stakes1.fill(0);
    state_.Stakes2.fill(0);
    state_.BallPosition = 0;

    state_.ExeFolder = ports_.platform.ExecutableFolder();
    tallies_.Clear();
    ++bettingRound_;

    ports_.scene.BuildScene(state_.ExeFolder);
}

void Game::PlaceChip(int player, int spot) { PutChip(player, spot, state_.SelectedChip, Charge::IfAffordable); }

bool Game::PutChip(int player, int spot, int chip, Charge charge) {
    // The pointer input never bets during a spin; refusing here as well keeps
    // the money still whatever the caller does.
    if (!IsPlayer(player) || !bets_->Holds(spot) || !IsChip(chip) || state_.Spinning) return false;
    const int layer = LayerOfSpot(player, spot);
    const Money value = ChipValues[chip];
    const PlayerAccount account = state_.Account(player);
    Money& total = account.TotalStake;
    Money& balance = account.Balance;

    if (charge == Charge::IfAffordable && !CanPlaceChip(player, spot, chip)) return false;

    if (HasLayer(spot)) ports_.scene.SetLayerSprite(layer, chip);

    // The chip it replaces comes back as this one is paid for.
    std::int32_t& stake = state_.Stake(player, spot);
    balance += stake - value;
    total += value - stake;
    stake = value;

    ports_.display.ShowTotalStake(player, total);
    ports_.display.ShowBalance(player, balance);
    return true;
}

bool Game::PutStake(int player, int spot, std::int32_t amount, Charge charge) {
    if (!IsPlayer(player) || !bets_->Holds(spot) || amount <= 0 || state_.Spinning) return false;
    const PlayerAccount account = state_.Account(player);
    std::int32_t& stake = state_.Stake(player, spot);
    if (charge == Charge::IfAffordable && Money{amount} - stake > account.Balance) return false;
    // What it replaces comes back as the new amount is paid for.
    account.Balance += Money{stake} - amount;
    account.TotalStake += Money{amount} - stake;
    stake = amount;
    ShowStake(player, spot);
    ports_.display.ShowTotalStake(player, account.TotalStake);
    ports_.display.ShowBalance(player, account.Balance);
    return true;
}

bool Game::CanDouble(int player) const {
    if (!IsPlayer(player) || state_.Spinning) return false;
    const ConstPlayerAccount account = state_.Account(player);
    if (account.TotalStake == 0 || account.TotalStake > account.Balance) return false;
    for (int spot = 1; spot <= bets_->Count(); ++spot)
        if (state_.Stake(player, spot) > kMaxStake / 2) return false;
    return true;
}

bool Game::DoubleStakes(int player) {
    if (!CanDouble(player)) return false;
    const PlayerAccount account = state_.Account(player);
    for (int spot = 1; spot <= bets_->Count(); ++spot) {
        std::int32_t& stake = state_.Stake(player, spot);
        if (stake == 0) continue;
        account.Balance -= stake;
        account.TotalStake += stake;
        stake *= 2;
        ShowStake(player, spot);
    }
    ports_.display.ShowTotalStake(player, account.TotalStake);
    ports_.display.ShowBalance(player, account.Balance);
    return true;
}

void Game::ShowStake(int player, int spot) {
    if (!HasLayer(spot)) return;
    const int layer = LayerOfSpot(player, spot);
    const std::int32_t stake = state_.Stake(player, spot);
    if (stake == 0)
        ports_.scene.SetLayerVisible(layer, false);
    else if (const int chip = ChipOfValue(stake); chip != 0)
        ports_.scene.SetLayerSprite(layer, chip);
    else
        ports_.scene.SetLayerStack(layer, stake);
}

bool Game::CanPlaceChip(int player, int spot) const { return CanPlaceChip(player, spot, state_.SelectedChip); }

bool Game::CanPlaceChip(int player, int spot, int chip) const {
    if (!IsPlayer(player) || !bets_->Holds(spot) || !IsChip(chip)) return false;
    // A chip put where one lies costs only the difference: the one it
    // replaces comes back in the same move.
    const std::int64_t cost = std::int64_t{ChipValues[chip]} - state_.Stake(player, spot);
    return cost <= state_.Account(player).Balance;
}

bool Game::IsOut(int player) const {
    if (!IsPlayer(player)) return false;
    const ConstPlayerAccount account = state_.Account(player);
    return account.TotalStake == 0 && account.Balance < ChipValues[1];
}

void Game::Rebuy(int player) {
    if (state_.Spinning || !IsOut(player)) return;
    const PlayerAccount account = state_.Account(player);
    if (account.Rebuys >= kMaxRebuys) return;
    account.Rebuys += 1;
    account.Balance += kRebuyAmount;
    ports_.display.ShowBalance(player, account.Balance);
}

void Game::RemoveChip(int player, int spot) {
    if (!IsPlayer(player) || !bets_->Holds(spot) || state_.Spinning) return;
    const int layer = LayerOfSpot(player, spot);
    const PlayerAccount account = state_.Account(player);
    Money& total = account.TotalStake;
    Money& balance = account.Balance;

    if (HasLayer(spot)) ports_.scene.SetLayerVisible(layer, false);

    std::int32_t& stake = state_.Stake(player, spot);
    total -= stake;
    balance += stake;
    stake = 0;

    ports_.display.ShowTotalStake(player, total);
    ports_.display.ShowBalance(player, balance);
}

void Game::SelectChip(int chip) {
    if (!IsChip(chip) || state_.Spinning) return;
    state_.SelectedChip = chip;
    ports_.scene.SetLayerSprite(CursorLayer, chip);
}

void Game::StartSpin() {
    if (state_.Spinning) return;
    for (int player : {1, 2}) {
        if (state_.Account(player).Balance < 0) {
            // The notice says what to do about it on a line of its own.
            const char* fix = state_.Account(player).TotalStake > 0
                                  ? "Take chips off (CLEAR BETS) until the balance is 0 or more."
                                  : "Take another 1000 with REBUY to play on.";
            ports_.display.ShowNotice(ports_.display.PlayerName(player) + ": Insufficient funds\n" + fix);
            return;
        }
    }
    for (int player : {1, 2}) {
        // What a player owns never passes kMoneyLimit, so that no sum of
        // money can overflow: a spin whose win could carry it past is not
        // started. With the stakes staying on the layout, the money owned
        // after the spin is the balance now plus the return.
        if (state_.Account(player).Balance + LargestReturn(state_, player, *bets_) > kMoneyLimit) {
            ports_.display.ShowNotice(ports_.display.PlayerName(player) + ": Table limit reached\n" +
                                      "A win could take the money past " + std::to_string(kMoneyLimit) +
                                      ". Take chips off (CLEAR BETS) to play on.");
            return;
        }
    }

    ClearReturns();
    ports_.random.Seed(ports_.platform.MillisecondsSinceMidnightUtc());
    SpinDraws draws;
    draws.startInterval = kFirstStartInterval + ports_.random.Draw(kStartIntervals);
    ports_.timer.SetInterval(static_cast<std::uint32_t>(draws.startInterval));
    draws.decayDivisor = kFirstDecayDivisor + ports_.random.Draw(kDecayDivisors);
    ports_.timer.SetTag(static_cast<std::int32_t>(draws.decayDivisor));
    BeginSpin(draws);
}

void Game::RestartSpin(const SpinDraws& draws) {
    if (state_.Spinning || !CouldBeDrawn(draws)) return;
    ClearReturns();
    ports_.timer.SetInterval(static_cast<std::uint32_t>(draws.startInterval));
    ports_.timer.SetTag(static_cast<std::int32_t>(draws.decayDivisor));
    BeginSpin(draws);
}

void Game::ClearReturns() {
    for (int player : {1, 2}) {
        state_.Account(player).Win = 0;
        ports_.display.ShowWin(player, 0);
    }
    for (int player : {1, 2}) ports_.display.ShowBalance(player, state_.Account(player).Balance);
}

// The timer has the spin's draws.
void Game::BeginSpin(const SpinDraws& draws) {
    ports_.timer.SetEnabled(true);
    state_.Spinning = true;
    draws_ = draws;
    startPosition_ = state_.BallPosition;
    ++bettingRound_;
}

void Game::SpinTick() {
    // A tick that arrives after the stop tick has nothing to move.
    if (!state_.Spinning) return;

    state_.BallPosition += 1;
    long pocket = std::lround(state_.BallPosition);
    if (pocket > kLastPocket || pocket < 0) {
        state_.BallPosition = 0;
        pocket = 0;
    }
    const int p = static_cast<int>(pocket);

    const std::uint32_t interval = ports_.timer.Interval();
    const std::uint32_t step = SpinStep(interval, ports_.timer.Tag());

    if (interval <= kStopThreshold) {
        ports_.timer.SetInterval(interval + step);
        state_.ResultNumber = WheelOrder[p];
        state_.ResultColor = PocketColour(p);
        ports_.display.ShowResult(state_.ResultNumber, state_.ResultColor);
        ports_.click.PlayClick();
        return;
    }

    ports_.timer.SetEnabled(false);
    state_.ResultNumber = WheelOrder[p];
    state_.ResultColor = PocketColour(p);
    ports_.display.ShowResult(state_.ResultNumber, state_.ResultColor);
    ResultTexts texts = ResultTextsOf(state_.ResultNumber);
    state_.HighLowText = std::move(texts.HighLow);
    state_.OddEvenText = std::move(texts.OddEven);
    state_.DozenText = std::move(texts.Dozen);
    state_.ColumnText = std::move(texts.Column);
    ports_.click.PlayClick();
    SettlePlayer(1);
    SettlePlayer(2);
    state_.Spinning = false;
    tallies_.AddSpin(state_);
}

void Game::SettlePlayer(int player) {
    if (!IsPlayer(player)) return;
    std::int64_t win = 0;
    for (const PayingSpot& paid : PayingSpots(state_, *bets_))
        win += paid.multiplier * std::int64_t{state_.Stake(player, paid.spot)};

    // StartSpin has made sure the sum stays within kMoneyLimit.
    const PlayerAccount account = state_.Account(player);
    account.Win = win;
    ports_.display.ShowWin(player, account.Win);

    account.Balance += account.Win - account.TotalStake;
    ports_.display.ShowBalance(player, account.Balance);
}

void Game::Resume(const KeptGame& kept) {
    if (state_.Spinning || !CheckKeptGame(kept, *bets_).empty()) return;
    const GameState before = state_;
    RestoreKeptGame(state_, kept);
    tallies_ = RestoreSession(kept.session);
    ++bettingRound_;
    ShowTable(before);
    if (kept.resultShown) ports_.display.ShowResult(state_.ResultNumber, state_.ResultColor);
}

void Game::NewGame() {
    if (state_.Spinning) return;
    const GameState before = state_;
    RestoreKeptGame(state_, KeptGame{});
    tallies_.Clear();
    ++bettingRound_;
    ShowTable(before);
}

KeptGame Game::Kept(const std::string& name1, const std::string& name2) const {
    if (!state_.Spinning) {
        KeptGame kept = KeepGame(state_, name1, name2, *bets_);
        kept.session = KeepSession(tallies_);
        return kept;
    }
    // Nothing but the ball and the result read-out moves until the stop
    // tick, so the table with the ball put back is the table at PLAY.
    GameState atPlay = state_;
    atPlay.BallPosition = startPosition_;
    KeptGame kept = KeepGame(atPlay, name1, name2, *bets_);
    kept.session = KeepSession(tallies_);
    kept.spin = draws_;
    return kept;
}

// Brings the layers and read-outs in line with the state after it was
// replaced whole; layers of spots that were and still are empty are left alone.
void Game::ShowTable(const GameState& before) {
    for (int player : {1, 2}) {
        for (int spot = 1; spot <= bets_->Count() && HasLayer(spot); ++spot) {
            if (state_.Stake(player, spot) != 0 || before.Stake(player, spot) != 0) ShowStake(player, spot);
        }
    }
    // The cursor chip takes the selected chip's picture but stays where the
    // pointer moves show it.
    ports_.scene.SetLayerSprite(CursorLayer, state_.SelectedChip);
    ports_.scene.SetLayerVisible(CursorLayer, false);
    ports_.scene.SetLayerRect(BallLayer, BallRect(static_cast<int>(state_.BallPosition)));
    for (int player : {1, 2}) {
        const PlayerAccount account = state_.Account(player);
        ports_.display.ShowTotalStake(player, account.TotalStake);
        ports_.display.ShowWin(player, account.Win);
        ports_.display.ShowBalance(player, account.Balance);
    }
}

}  // namespace tandora
