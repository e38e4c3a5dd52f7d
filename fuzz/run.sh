#!/usr/bin/env bash
# Builds the map document fuzzer in build-fuzz and runs it for SECONDS seconds (default 60).
# Fails on any crash, leak or undefined behaviour.
set -euo pipefail

seconds="${1:-60}"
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
cmake --build "$build" --target fuzz_mapdoc

# New inputs go to a working corpus in the build folder; the seeds in the tree stay as they are.
work="$build/corpus-mapdoc"
mkdir -p "$work"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
"$build/fuzz/fuzz_mapdoc" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/" \
    "$work" "$root/fuzz/corpus/mapdoc"
