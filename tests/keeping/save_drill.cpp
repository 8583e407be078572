#include "tests/keeping/save_drill.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "ui/app/main_window.h"
#include "tests/support/window_parts_probe.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "ui/look/object_names.h"
#include "ui/table/pointer_input.h"
#include "ui/table/table_view.h"
#include "tests/support/layer_stakes.h"

namespace tandora {

namespace {

void SendMouse(QWidget& to, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    const QPointF local(x + 0.5, y + 0.5);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, local, to.mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
}

void Click(QWidget& view, Qt::MouseButton button, int x, int y) {
    SendMouse(view, QEvent::MouseButtonPress, button, x, y);
    SendMouse(view, QEvent::MouseButtonRelease, button, x, y);
}

class Drill : public QObject, public SessionListener {
public:
    Drill(MainWindow& window, std::uint32_t seed) : QObject(&window), window_(window), rng_(seed) {
        // Told after the keeping, so a stop is reported once it is kept or on its way.
        WindowPartsProbe::PartsOf(window).session->Listen(*this);
        // A notice (a PLAY refused for a negative balance) is printed, not boxed.
        window.SetMessageHook([](MessageKind, const QString&, const QString& text) {
            std::printf("notice %s\n", qUtf8Printable(text));
            std::fflush(stdout);
        });
        connect(&steps_, &QTimer::timeout, this, &Drill::Step);
        // The spin timer's own ticks run on too; connected after the window's
        // handler, this reports each one before anything else can happen.
        connect(&WindowPartsProbe::PartsOf(window).spinTimer, &QtSpinTimer::Ticked, this, &Drill::AfterTick);
        steps_.start(1);
    }

private:
    void Step() {
        if (!window_.Activated()) return;
        const GameState& state = WindowPartsProbe::PartsOf(window_).session->State();
        if (!started_) {
            started_ = true;
            Print("loaded", state);
            return;
        }
        TableView& view = window_.View();
        if (state.Spinning) {
            window_.Input().Tick();
            AfterTick();
            return;
        }
        const int action = Pick(0, 19);
        // A player in debt takes chips off, so the game does not stall on refused spins.
        const int inDebt = state.Balance1 < 0 ? 1 : state.Balance2 < 0 ? 2 : 0;
        if (inDebt != 0 || (action >= 4 && action <= 8)) {
            const int player = inDebt != 0 ? inDebt : Pick(1, 2);
            if (const int spot = StakedSpot(state, player); spot != 0) ClickSpot(view, Qt::RightButton, player, spot);
        } else if (action <= 1) {
            Say("playing");
            if (auto* play = window_.findChild<QAbstractButton*>(QLatin1String(names::kPlayButton))) play->click();
            if (state.Spinning) Say("spin");
        } else if (action <= 3) {
            if (const auto selector = view.Layer(FirstSelectorLayer + Pick(0, 8)))
                Click(view, Qt::LeftButton, selector->pixels.center().x(), selector->pixels.center().y());
        } else {
            // Anywhere in a release zone: a spot, or a cell that takes no chip.
            const Zone& zone = Pick(1, 2) == 1 ? kPlayer1ReleaseZone : kPlayer2ReleaseZone;
            Click(view, Qt::LeftButton, Pick(zone.left + 1, zone.right - 1), Pick(zone.top + 1, zone.bottom - 1));
        }
        Print("shown", WindowPartsProbe::PartsOf(window_).session->State());
    }

    // A spot holding one of the player's chips (the zero line's too), 0 when there is none.
    int StakedSpot(const GameState& state, int player) {
        std::vector<int> staked;
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            if (state.Stake(player, spot) != 0) staked.push_back(spot);
        return staked.empty() ? 0 : staked[static_cast<std::size_t>(Pick(0, static_cast<int>(staked.size()) - 1))];
    }

    // The point a release on the player's spot aims at.
    static void ClickSpot(TableView& view, Qt::MouseButton button, int player, int spot) {
        const PicturePoint p = AimPointOf(player, spot);
        Click(view, button, p.x, p.y);
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    void AfterTick() { Print("shown", WindowPartsProbe::PartsOf(window_).session->State()); }

    // Also when closing finishes the spin.
    void SpinStopped(const GameState& state) override {
        if (!started_) return;  // the spin a start settles comes before "loaded"
        Say("settled");
        Print("shown", state);
    }

    static void Say(const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }

    void Print(const char* what, const GameState& state) {
        std::string line = DrillStateLine(state);
        if (line == last_) return;
        std::printf("%s %s\n", what, line.c_str());
        std::fflush(stdout);
        last_ = std::move(line);
    }

    MainWindow& window_;
    std::mt19937 rng_;
    QTimer steps_;
    bool started_ = false;
    std::string last_;
};

}  // namespace

std::string DrillStateLine(const GameState& s) {
    std::ostringstream line;
    line << s.Balance1 << ' ' << s.TotalStake1 << ' ' << s.Win1 << ' ' << s.Balance2 << ' ' << s.TotalStake2 << ' '
         << s.Win2 << " chip "
         << s.SelectedChip << " stakes";
    const testing::LayerStakes stakes = testing::StakesByLayer(s);
    for (std::size_t layer = 0; layer < stakes.size(); ++layer)
        if (stakes[layer] != 0) line << ' ' << layer << ':' << stakes[layer];
    return line.str();
}

void StartSaveDrill(MainWindow& window, std::uint32_t seed) { new Drill(window, seed); }

}  // namespace tandora
