// The game's settings as the run starts from them: read from the settings
// file once, at the start, and handed to every part that starts from one of
// them (the sound switch, the spin speed, the language, the window's shape).
// A change is still written through the file as it happens; this object is
// only where the run began.
#pragma once

#include <QSize>
#include <QString>

#include "model/spin_speed.h"

namespace tandora {

struct GameSettings {
    // Where the settings are kept and each change is written; empty for the
    // user's own settings of the game.
    QString path;
    // The file's problem, one line for the player: it cannot be used, or it
    // holds values the game cannot use; empty when it was read whole (or
    // there is none yet). A value the game cannot use is left at its default.
    QString problem;
    bool muted = false;
    SpinSpeed speed = SpinSpeed::Normal;
    // The language the player chose, as written; empty for the system's.
    QString language;
    // The window's size when neither maximised nor fullscreen; invalid when
    // none is kept.
    QSize windowSize;
    bool fullScreen = false;
    bool maximized = false;

    // One read of the file at path (empty: the user's own settings).
    static GameSettings Read(const QString& path);
};

}  // namespace tandora
