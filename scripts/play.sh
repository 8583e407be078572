#!/usr/bin/env bash
# Installs what the game needs, builds only the game and its pictures (no tests,
# no benchmarks) in build/ and starts it. The build's output goes to
# build/play-build.log; the terminal shows one progress line, and the log only
# if the build fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
mkdir -p "$build"
log=$build/play-build.log
"$here/scripts/install-deps.sh" game --log "$build/play-install.log"

# Ninja numbers its steps "[done/total]"; on a terminal the line is rewritten
# in place, elsewhere only the start and the end are printed.
progress() {
    local line
    if [ -t 1 ]; then
        printf 'play: configuring'
        while IFS= read -r line; do
            if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
                printf '\rplay: building the game %s/%s ' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
            fi
        done
        printf '\r\033[K'
    else
        echo "play: building the game"
        cat >/dev/null
    fi
}

start=$SECONDS
if ! "$here/scripts/build.sh" "$build" -DTANDORA_BUILD_TESTS=OFF 2>&1 | tee "$log" | progress; then
    echo
    cat "$log"
    echo "play: the build failed after $((SECONDS - start)) s; its log is $log" >&2
    exit 1
fi
echo "play: built in $((SECONDS - start)) s; starting Tandora"
exec "$build/bin/tandora" "$@"
