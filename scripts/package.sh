#!/usr/bin/env bash
# Installs what is missing, builds the game and packs it as a Debian package,
# then shows what lintian says about it.
# Usage: scripts/package.sh [build-dir]
# The package lands in the build directory as tandora_<version>_<arch>.deb;
# install it with: sudo apt-get install ./tandora_<version>_<arch>.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDORA_SANITIZE=OFF
# Only what the package holds: the game and its pictures.
cmake --build "$build" --target tandora pix --parallel "$(nproc)"
cpack --config "$build/CPackConfig.cmake" -B "$build"
deb=$(ls -t "$build"/tandora_*.deb | sed -n 1p)
echo "package: $deb"
# Errors and warnings fail the script; information and pedantic notes are shown.
lintian --fail-on error,warning --display-level '>=pedantic' "$deb"
