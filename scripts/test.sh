#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# in the Release build (build/) and in a build with AddressSanitizer, leak
# checking and UndefinedBehaviorSanitizer (build-asan/). Both always run; the
# script fails if either fails.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" || exit 1
export QT_QPA_PLATFORM=offscreen

# Most tests wait on timers and on the programs they start, not on the
# processor: twice as many at once as there are cores keeps the cores busy.
jobs=$(($(nproc) * 2))
sanitizer_build=$here/build-asan
sanitizer_log=$sanitizer_build/test-build.log

failed=()
run_tests() {
    local name=$1 build=$2 start=$SECONDS
    if ctest --test-dir "$build" --output-on-failure --parallel "$jobs"; then
        echo "== $name suite passed; its tests took $((SECONDS - start)) s"
    else
        echo "== $name suite FAILED; its tests took $((SECONDS - start)) s"
        failed+=("$name")
    fi
}

# Tests on, whatever scripts/play.sh left in the build's cache.
echo "== Release suite in $here/build"
start=$SECONDS
release_built=0
"$here/scripts/build.sh" "$here/build" -DTANDORA_BUILD_TESTS=ON && release_built=1
echo "== Release build took $((SECONDS - start)) s"

# The sanitizer build is made while the Release tests run, at the lowest
# priority, so that it takes only the time they leave idle. Assertions on and
# light optimisation keep the sanitizer run both strict and quick; the
# benchmarks are not tests and are left out.
mkdir -p "$sanitizer_build"
sanitizer_start=$SECONDS
nice -n 19 "$here/scripts/build.sh" "$sanitizer_build" -DTANDORA_SANITIZE=ON -DTANDORA_BUILD_TESTS=ON \
    -DTANDORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" >"$sanitizer_log" 2>&1 &
sanitizer_pid=$!

if [ $release_built -eq 1 ]; then
    run_tests Release "$here/build"
else
    echo "== Release suite FAILED: the build failed"
    failed+=(Release)
fi

echo "== sanitizer suite in $sanitizer_build"
if wait "$sanitizer_pid"; then
    echo "== sanitizer build done $((SECONDS - sanitizer_start)) s after it started (its output: $sanitizer_log)"
    run_tests sanitizer "$sanitizer_build"
else
    cat "$sanitizer_log"
    echo "== sanitizer suite FAILED: the build failed"
    failed+=(sanitizer)
fi

if [ ${#failed[@]} -ne 0 ]; then
    echo "== failed: ${failed[*]}"
    exit 1
fi
echo "== all suites passed"
