// The game's self-checks, for the install checks and the start-up
// measurement; a player never meets them. One entry: StartSelfCheck.
#pragma once

namespace tandora {

class MainWindow;

// With TANDORA_SELFCHECK set, puts the check it names on the window (before
// it is shown) and returns true; without it, does nothing and returns false.
//   TANDORA_SELFCHECK=frame  prints when the first frame of the built table
//                            was painted, then quits;
//   TANDORA_SELFCHECK=<else> prints what the set-up found, then quits with
//                            status 0 only if everything was there.
bool StartSelfCheck(MainWindow& window);

}  // namespace tandora
