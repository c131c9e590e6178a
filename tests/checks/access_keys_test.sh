#!/bin/sh
# access_keys.sh names every clash, with its file, letter and texts, and fails; a folder without
# clashes passes. Usage: access_keys_test.sh <tests/checks folder>
checks=$1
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
echo "access keys: clashes reported by file, letter and text"
