#!/usr/bin/env bash
# Kills a process in the middle of saving, again and again, and checks after every kill that the
# map and the settings document it was writing are each exactly one complete version, and that the
# temporary files the kills leave are removed at the next start.
# Usage: scripts/save_soak.sh HEXFRONT_SAVE_SOAK [KILLS]   (default 200 kills)
set -euo pipefail
soak=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir "$data"

intact=0
lost=0
leftovers=0
for ((i = 1; i <= kills; i++)); do
    "$soak" write "$data" &
    writer=$!
    # A moment anywhere from before the first save to a few saves in.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + (r % 600) / 1000 }')"
    kill -KILL "$writer"
    wait "$writer" 2>/dev/null || true
    leftovers=$((leftovers + $(find "$data" -name '.*.tmp' | wc -l)))
    if "$soak" verify "$data" >"$work/verify"; then
        intact=$((intact + 1))
    else
        lost=$((lost + 1))
        echo "after kill $i:" >&2
        cat "$work/verify" >&2
    fi
    if [ -n "$(find "$data" -name '.*.tmp')" ]; then
        echo "after kill $i: a temporary file was not removed" >&2
        lost=$((lost + 1))
    fi
done
echo "kills $kills, intact $intact, lost $lost, temporary files left by the kills and removed $leftovers"
[ "$lost" -eq 0 ]
