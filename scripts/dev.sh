#!/usr/bin/env bash
# The two commands of the README:
#   scripts/dev.sh play [game options]   set up, build and start the game
#   scripts/dev.sh test                  set up, build and run every test
# HEXFRONT_BUILD_DIR (default build) and HEXFRONT_JOBS (default: every core) steer the build.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-play}
shift || true
build_dir=${HEXFRONT_BUILD_DIR:-build}
jobs=${HEXFRONT_JOBS:-$(nproc 2>/dev/null || echo 2)}

scripts/setup.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXFRONT_WERROR=ON >/dev/null

case "$mode" in
    play)
        # Only the game and the libraries under it: the tests and benchmarks wait for "test".
        cmake --build "$build_dir" -j "$jobs" --target hexfront
        "$build_dir/hexfront" "$@" --paths
        exec "$build_dir/hexfront" "$@"
        ;;
    test)
        cmake --build "$build_dir" -j "$jobs"
        ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
        ;;
    *)
        echo "usage: scripts/dev.sh play|test" >&2
        exit 2
        ;;
esac
