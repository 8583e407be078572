#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder, checks its
# control fields, then unpacks it and checks the tree under usr/ like an install.
# Usage: deb_test.sh BUILD_DIR PKGDIR BINDIR DATADIR MANDIR VERSION APPSTREAM_ID LICENSE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    exit 1
}
debs=("$scratch"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "FAULT: expected one .deb, found: ${debs[*]}"
    exit 1
}
deb=${debs[0]}
dpkg-deb --info "$deb"

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = tandora ] || fault "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fault "Architecture is '$(field Architecture)'"
[ "$(basename "$deb")" = "tandora_$(field Version)_$(field Architecture).deb" ] || fault "file name $(basename "$deb")"
[ "$(field Version)" = "$6" ] || fault "Version is '$(field Version)', the project's is $6"
[ -n "$(field Maintainer)" ] || fault "no Maintainer"
[ -n "$(field Description)" ] || fault "no Description"

# Every shared library the game links against must come from a dependency,
# and so must what it loads without linking: the xcb platform plugin, Arial's
# metric twin and SDL2_mixer for the click.
depends=$(field Depends)
needed=(qt6-qpa-plugins fonts-liberation libsdl2-mixer-2.0-0)
unpacked=$scratch/root
dpkg-deb -x "$deb" "$unpacked"
exe=$unpacked/usr/$2/tandora
# The package owning a file; dpkg may know it under /lib or /usr/lib.
owner_of() {
    local path real
    real=$(readlink -f "$1")
    for path in "$1" "$real" "${1#/usr}" "/usr${1#/usr}" "${real#/usr}" "/usr${real#/usr}"; do
        dpkg -S "$path" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
    done
    return 1
}
while read -r soname; do
    library=$(ldconfig -p | awk -v s="$soname" '$1 == s && !found { print $NF; found = 1 }')
    [ -n "$library" ] || { fault "cannot find $soname on this machine"; continue; }
    if owner=$(owner_of "$library"); then
        needed+=("$owner")
    else
        fault "no Debian package owns $library"
    fi
done < <(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for package in "${needed[@]}"; do
    grep -qxF "$package" <<<"$depends_names" || fault "Depends lacks $package: $depends"
done

file -b "$exe" | grep -q ', stripped' || fault "the packaged game is not stripped"
[ "$(dpkg-deb --contents "$deb" | awk '{print $2}' | sort -u)" = "root/root" ] || fault "files not owned by root"

"$here/check_install.sh" "$unpacked/usr" "$build/bin/pix" "${@:2}" || faults=$((faults + 1))

# Debian's own checks of a package: no error and no warning. What remains
# below that (information and pedantic notes) is shown, not judged.
if command -v lintian >/dev/null; then
    verdict=0
    report=$(lintian --fail-on error,warning --display-level '>=pedantic' "$deb" 2>&1) || verdict=$?
    grep -v '^running with root privileges' <<<"$report" | sed 's/^/  lintian: /'
    [ "$verdict" -eq 0 ] || fault "lintian finds errors or warnings in the package (status $verdict)"
else
    fault "lintian is not installed (scripts/install-deps.sh installs it)"
fi
[ "$faults" -eq 0 ] || exit 1
