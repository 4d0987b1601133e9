#!/usr/bin/env bash
# The Debian package, made from the build tree and looked at as a player's machine sees it.
#   package-test.sh CHECK BUILD_DIR SOURCE_DIR PACKAGE_DIR VERSION
# CHECK is one of:
#   builds     cpack makes PACKAGE_DIR/mofuta_VERSION_amd64.deb with the package's fields
#   plays      unpacked (dpkg-deb -x), the installed program plays a script from its installed
#              assets to the same save document as the build tree's program, and finds nothing
#              once they are moved aside
#   menu       the desktop entry's command starts the game in a window on a virtual display
#   validates  desktop-file-validate and appstreamcli (offline) pass on the installed files
#   lintian    lintian finds no error
#   (window    the part of menu that runs on its virtual display)
#   save       installed and removed with dpkg in a root of its own, the save in the player's
#              data folder stays; no file of the package is in that folder
set -euo pipefail
check=$1 build=${2:-} source=${3:-} packages=${4:-} version=${5:-}
deb="$packages/mofuta_${version}_amd64.deb"
work=$(mktemp -d /tmp/mofuta-package-test-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
    done
}

# The font package the game depends on, "installed" in the root too: the assets' font links
# lead into the root's own /usr/share/fonts.
add_fonts() {
    local fonts=/usr/share/fonts/opentype/ipafont-gothic
    mkdir -p "$1$fonts"
    ln -s "$fonts/ipag.ttf" "$fonts/ipagp.ttf" "$1$fonts/"
}

# The package unpacked into a root, with its fonts.
unpack() {
    [[ -f "$deb" ]] || fail "no package at $deb"
    dpkg-deb -x "$deb" "$1"
    add_fonts "$1"
}

# The README's visit to the shop without its screenshots: the tour's road from the title
# through the story to the field, then the shop, which leaves a save behind.
script() {
    grep -v '^screenshot ' "$source/docs/shop.txt" >"$work/shop.txt"
    echo "$work/shop.txt"
}
play=(--headless --area 渋谷区 --seed 7 --start-time 1767225600 --lang ja)

case "$check" in
builds)
    need cpack dpkg-deb
    rm -rf "$packages"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack failed"; }
    [[ -f "$deb" ]] || fail "cpack made no $deb: $(ls "$packages")"
    field() { dpkg-deb -f "$deb" "$1"; }
    [[ "$(field Package)" == mofuta ]] || fail "Package: $(field Package)"
    [[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
    [[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
    depends=$(field Depends)
    # The font package, and the libraries the programs link, found by dpkg-shlibdeps.
    for wanted in fonts-ipafont-gothic libsdl2-2.0-0 libsdl2-ttf-2.0-0 libcurl4 libc6; do
        [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
    done
    dpkg-deb -c "$deb" >"$work/contents"
    for file in usr/games/mofuta usr/games/mofuta-gameserver usr/share/games/mofuta/demo/road.txt \
        usr/share/applications/mofuta.desktop usr/share/icons/hicolor/16x16/apps/mofuta.png \
        usr/share/icons/hicolor/512x512/apps/mofuta.png usr/share/man/man6/mofuta.6.gz \
        usr/share/man/man6/mofuta-gameserver.6.gz usr/share/doc/mofuta/copyright \
        usr/share/doc/mofuta/changelog.gz usr/share/doc/mofuta/screenshots/field-ja.png; do
        grep -q " \./$file\( \|$\)" "$work/contents" || fail "the package lacks /$file"
    done
    # The font files are the font package's, linked to, not copied in.
    grep -q 'usr/share/games/mofuta/sd/cmn/fonts/keifont.ttf -> \.\./.*/fonts/opentype/ipafont-gothic/ipagp.ttf' \
        "$work/contents" || fail "keifont.ttf is not a link to the IPA font: $(grep keifont "$work/contents")"
    echo "built $deb: $depends"
    ;;
plays)
    need dpkg-deb
    unpack "$work/root"
    installed="$work/root/usr/games/mofuta"
    for program in "$installed" "$work/root/usr/games/mofuta-gameserver"; do
        ! grep -q -F -e "$build" -e "$source" "$program" ||
            fail "$program holds a path of the build or source tree"
    done
    mkdir -p "$work/installed" "$work/built" "$work/elsewhere"
    # From another folder, so that nothing is found relative to where it was started.
    (cd "$work/elsewhere" && "$installed" "${play[@]}" --script "$(script)" \
        --data-dir "$work/installed" >"$work/installed.log" 2>&1) ||
        { cat "$work/installed.log"; fail "the installed program failed"; }
    "$build/mofuta" "${play[@]}" --script "$(script)" --data-dir "$work/built" \
        >"$work/built.log" 2>&1 || { cat "$work/built.log"; fail "the build tree's program failed"; }
    grep -q '"syscoinNum' "$work/installed/settings.json" || fail "no save data in the installed run's save"
    cmp "$work/installed/settings.json" "$work/built/settings.json" ||
        fail "the installed program's save differs from the build tree's"
    # With its installed assets moved aside, the program finds no others.
    mv "$work/root/usr/share/games/mofuta" "$work/root/usr/share/games/moved"
    status=0
    "$installed" "${play[@]}" --script "$(script)" --data-dir "$work/installed" \
        >"$work/moved.log" 2>&1 || status=$?
    [[ $status -eq 1 ]] || { cat "$work/moved.log"; fail "without its assets the program answered $status"; }
    grep -q "cannot find the game's assets; looked in $work/root/usr/games/assets $work/root/usr/share/games/mofuta " \
        "$work/moved.log" || { cat "$work/moved.log"; fail "the missing assets are not named"; }
    echo "the installed and the built program left the same save; without its assets it stops"
    ;;
menu)
    need dpkg-deb xvfb-run xdotool
    unpack "$work/root"
    entry="$work/root/usr/share/applications/mofuta.desktop"
    command=$(sed -n 's/^Exec=//p' "$entry")
    [[ "$command" == /usr/games/mofuta ]] || fail "the desktop entry runs $command"
    [[ -x "$work/root$command" ]] || fail "the desktop entry's command is not in the package"
    mkdir -p "$work/home"
    xvfb-run -a -s "-screen 0 800x1200x24 -nolisten tcp" \
        "$0" window "$work/root$command" "$work/home" "$work/game.log" ||
        { cat "$work/game.log"; fail "the game's window did not open and close as it should"; }
    [[ -s "$work/home/.local/share/mofuta/settings.json" ]] ||
        fail "the windowed game left no save in ~/.local/share/mofuta"
    echo "the desktop entry's command opened the game's window and saved on closing"
    ;;
window)
    # Inside the virtual display of `menu`: the game starts, its window shows, then the game is
    # closed as a desktop closes it on logging out; it must exit cleanly.
    program=$2 home=$3 log=$4
    env -u XDG_DATA_HOME HOME="$home" LANG=C SDL_AUDIODRIVER=dummy "$program" >"$log" 2>&1 &
    game=$!
    trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
    timeout 60 xdotool search --sync --name '^Zabbo$' >/dev/null || fail "no window of the game within a minute"
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    [[ $status -eq 0 ]] || fail "the game answered $status to closing"
    ;;
validates)
    need dpkg-deb desktop-file-validate appstreamcli
    unpack "$work/root"
    desktop-file-validate "$work/root/usr/share/applications/mofuta.desktop"
    appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml
    ;;
lintian)
    need lintian
    [[ -f "$deb" ]] || fail "no package at $deb"
    status=0
    lintian --fail-on error --display-level ">=warning" "$deb" >"$work/lintian.log" 2>&1 || status=$?
    grep -v "running with root privileges" "$work/lintian.log" || true
    [[ $status -eq 0 ]] || fail "lintian found errors in $deb"
    ;;
save)
    need dpkg
    root="$work/root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/home/player"
    touch "$root/var/lib/dpkg/status"
    dpkg=(dpkg --root="$root" --force-not-root --log=/dev/null)
    # The libraries and fonts are the machine's; only the package goes into this root.
    "${dpkg[@]}" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
    add_fonts "$root"
    data="$root/home/player/.local/share/mofuta"
    env -u XDG_DATA_HOME HOME="$root/home/player" "$root/usr/games/mofuta" "${play[@]}" \
        --script "$(script)" >"$work/play.log" 2>&1 || { cat "$work/play.log"; fail "the installed game failed"; }
    [[ -s "$data/settings.json" ]] || fail "no save in the player's data folder $data"
    cp "$data/settings.json" "$work/saved.json"
    # Where XDG_DATA_HOME is set, the save goes below it, as it does for the build tree's program.
    env XDG_DATA_HOME="$root/home/player/xdg" HOME="$root/home/player" "$root/usr/games/mofuta" \
        "${play[@]}" --script "$(script)" >"$work/xdg.log" 2>&1 || { cat "$work/xdg.log"; fail "the XDG run failed"; }
    [[ -s "$root/home/player/xdg/mofuta/settings.json" ]] || fail "no save below XDG_DATA_HOME"
    # No file of the package lies in a data folder: all of them are below /usr.
    outside=$("${dpkg[@]}" -L mofuta | grep -v -e '^/usr/' -e '^/usr$' -e '^/\.$' || true)
    [[ -z "$outside" ]] || fail "the package holds files outside /usr: $outside"
    "${dpkg[@]}" -r mofuta >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
    [[ ! -e "$root/usr/games/mofuta" && ! -e "$root/usr/share/games/mofuta" ]] ||
        fail "dpkg -r left the game installed"
    cmp "$data/settings.json" "$work/saved.json" || fail "removing the package changed the save"
    echo "the save stayed in $data after the package was removed"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
