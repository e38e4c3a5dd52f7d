#!/usr/bin/env bash
# The game's own memory in a running match on the largest board: hexfront watching eight computer
# players on the frame benchmark's board (side 20, 40 bases, 300 units) for FRAMES frames, less a
# bare window of the same size on the same driver (bare_window). Both run under their own virtual
# display with Mesa's software renderer and report their resident set at the last frame and
# their peak.
#   bench/memory.sh BUILD_DIR [WIDTH HEIGHT FRAMES]      (default 1920 1080 600)
set -euo pipefail

build=${1:?usage: bench/memory.sh BUILD_DIR [WIDTH HEIGHT FRAMES]}
width=${2:-1920}
height=${3:-1080}
frames=${4:-600}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

display() {
    xvfb-run -a -s "-screen 0 ${width}x${height}x24" env LIBGL_ALWAYS_SOFTWARE=1 \
        SDL_AUDIODRIVER=dummy "$@"
}

map=$("$build/bench/bench_frame" --write-map "$work/maps")
display "$build/hexfront" --data-dir "$work/data" --assets "$here/assets" --windowed \
    --width "$width" --height "$height" --verbose --frames "$frames" --watch "$map" \
    --players cpu:normal:0,cpu:normal:1,cpu:normal:2,cpu:normal:0,cpu:normal:1,cpu:normal:2,cpu:normal:0,cpu:normal:1 \
    >"$work/game.log" 2>&1
game_now=$(sed -n 's/.*resident memory at the last frame \([0-9]*\) KiB.*/\1/p' "$work/game.log")
game_peak=$(sed -n 's/.*peak resident memory .* (\([0-9]*\) KiB).*/\1/p' "$work/game.log")
atlas=$(sed -n 's/.*KiB, of which \(.*\)/\1/p' "$work/game.log")
bare=$(display "$build/bench/bare_window" "$width" "$height" "$frames")
bare_now=$(echo "$bare" | sed -n 's/.*last frame \([0-9]*\) KiB.*/\1/p')
bare_peak=$(echo "$bare" | sed -n 's/.*peak \([0-9]*\) KiB.*/\1/p')
if [ -z "$game_now" ] || [ -z "$game_peak" ] || [ -z "$bare_now" ] || [ -z "$bare_peak" ]; then
    echo "memory.sh: a run did not report its memory" >&2
    cat "$work/game.log" >&2
    exit 1
fi
echo "game at the last frame ${game_now} KiB (atlas: ${atlas}), peak ${game_peak} KiB"
echo "bare window at the last frame ${bare_now} KiB, peak ${bare_peak} KiB"
echo "the game's own: $(((game_now - bare_now) / 1024)) MiB at the last frame," \
    "$(((game_peak - bare_peak) / 1024)) MiB at the peak"
