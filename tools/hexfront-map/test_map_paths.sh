#!/usr/bin/env bash
# The map path on the command line: a link to a map is read like the map, and a folder, a named
# pipe or a device is called what it is. Usage: test_map_paths.sh HEXFRONT_MAP HEXFRONT_SIM MAP
set -euo pipefail
map_tool=$1
sim_tool=$2
map=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() {  # expect TEXT COMMAND...: the command's output holds TEXT
    local text=$1
    shift
    local out
    out=$("$@" 2>&1 || true)
    if [[ "$out" != *"$text"* ]]; then
        echo "expected \"$text\" from: $*" >&2
        echo "$out" >&2
        exit 1
    fi
}

mkdir "$work/folder" "$work/elsewhere"
cp "$map" "$work/elsewhere/real.json"
ln -s "$work/elsewhere/real.json" "$work/folder/linked.json"
mkfifo "$work/pipe"

expect "linked.json: OK" "$map_tool" check "$work/folder/linked.json"
expect "invariant breaches: 0" "$sim_tool" --map "$work/folder/linked.json" \
    --players cpu:easy:0,cpu:easy:1 --max-turns 1
expect "a folder, not a map document" "$map_tool" check "$work/folder"
expect "a named pipe, not a map document" "$map_tool" check "$work/pipe"
expect "a device, not a map document" "$map_tool" check /dev/null
expect "no such file" "$map_tool" check "$work/missing.json"
expect "a folder, not a map document" "$sim_tool" --map "$work/folder" --players cpu:easy:0,cpu:easy:1
echo "map paths: all as expected"
