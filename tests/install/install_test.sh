#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the whole prefix to another
# place (the install must not depend on where it was put), and checks it.
# Usage: install_test.sh BUILD_DIR PKGDIR BINDIR DATADIR MANDIR VERSION APPSTREAM_ID LICENSE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/put" >"$scratch/install.log" || {
    cat "$scratch/install.log"
    exit 1
}
mv "$scratch/put" "$scratch/moved"
"$here/check_install.sh" "$scratch/moved" "$build/bin/pix" "${@:2}"
