#!/usr/bin/env bash
# Installs what Hexfront needs to build, test and run on Debian 12. Safe to run again: it only
# asks apt-get for packages that are missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libasound2-dev
    libgl1-mesa-dri
    nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-wqy-microhei fonts-noto-cjk
    xvfb xauth imagemagick
    librsvg2-bin lintian desktop-file-utils appstream
    python3
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
