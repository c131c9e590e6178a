#!/bin/sh
# access_keys.sh names every clash, with its file, letter and texts, and fails; a folder without
# clashes passes, and so does the single map dialog's one allowed clash, there and only as it
# is. Usage: access_keys_test.sh <tests/checks folder>
checks=$1
# The fixtures' single_map.ui holds only the allowed clash: it is not reported.
expected='clashes.ui: Alt+G belongs to 2 controls: "&General", "&Game && more"
clashes.ui: Alt+R belongs to 2 controls: "&Record demo", "&respawn monsters"'
if output=$("$checks/access_keys.sh" "$checks/access_keys"); then
    echo "FAIL: the clashes were not found"
    exit 1
fi
if [ "$output" != "$expected" ]; then
    printf 'FAIL: expected\n%s\ngot\n%s\n' "$expected" "$output"
    exit 1
fi
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
cp "$checks/access_keys/distinct.ui" "$scratch/"
output=$("$checks/access_keys.sh" "$scratch") || {
    printf 'FAIL: distinct keys reported:\n%s\n' "$output"
    exit 1
}
# The allowed clash in any other file, or with a third control, is reported.
rm "$scratch/distinct.ui"
cp "$checks/access_keys/single_map.ui" "$scratch/other.ui"
sed 's|<widget class="QCheckBox" name="recordDemoCheck">|<widget class="QPushButton" name="runButton"><property name="text"><string>\&amp;Run</string></property></widget>\n&|' \
    "$checks/access_keys/single_map.ui" >"$scratch/single_map.ui"
expected='other.ui: Alt+R belongs to 2 controls: "&Record demo", "&Respawn monsters"
single_map.ui: Alt+R belongs to 3 controls: "&Run", "&Record demo", "&Respawn monsters"'
if output=$("$checks/access_keys.sh" "$scratch"); then
    echo "FAIL: the allowed clash was allowed elsewhere"
    exit 1
fi
if [ "$output" != "$expected" ]; then
    printf 'FAIL: expected\n%s\ngot\n%s\n' "$expected" "$output"
    exit 1
fi
echo "access keys: clashes reported by file, letter and text"
