// The parts a window made, for a test or a drill that holds a window it did
// not make itself (one made by RunGame).
#pragma once

#include "ui/app/game_keeping.h"
#include "ui/app/main_window.h"
#include "ui/app/window_shape.h"

namespace tandora {

struct WindowPartsProbe {
    static TableParts& PartsOf(MainWindow& window) { return *window.parts_; }
    static double BoardScaleOf(const MainWindow& window) { return window.boardLayout_.Scale(); }
    // Null where the game is kept nowhere.
    static const GameKeeping* KeepingOf(const MainWindow& window) { return window.keeping_.get(); }
    static const WindowShape& ShapeOf(const MainWindow& window) { return *window.shape_; }
};

}  // namespace tandora
