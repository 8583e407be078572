#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# in the Release build (build/) and in a build with AddressSanitizer, leak
# checking and UndefinedBehaviorSanitizer (build-asan/). Both always run; the
# script fails if either fails.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" || exit 1
export QT_QPA_PLATFORM=offscreen

failed=()
suite() {
    local name=$1 build=$2
    shift 2
    local start=$SECONDS
    echo "== $name suite in $build"
    if "$here/scripts/build.sh" "$build" "$@" &&
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"; then
        echo "== $name suite passed in $((SECONDS - start)) s"
    else
        echo "== $name suite FAILED after $((SECONDS - start)) s"
        failed+=("$name")
    fi
}

# Tests on, whatever scripts/play.sh left in the build's cache.
suite Release "$here/build" -DTANDORA_BUILD_TESTS=ON
# Assertions on and light optimisation keep the sanitizer run both strict and
# quick; the benchmarks are not tests and are left out.
suite sanitizer "$here/build-asan" -DTANDORA_SANITIZE=ON -DTANDORA_BUILD_TESTS=ON -DTANDORA_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"

if [ ${#failed[@]} -ne 0 ]; then
    echo "== failed: ${failed[*]}"
    exit 1
fi
echo "== all suites passed"
