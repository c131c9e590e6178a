#!/bin/sh
# A dialog template in a real X window: Enter accepts it and Escape rejects it.
# Usage: template_window_test.sh <template_preview> <template.ui> <window title>
. "$(dirname "$0")/harness.sh"
preview=$1
template=$2
title=$3

start_xvfb
for case in Return:accepted Escape:rejected; do
    key=${case%:*}
    expected=${case#*:}
    start_program "$harness_dir/preview.out" "$preview" --show "$template"
    window=$(wait_window "$title") || harness_fail "no window \"$title\" appeared"
    screenshot "$(basename "$template" .ui)-$key"
    press_key "$window" "$key"
    wait_program || harness_fail "template_preview ended with status $?: $(cat "$harness_dir/preview.out")"
    result=$(grep -x -e accepted -e rejected "$harness_dir/preview.out")
    [ "$result" = "$expected" ] || harness_fail "$key: expected $expected, got \"$result\""
    echo "$key: $result"
done
