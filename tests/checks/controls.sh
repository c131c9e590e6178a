#!/bin/sh
# Every control number named in a controls header (src/*/*_controls.h, and tests/dialog's for the
# test templates) is a control of the template the header names in kTemplate.
# Usage: controls.sh <source dir>
src=$1
status=0
fail() {
    echo "$*"
    status=1
}

# Prints "<root rid> <rid> <rid> ..." of a template.
rids() {
    tr -d '\n' <"$1" | sed 's/>[[:space:]]*</>\n</g' | awk '
        /^<property name="rid"/ { want = 1; next }
        want { want = 0; rid = $0; gsub(/<\/?number>/, "", rid); printf "%s ", rid }
        END { print "" }'
}

check() { # <header> <folder of its templates>
    header=$1
    folder=$2
    names=$(sed -n 's/^inline constexpr int \(k[A-Za-z0-9]*\) = \([0-9]*\);.*/\1 \2/p' "$header")
    # A name the pattern above would miss is not checked: refuse it.
    if grep 'constexpr' "$header" | grep -Ev '^inline constexpr int k[A-Za-z0-9]* = [0-9]*;' >/dev/null; then
        fail "$header: write each name as 'inline constexpr int kName = number;'"
    fi
    template=$(echo "$names" | awk '$1 == "kTemplate" { print $2 }')
    if [ -z "$template" ]; then
        fail "$header: no kTemplate"
        return
    fi
    ui=
    for candidate in "$folder"/*.ui; do
        set -- $(rids "$candidate")
        if [ "$1" = "$template" ]; then
            ui=$candidate
            controls=" $* "
        fi
    done
    if [ -z "$ui" ]; then
        fail "$header: no template $template in $folder"
        return
    fi
    echo "$names" | while read -r name number; do
        [ "$name" = kTemplate ] && continue
        case "$controls" in
        *" $number "*) ;;
        *) echo "$header: $name = $number is not a control of ${ui##*/}" && exit 1 ;;
        esac
    done || status=1
}

found=0
for header in "$src"/src/*/*_controls.h; do
    [ -f "$header" ] || continue
    found=1
    check "$header" "$src/res/ui"
done
[ "$found" = 1 ] || fail "no controls headers under $src/src"
for header in "$src"/tests/dialog/*_controls.h; do
    [ -f "$header" ] && check "$header" "$src/tests/dialog/templates"
done
exit $status
