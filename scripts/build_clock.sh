#!/usr/bin/env bash
# Times the game-only build (what scripts/play.sh builds: no tests, no
# benchmarks) from a clean clone of the committed tree, with ccache off. Prints
# the slowest steps from ninja's log and "RESULT" lines for scripts/bench.sh:
# the wall time and the CPU time (user + sys of the whole build). On an idle
# machine of N cores the wall time is about the CPU time / N.
#
# Usage: scripts/build_clock.sh [jobs]   (default: all processors)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc)}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tandora-build-clock.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
git clone --quiet --no-hardlinks "$here" "$scratch/src"
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1
/usr/bin/time -f '%e %U %S' -o "$scratch/time" \
    bash -c 'cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDORA_BUILD_TESTS=OFF >/dev/null &&
             cmake --build "$1/build" --parallel "$2" >/dev/null' _ "$scratch/src" "$jobs"
read -r wall user sys <"$scratch/time"
echo "slowest steps (ninja's log, seconds):"
awk 'NR > 1 && !seen[$5]++ { printf "%8.2f  %s\n", ($2 - $1) / 1000, $4 }' "$scratch/src/build/.ninja_log" | sort -rn | head -12
# A step of several outputs (the pictures) has a line for each, with one hash.
steps=$(awk 'NR > 1 { print $5 }' "$scratch/src/build/.ninja_log" | sort -u | wc -l)
echo "build: $steps steps, wall $wall s, CPU $user s user + $sys s sys, $jobs jobs on $(nproc) processors"
echo "RESULT build_game_wall_s $wall"
awk -v u="$user" -v s="$sys" 'BEGIN { printf "RESULT build_game_cpu_s %.2f\n", u + s }'
echo "RESULT build_game_cores $(nproc)"
