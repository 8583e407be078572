#!/usr/bin/env bash
# Starts the game where there is no sound at all, as on a machine without a
# sound card or sound server, and checks that nothing reaches standard error
# while it looks for a sound output and sets up the table.
# Usage: quiet_start_test.sh GAME
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
# An ALSA configuration without any device, so the probe fails here as it
# does without a card; no PulseAudio or PipeWire server to reach.
: >"$scratch/asound.conf"

(cd "$scratch" &&
    env -u SDL_AUDIODRIVER -u DISPLAY -u WAYLAND_DISPLAY \
        ALSA_CONFIG_PATH="$scratch/asound.conf" \
        PULSE_SERVER="unix:$scratch/runtime/no-pulse" PIPEWIRE_REMOTE="$scratch/runtime/no-pipewire" \
        XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch" \
        QT_QPA_PLATFORM=offscreen TANDORA_SELFCHECK=1 \
        timeout 60 "$game" >"$scratch/out" 2>"$scratch/err")
status=$?
sed 's/^/  game: /' "$scratch/out"
faults=0
if [ "$status" -eq 124 ] || ! grep -qx 'scene: yes' "$scratch/out"; then
    echo "FAULT: the game did not set up its table (status $status)"
    faults=1
fi
if ! grep -qx 'click: no' "$scratch/out"; then
    echo "FAULT: the game found a sound output where there is none"
    faults=1
fi
if [ -s "$scratch/err" ]; then
    echo "FAULT: the game wrote to standard error:"
    sed 's/^/  /' "$scratch/err"
    faults=1
fi
exit "$faults"
