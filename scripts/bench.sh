#!/usr/bin/env bash
# Builds Release and runs every benchmark, offscreen, with a PulseAudio server
# on a null sink for the click (started here, stopped at the end). Prints each
# figure and each ratio on a line of its own, then a summary table.
#
# Usage: scripts/bench.sh [build-dir]          (default: build-bench)
# Environment: JOBS         build jobs (default: all processors)
#              REPETITIONS  repetitions of each timed benchmark (default 5)
#              SPINS        real spins of each of the two kinds (default 3)
#              STARTS       starts of the game and of the bare window (default 15)
#              BUILD_CLOCK  1: also time the game-only build from a clean clone
#                           (scripts/build_clock.sh; a full build, ccache off)
#
# Targets are ratios against a floor measured in the same run: a tick or a
# pointer move (also one that changes the landing preview at every move)
# against one full repaint of the table view, a spin (with the ball gliding
# between ticks) against the sum of its intervals, start-up and memory against
# a bare window showing one 640 x 600 image. The click call has an absolute
# target, and so has the glide: its CPU per second of spin as a share of one
# core.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
jobs=${JOBS:-$(nproc)}
repetitions=${REPETITIONS:-5}
spins=${SPINS:-3}
starts=${STARTS:-15}

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDORA_SANITIZE=OFF -DTANDORA_BUILD_TESTS=ON -DTANDORA_BUILD_BENCH=ON
cmake --build "$build" --parallel "$jobs" --target tandora pix tandora_ui_bench tandora_spin_timing \
    tandora_bare_window tandora_startup_bench
bin=$build/bin

# --- a private PulseAudio server on a null sink ---------------------------------
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tandora-bench.XXXXXX")
pulse_pid=
stop_pulse() {
    if [ -n "$pulse_pid" ] && kill -0 "$pulse_pid" 2>/dev/null; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" 2>/dev/null || true
    fi
    pulse_pid=
}
trap 'stop_pulse; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/home"
# Offscreen, on a screen with room for the window at 1x and 2x (the offscreen
# platform's own is 800 x 800, too small for the window's design size), and
# the same screen at three device pixels a pixel for the 3x figures.
screen() {  # name, device pixel ratio
    printf '{"screens": [{"name": "%s", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %s}]}\n' \
        "$1" $((3840 * $2)) $((2400 * $2)) "$2" >"$scratch/$1.json"
}
screen desk 1
screen desk3 3
export QT_QPA_PLATFORM=offscreen:configfile=$scratch/desk.json
socket=$scratch/runtime/native
# As root the server warns that it is meant for a user session and runs on;
# its runtime folder, cookie and socket stay inside the scratch folder.
env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" PULSE_RUNTIME_PATH="$scratch/runtime/pulse" \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    >"$scratch/pulse.log" 2>&1 &
pulse_pid=$!
export PULSE_SERVER=unix:$socket PULSE_RUNTIME_PATH=$scratch/runtime/pulse XDG_RUNTIME_DIR=$scratch/runtime
export HOME=$scratch/home SDL_AUDIODRIVER=pulseaudio
for _ in $(seq 100); do
    [ -S "$socket" ] && pactl info >/dev/null 2>&1 && break
    kill -0 "$pulse_pid" 2>/dev/null || break
    sleep 0.1
done
if pactl info >/dev/null 2>&1; then
    echo "pulseaudio: $(pactl info | sed -n 's/^Server Version: /version /p'), sink $(pactl get-default-sink)"
else
    echo "pulseaudio did not start; the click will be silent and its figure missing:"
    sed 's/^/  /' "$scratch/pulse.log"
fi

results=$scratch/results
: >"$results"
run() {  # runs a benchmark program, shows its output, keeps its RESULT lines
    echo
    echo "== $*"
    "$@" | tee -a "$scratch/output" | grep -v '^RESULT ' || true
    grep '^RESULT ' "$scratch/output" >>"$results" || true
    : >"$scratch/output"
}
run "$bin/tandora_ui_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
run "$bin/tandora_spin_timing" "$spins"
run "$bin/tandora_startup_bench" "$starts" "$bin/tandora" "$bin/tandora_bare_window" "$bin/pix/back2.bmp"
# The game and the bare window on a screen of three device pixels a pixel:
# the game shows its 3x pictures.
QT_QPA_PLATFORM=offscreen:configfile=$scratch/desk3.json TANDORA_BENCH_TAG=_3x \
    run "$bin/tandora_startup_bench" "$starts" "$bin/tandora" "$bin/tandora_bare_window" "$bin/pix/back2.bmp"
stop_pulse
# The game-only build from a clean clone: a full build, so only when asked.
if [ "${BUILD_CLOCK:-0}" = 1 ]; then run "$here/scripts/build_clock.sh" "$jobs"; fi

# --- figures, ratios and the summary --------------------------------------------
echo
awk '
$1 == "RESULT" { v[$2] = $3; have[$2] = 1 }
function fmt(x, unit) {
    if (unit == "us") return sprintf("%.1f us", x)
    if (unit == "ms") return sprintf("%.1f ms", x)
    if (unit == "MB") return sprintf("%.1f MB", x)
    return sprintf("%.4f", x)
}
function row(label, figure, floor, ratio, target, verdict) {
    n++; L[n] = label; F[n] = figure; B[n] = floor; R[n] = ratio; T[n] = target; V[n] = verdict
}
function verdict(ok) { return ok ? "met" : "MISSED" }
function timed(name, label, limit,    r) {
    if (!have[name] || !have["floor"]) { row(label, "missing", "", "", limit == "" ? "-" : "<= " limit " x floor", "missing"); return }
    r = v[name] / v["floor"]
    printf "figure %s: %s (floor %s)\n", name, fmt(v[name], "us"), fmt(v["floor"], "us")
    printf "ratio %s / floor: %.3f%s\n", name, r, limit == "" ? "" : sprintf(" (target <= %s)", limit)
    if (have[name "_cpu"] && have["floor_cpu"])
        printf "ratio %s / floor, thread CPU time: %.3f (%s / %s)\n", name, v[name "_cpu"] / v["floor_cpu"], fmt(v[name "_cpu"], "us"), fmt(v["floor_cpu"], "us")
    row(label, fmt(v[name], "us"), fmt(v["floor"], "us"), sprintf("%.3f", r),
        limit == "" ? "-" : "<= " limit, limit == "" ? "-" : verdict(r <= limit + 0))
}
function spin(key, label,    r, w) {
    if (!have[key "_ratio"]) { row(label, "missing", "", "", "<= 1.02", "missing"); return }
    r = v[key "_ratio"]; w = v[key "_worst_ratio"]
    printf "figure %s: wall time %.0f ms over %s ms of intervals (median of spins)\n", key, r * v[key "_sum_ms"], v[key "_sum_ms"]
    printf "ratio %s wall / sum of intervals: %.4f, worst spin %.4f (target <= 1.02)\n", key, r, w
    if (have[key "_bare_ratio"]) printf "ratio %s on a bare QTimer: %.4f\n", key, v[key "_bare_ratio"]
    row(label, sprintf("%.0f ms", w * v[key "_sum_ms"]), v[key "_sum_ms"] " ms", sprintf("%.4f", w), "<= 1.02", verdict(w <= 1.02))
}
function glide(key, label,    g) {
    if (!have[key "_glide_cpu_share"]) { row(label, "missing", "", "", "<= 0.10", "missing"); return }
    g = v[key "_glide_cpu_share"]
    printf "figure %s glide: window thread CPU %.2f%% of the spin with the glide, %.2f%% without; %.0f glide frames a second\n", key, 100 * v[key "_thread_cpu_share"], 100 * v[key "_thread_cpu_share_noglide"], v[key "_glide_frames_per_s"]
    printf "ratio %s glide CPU per second of spin: %.4f of a core (target <= 0.10)\n", key, g
    if (have[key "_noglide_ratio"]) printf "ratio %s wall / sum of intervals without the glide: %.4f\n", key, v[key "_noglide_ratio"]
    row(label, sprintf("%.2f%%", 100 * v[key "_thread_cpu_share"]), sprintf("%.2f%%", 100 * v[key "_thread_cpu_share_noglide"]), sprintf("%.4f", g), "<= 0.10", verdict(g <= 0.10))
}
END {
    timed("tick_no_chips", "tick, no chip shown", "0.25")
    timed("tick_all_chips", "tick, 314 chips shown", "1.00")
    timed("tick_all_stacks", "tick, 314 stacks shown", "1.00")
    timed("pointer_move", "pointer move", "0.50")
    timed("pointer_move_preview", "pointer move, preview", "0.50")
    timed("start", "SetupTable + BuildScene", "")
    timed("settlement", "settlement, both players", "")
    if (have["floor_2x"]) {
        floor1 = v["floor"]; floor1cpu = v["floor_cpu"]; v["floor"] = v["floor_2x"]; v["floor_cpu"] = v["floor_2x_cpu"]
        printf "figure floor_2x: %s, one full repaint of the 2x frame (1x: %s)\n", fmt(v["floor_2x"], "us"), fmt(floor1, "us")
    }
    timed(have["floor_2x"] ? "tick_all_chips_2x" : "missing_2x", "2x: tick, 314 chips", "0.25")
    timed(have["floor_2x"] ? "pointer_move_2x" : "missing_2x", "2x: pointer move", "0.50")
    timed(have["floor_2x"] ? "resize_1x_2x" : "missing_2x", "2x: resize from 1x", "2.00")
    if (have["resize_first_2x"] && have["resize_1x_2x"]) {
        r = v["resize_first_2x"] / v["resize_1x_2x"]
        printf "figure first resize to 2x: %s, a warm one %s\n", fmt(v["resize_first_2x"], "us"), fmt(v["resize_1x_2x"], "us")
        printf "ratio first resize to 2x / warm resize: %.3f (target <= 2)\n", r
        if (have["first_2x_set_shown"]) printf "figure 2x set arriving from its thread, composed and shown: %s (%.3f of a warm resize)\n", fmt(v["first_2x_set_shown"], "us"), v["first_2x_set_shown"] / v["resize_1x_2x"]
        row("2x: first resize / warm", fmt(v["resize_first_2x"], "us"), fmt(v["resize_1x_2x"], "us"), sprintf("%.3f", r), "<= 2", verdict(r <= 2))
    } else
        row("2x: first resize / warm", "missing", "", "", "<= 2", "missing")
    # The session chart, the keyboard cursor and undo, each against the full
    # repaint at its scale. The chart as the page shows it when opened, and
    # drawn anew, as after each spin while the page is open (no target).
    timed(have["floor_2x"] ? "session_chart_2x" : "missing_2x", "2x: session chart shown", "1.00")
    timed(have["floor_2x"] ? "session_chart_redrawn_2x" : "missing_2x", "2x: session chart redrawn", "")
    if (have["floor_2x"]) { v["floor"] = floor1; v["floor_cpu"] = floor1cpu }
    timed("keyboard_cursor_move", "keyboard cursor move", "0.50")
    timed("undo", "undo", "0.25")
    if (have["peak_rss_game_3x_mb"] && have["peak_rss_bare_3x_mb"]) {
        d = v["peak_rss_game_3x_mb"] - v["peak_rss_bare_3x_mb"]
        printf "figure peak memory at 3x: game %s, bare window %s; start-up %s and %s\n", fmt(v["peak_rss_game_3x_mb"], "MB"), fmt(v["peak_rss_bare_3x_mb"], "MB"), fmt(v["startup_game_3x_ms"], "ms"), fmt(v["startup_bare_3x_ms"], "ms")
        printf "ratio peak memory at 3x game - bare: %+.1f MB (target <= +60 MB)\n", d
        row("3x: peak resident memory", fmt(v["peak_rss_game_3x_mb"], "MB"), fmt(v["peak_rss_bare_3x_mb"], "MB"), sprintf("%+.1f MB", d), "<= +60 MB", verdict(d <= 60))
    } else
        row("3x: peak resident memory", "missing", "", "", "<= +60 MB", "missing")
    spin("spin_10_79", "spin 10/79 + glide, worst")
    spin("spin_29_25", "spin 29/25 + glide, worst")
    spin("spin_10_79_fast", "fast: spin 10/79 + glide, worst")
    spin("spin_29_25_fast", "fast: spin 29/25 + glide, worst")
    spin("spin_10_79_fastest", "fastest: spin 10/79 + glide, worst")
    spin("spin_29_25_fastest", "fastest: spin 29/25 + glide, worst")
    glide("spin_10_79", "glide CPU, spin 10/79")
    glide("spin_29_25", "glide CPU, spin 29/25")
    if (have["startup_game_ms"] && have["startup_bare_ms"]) {
        r = v["startup_game_ms"] / v["startup_bare_ms"]
        printf "figure startup: game %s, bare window %s to the first painted frame (medians)\n", fmt(v["startup_game_ms"], "ms"), fmt(v["startup_bare_ms"], "ms")
        printf "ratio startup game / bare: %.3f (target <= 1.5)\n", r
        row("start-up to first frame", fmt(v["startup_game_ms"], "ms"), fmt(v["startup_bare_ms"], "ms"), sprintf("%.3f", r), "<= 1.5", verdict(r <= 1.5))
        if (have["startup_bare_label_ms"]) {
            r = v["startup_game_ms"] / v["startup_bare_label_ms"]
            printf "figure startup, bare window with one line of text: %s, peak %s\n", fmt(v["startup_bare_label_ms"], "ms"), fmt(v["peak_rss_bare_label_mb"], "MB")
            printf "ratio startup game / bare window with text: %.3f (target <= 1.05)\n", r
            row("start-up / window + text", fmt(v["startup_game_ms"], "ms"), fmt(v["startup_bare_label_ms"], "ms"), sprintf("%.3f", r), "<= 1.05", verdict(r <= 1.05))
        } else
            row("start-up / window + text", "missing", "", "", "<= 1.05", "missing")
        d = v["peak_rss_game_mb"] - v["peak_rss_bare_mb"]
        printf "figure peak memory: game %s, bare window %s\n", fmt(v["peak_rss_game_mb"], "MB"), fmt(v["peak_rss_bare_mb"], "MB")
        printf "ratio peak memory game - bare: %+.1f MB (target <= +20 MB)\n", d
        row("peak resident memory", fmt(v["peak_rss_game_mb"], "MB"), fmt(v["peak_rss_bare_mb"], "MB"), sprintf("%+.1f MB", d), "<= +20 MB", verdict(d <= 20))
    } else {
        row("start-up to first frame", "missing", "", "", "<= 1.5", "missing")
        row("peak resident memory", "missing", "", "", "<= +20 MB", "missing")
    }
    if (have["click_at_tick"]) {
        printf "figure click call at a tick: median %s\n", fmt(v["click_at_tick"], "us")
        row("click call (median)", fmt(v["click_at_tick"], "us"), "-", "-", "< 100 us", verdict(v["click_at_tick"] < 100))
    } else
        row("click call (median)", "missing", "-", "-", "< 100 us", "missing")

    if (have["build_game_cpu_s"]) {
        # On an idle machine the wall time of the build is its CPU time shared by the cores.
        idle = v["build_game_cpu_s"] / v["build_game_cores"]
        printf "figure game build from a clean clone: wall %.1f s, CPU %.1f s on %d cores\n", v["build_game_wall_s"], v["build_game_cpu_s"], v["build_game_cores"]
        printf "ratio game build CPU / cores: %.1f s (target <= 60 s)\n", idle
        row("game build, clean clone", sprintf("%.1f s", v["build_game_wall_s"]), sprintf("%.1f s CPU", v["build_game_cpu_s"]), sprintf("%.1f s", idle), "<= 60 s", verdict(idle <= 60))
    } else
        row("game build, clean clone", "not run", "", "", "<= 60 s", "BUILD_CLOCK=1")
    printf "\n%-26s %-12s %-12s %-10s %-10s %s\n", "figure", "value", "floor", "ratio", "target", "met/missed"
    for (i = 1; i <= n; i++)
        printf "%-26s %-12s %-12s %-10s %-10s %s\n", L[i], F[i], B[i], R[i], T[i], V[i]
}' "$results"
