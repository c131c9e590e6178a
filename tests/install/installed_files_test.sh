#!/bin/sh
# `cmake --install` into a scratch prefix, and again staged with DESTDIR: the program, a desktop
# entry naming it where it will live, the icon in every hicolor size and the metainfo, all
# accepted by the desktop-entry and AppStream validators (offline).
# Usage: installed_files_test.sh <cmake> <build dir>
set -eu
cmake=$1
build=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zvl-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check_tree ROOT PREFIX: the files under ROOT for a program that will run as PREFIX/bin/launcher.
check_tree() {
    root=$1
    prefix=$2
    [ -x "$root/bin/launcher" ] || fail "no program in $root/bin"

    entry="$root/share/applications/org.zarnvelmire.Launcher.desktop"
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    for line in "Name=Zarn Velmire Launcher" "Exec=$prefix/bin/launcher" \
        "Icon=zarn-velmire-launcher" "Categories=Game;"; do
        grep -qxF "$line" "$entry" || fail "$entry lacks $line: $(cat "$entry")"
    done

    for size in 16 24 32 48 64 128 256; do
        icon="$root/share/icons/hicolor/${size}x$size/apps/zarn-velmire-launcher.png"
        [ -f "$icon" ] || fail "no $size pixel icon"
        # A PNG's width is the big-endian word at byte 16.
        width=$(od -An -j16 -N4 -tu1 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
        [ "$width" = "$size" ] || fail "the icon in the ${size}x$size folder is $width pixels wide"
    done

    appstreamcli validate --no-net --strict "$root/share/metainfo/org.zarnvelmire.Launcher.metainfo.xml" ||
        fail "appstreamcli rejects the metainfo"
    appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the installed tree"
}

prefix="$scratch/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$scratch/install.log")"
check_tree "$prefix" "$prefix"

# Staged for another place: the entry names the final place, not the staging folder.
DESTDIR="$scratch/stage" "$cmake" --install "$build" --prefix /opt/zarn-velmire >"$scratch/stage.log" 2>&1 ||
    fail "staged cmake --install: $(cat "$scratch/stage.log")"
check_tree "$scratch/stage/opt/zarn-velmire" /opt/zarn-velmire
echo "installed files valid, in place and staged"
