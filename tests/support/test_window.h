// The window with its parts in reach: the session, the screen, the timers,
// the spin moment and the panels, which the window keeps to itself.
#pragma once

#include "tests/support/window_parts_probe.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/panels/player_panel.h"

namespace tandora {

class TestWindow : public MainWindow {
public:
    using MainWindow::MainWindow;

    TableSession& Session() { return *PartsMade().session; }
    TableScreen& Screen() { return *PartsMade().screen; }
    QtSpinTimer& Timer() { return PartsMade().spinTimer; }
    PacedSpinTimer& PacedTimer() { return *PartsMade().pacedTimer; }
    SpinMoment& Moment() { return *PartsMade().spinMoment; }
    SoundSwitch& Sounds() { return *PartsMade().sounds; }
    SpeedChoice& Speed() { return *PartsMade().speed; }
    TablePages& Pages() { return *PartsMade().pages; }
    TableControls& Controls() { return *PartsMade().tableControls; }
    // The board's scale: window pixels per board pixel.
    double BoardScale() const { return WindowPartsProbe::BoardScaleOf(*this); }
    // The caption of every box the window opens.
    const QString& Title() { return PartsMade().messages->Title(); }
    // The size the window is to have when neither maximised nor fullscreen.
    QSize ChosenSize() const { return WindowPartsProbe::ShapeOf(*this).ChosenSize(); }
    // The game as it is kept: during a spin, as it stood at PLAY with its draws.
    KeptGame KeptNow() {
        if (const GameKeeping* keeping = WindowPartsProbe::KeepingOf(*this)) return keeping->KeptNow();
        TableParts& parts = PartsMade();
        return parts.session->Kept(parts.players[0]->Name(), parts.players[1]->Name());
    }

private:
    TableParts& PartsMade() { return WindowPartsProbe::PartsOf(*this); }
};

}  // namespace tandora
