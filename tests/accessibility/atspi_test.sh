#!/bin/sh
# The game read through the AT-SPI tree (atspi_tree.py) on a display and a
# D-Bus session of its own, as CI runs it: as any user, with no display and
# no session bus of its own. Every step is bounded; the whole test ends
# within its deadline whatever hangs.
# Usage: atspi_test.sh GAME SCRIPT [SECONDS]
set -eu
game=$1
script=$2
seconds=${3:-60}
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$work/display" ] || { echo "atspi_test: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY

# The game keeps its game and settings in the test's own folders.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt's bridge to the accessibility bus. On a desktop it comes on when a
# screen reader sets the bus's IsEnabled; here none runs, and without this the
# game never shows on the bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The key E of player 1's cursor, on the X server's keyboard.
keycode=26

timeout -k 5 "$((seconds + 10))" dbus-run-session -- sh -c '
    "$1" >"$4/game.log" 2>&1 &
    game=$!
    status=0
    timeout -k 2 "$3" /usr/bin/python3 "$2" "$3" "$5" || status=$?
    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    exit $status
' sh "$game" "$script" "$seconds" "$work" "$keycode" || {
    status=$?
    echo "atspi_test: failed ($status); the game said:" >&2
    cat "$work/game.log" >&2 || true
    exit $status
}
