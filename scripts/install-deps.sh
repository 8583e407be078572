#!/usr/bin/env bash
# Installs the Debian packages Tandora needs. Idempotent: packages already
# present are left alone.
# Usage: scripts/install-deps.sh [game|all] [--log FILE]
#   game   what building and running the game needs (scripts/play.sh)
#   all    that and what the tests, the benchmarks and the package checks
#          need (the default)
#   --log FILE  apt's output goes to FILE, shown only if the install fails
set -euo pipefail

# Building and running the game. Qt's translation tools (lupdate, lrelease
# and their CMake functions) build the game's languages; Qt's own
# translations are what its dialogs say in them. SDL2_mixer's headers are enough to build the
# click, which loads the library at run time; ALSA's headers are for keeping
# its probing quiet.
GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libsdl2-mixer-dev libasound2-dev
  fonts-liberation fontconfig libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# The tests, the benchmarks and the package with its checks.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth pulseaudio
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream lintian man-db dpkg-dev file
)

set_name=all
log=
while [ $# -gt 0 ]; do
  case $1 in
    game | all) set_name=$1 ;;
    --log) log=${2:?--log needs a file}; shift ;;
    *) echo "install-deps: unknown argument '$1' (expected game, all or --log FILE)" >&2; exit 2 ;;
  esac
  shift
done

packages=("${GAME_PACKAGES[@]}")
[ "$set_name" = game ] || packages+=("${TEST_PACKAGES[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  [ -n "$log" ] || echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
install() {
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
if [ -z "$log" ]; then
  install
elif ! install >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps: the install failed (log: $log)" >&2
  exit 1
fi
