#!/bin/sh
# Every dialog template (res/ui/*.ui) is a valid Designer file that uic accepts, its root carries
# the template's number in `rid`, no two controls share a number, and res/templates.qrc lists it
# under that number. The templates are compiled into one program with the tests' own
# (tests/dialog/templates): no two of them share a number or a class name.
# Usage: templates.sh <uic> <source dir>
uic=$1
res="$2/res"
qrc="$res/templates.qrc"
status=0
fail() {
    echo "$*"
    status=1
}

for ui in "$res"/ui/*.ui; do
    name=${ui##*/}
    if ! messages=$("$uic" -o /dev/null "$ui" 2>&1) || [ -n "$messages" ]; then
        fail "$name: uic: $messages"
        continue
    fi
    # One tag per line, then follow the widget nesting: depth 1 is the root.
    root=$(tr -d '\n' <"$ui" | sed 's/>[[:space:]]*</>\n</g' | awk -v file="$name" '
        /^<widget[ >]/ && !/\/>$/ { depth++; next }
        /^<\/widget>/ { depth--; next }
        /^<property name="rid"/ { want = 1; next }
        want {
            want = 0
            if ($0 !~ /^<number>[0-9-]+<\/number>$/) { print file ": rid is not a number: " $0 > "/dev/stderr"; bad = 1; next }
            rid = $0; gsub(/<\/?number>/, "", rid)
            if (depth == 1) { root = rid; next }
            if (rid in seen) { print file ": duplicate rid " rid > "/dev/stderr"; bad = 1 }
            seen[rid] = 1
        }
        END {
            if (root == "") { print file ": the root has no rid" > "/dev/stderr"; bad = 1 }
            print root
            exit bad
        }') || status=1
    [ -n "$root" ] || continue
    grep -Eq "<file alias=\"(template|page)/$root\">ui/$name</file>" "$qrc" ||
        fail "$name: not in templates.qrc as template/$root or page/$root"
done

# The number, then the class, of every template the tests' program holds.
for ui in "$res"/ui/*.ui "$2"/tests/dialog/templates/*.ui; do
    tr -d '\n' <"$ui" | sed 's/>[[:space:]]*</>\n</g' | awk -v file="${ui##*/}" '
        /^<widget[ >]/ && !/\/>$/ { depth++ }
        /^<\/widget>/ { depth-- }
        /^<class>/ && !class { class = $0; gsub(/<\/?class>/, "", class) }
        depth == 1 && /^<property name="rid"/ { want = 1; next }
        want { want = 0; rid = $0; gsub(/<\/?number>/, "", rid) }
        END { print "number " rid " " file; print "class " class " " file }'
done | sort -k1,2 | awk '
    $1 == kind && $2 == value { print "templates " previous " and " $3 " share the " $1 " " $2; bad = 1 }
    { kind = $1; value = $2; previous = $3 }
    END { exit bad }' || status=1

for file in $(sed -n 's|.*<file alias="[^"]*">\([^<]*\)</file>.*|\1|p' "$qrc"); do
    [ -f "$res/$file" ] || fail "templates.qrc: $file does not exist"
done
exit $status
