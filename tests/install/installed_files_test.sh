#!/bin/sh
# `cmake --install` into a scratch prefix, and again staged with DESTDIR: the program, a desktop
# entry naming it where it will live, the icon in every hicolor size, the metainfo, the manual
# page, the copyright and the changelog; the desktop-entry and AppStream validators (offline)
# note nothing at all about them.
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

program=zarn-velmire-launcher
id=org.zarnvelmire.launcher

# A gzip file as Debian wants it: best compression, no name and no time stamp (gzip -9n).
check_gzip() {
    [ -f "$1" ] || fail "no $1"
    gzip -t "$1" || fail "$1 is no gzip file"
    # Byte 3: the flags (bit 3, a name follows); bytes 4 to 7: the time stamp.
    header=$(od -An -j3 -N5 -tu1 "$1" | tr -s ' ')
    [ "$header" = " 0 0 0 0 0" ] || fail "$1 carries a name or a time stamp (header$header)"
}

# check_tree ROOT PREFIX: the files under ROOT for a program that will run as PREFIX/bin/$program.
check_tree() {
    root=$1
    prefix=$2
    [ -x "$root/bin/$program" ] || fail "no program $program in $root/bin: $(ls "$root/bin")"

    entry="$root/share/applications/$id.desktop"
    notes=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry: $notes"
    [ -z "$notes" ] || fail "desktop-file-validate notes: $notes"
    for line in "Name=Zarn Velmire Launcher" "Exec=$prefix/bin/$program" \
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

    metainfo="$root/share/metainfo/$id.metainfo.xml"
    # Pedantic: not even a hint. Everything but the verdict line is a note.
    notes=$(appstreamcli validate --no-net --pedantic --strict "$metainfo" 2>&1) ||
        fail "appstreamcli rejects the metainfo: $notes"
    [ -z "$(printf '%s\n' "$notes" | grep -v 'Validation was successful')" ] ||
        fail "appstreamcli notes: $notes"
    grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
        fail "the metainfo names no licence"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo launches no $id.desktop"
    notes=$(appstreamcli validate-tree --no-net --pedantic --strict "$root" 2>&1) ||
        fail "appstreamcli rejects the installed tree: $notes"
    [ -z "$(printf '%s\n' "$notes" | grep -v 'Validation was successful')" ] ||
        fail "appstreamcli notes on the tree: $notes"

    man_page="$root/share/man/man1/$program.1.gz"
    check_gzip "$man_page"
    gzip -dc "$man_page" | grep -q "^\.SH FILES" || fail "the manual page has no FILES section"
    notes=$(gzip -dc "$man_page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
    [ -z "$notes" ] || fail "man warns about the manual page: $notes"

    doc="$root/share/doc/$program"
    check_gzip "$doc/changelog.gz"
    gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^$program (1\.2) " ||
        fail "the changelog does not start with version 1.2"
    grep -qx "License: GPL-3.0-or-later" "$doc/copyright" || fail "the copyright file names no licence"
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
