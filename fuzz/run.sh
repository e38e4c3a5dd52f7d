#!/usr/bin/env bash
# Builds the fuzzers in build-fuzz and runs each for SECONDS seconds (default 60): fuzz_mapdoc on
# the map document reader and the board builder, fuzz_match on matches played on whatever map
# the loader takes, fuzz_saves on the readers of saved matches and replays. Fails on any crash,
# leak, undefined behaviour or broken board rule.
# `fuzz/run.sh SECONDS TARGET` runs one of them.
set -euo pipefail

seconds="${1:-60}"
targets="${2:-fuzz_mapdoc fuzz_match fuzz_saves}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

# The game libraries are built with the sanitizers and the fuzzer's coverage too, so a fault
# inside them is found, not only one in the target itself. Clang 14 cannot emit the function-type
# check together with coverage in coroutine code, so that one check is left out.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHEXFRONT_FUZZ=ON -DHEXFRONT_SANITIZE=OFF \
    -DHEXFRONT_BUILD_APP=OFF -DHEXFRONT_BUILD_TESTS=OFF -DHEXFRONT_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function \
-fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
for target in $targets; do
    name="${target#fuzz_}"
    echo "== $target for $seconds s"
    # New inputs go to a working corpus in the build folder; the seeds in the tree stay as they are.
    work="$build/corpus-$name"
    mkdir -p "$work"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/$name-" \
        "$work" "$root/fuzz/corpus/$name"
done
