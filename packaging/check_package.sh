#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a player's machine would see it:
# its dependencies declared, every desktop file in place and valid, lintian without errors, and
# the program, unpacked into a folder of its own, finding its assets there and drawing the menu
# under a virtual display.
#   packaging/check_package.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: packaging/check_package.sh BUILD_DIR}" && pwd)
failures=0
fail() {
    echo "package: FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -f "$build"/hexfront_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/hexfront_*.deb)
echo "package: $deb"
dpkg-deb --info "$deb"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libepoxy0 \
    libgl1-mesa-dri fonts-wqy-microhei fonts-noto-cjk; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for file in ./usr/games/hexfront ./usr/share/applications/hexfront.desktop \
    ./usr/share/metainfo/hexfront.metainfo.xml ./usr/share/man/man6/hexfront.6.gz \
    ./usr/share/icons/hicolor/scalable/apps/hexfront.svg \
    ./usr/share/icons/hicolor/48x48/apps/hexfront.png \
    ./usr/share/icons/hicolor/256x256/apps/hexfront.png \
    ./usr/share/hexfront/assets/images/hexfront_emblem.svg \
    ./usr/share/hexfront/assets/localization/localizedUI_english.json \
    ./usr/share/hexfront/sounds/theme.wav ./usr/share/hexfront/sounds/click.wav \
    ./usr/share/doc/hexfront/copyright; do
    grep -qxF "$file" <<<"$contents" || fail "the package holds no $file"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$root/usr/share/applications/hexfront.desktop" ||
        fail "the menu entry is not valid"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    # Warnings are allowed: the id is the game's plain name, not a reverse domain we do not own.
    report=$(appstreamcli validate --no-net "$root/usr/share/metainfo/hexfront.metainfo.xml" || true)
    echo "$report"
    ! grep -q '^E:' <<<"$report" || fail "the metainfo file has errors"
fi
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error "$deb" || fail "lintian found errors"
else
    echo "package: lintian is not installed; skipping it"
fi

program=$root/usr/games/hexfront
[ "$("$program" --version)" = "hexfront $(dpkg-deb --field "$deb" Version)" ] ||
    fail "the program's --version does not match the package"
"$program" --paths | grep -qxF "Assets: $root/usr/share/hexfront/assets" ||
    fail "the unpacked program does not find its assets beside it: $("$program" --paths)"
"$program" --paths | grep -qxF "Sounds: $root/usr/share/hexfront/sounds" ||
    fail "the unpacked program does not find its sounds beside its assets: $("$program" --paths)"

if command -v xvfb-run >/dev/null 2>&1; then
    shot=$root/menu.png
    status=0
    env -u HEXFRONT_ASSETS SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
        "$program" --data-dir "$root/data" --windowed --scene MainMenu --frames 60 \
        --screenshot "$shot" || status=$?
    [ "$status" -eq 0 ] || fail "the unpacked program exited with status $status"
    [ -s "$shot" ] || fail "the unpacked program drew nothing"
fi

if [ "$failures" -ne 0 ]; then
    echo "package: $failures check(s) failed" >&2
    exit 1
fi
echo "package: $(basename "$deb") holds the game, its desktop files and a program that starts"
