#!/bin/sh
# Writes cmake/start_functions.txt: the launcher's own functions that a start until its main
# window shows and a quit by Escape run, as valgrind's call counter sees them, for the linker to
# place side by side (cmake/StartCode.cmake). Run it again when the start has changed much;
# `make bench` shows what it is worth in the start's memory.
# Usage: scripts/list_start_functions.sh [BUILD_FOLDER]   (needs valgrind, Xvfb and xdotool)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
launcher=$(cd "${1:-$source_dir/build}" && pwd)/src/zarn-velmire-launcher
[ -x "$launcher" ] || { echo "no launcher at $launcher: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed: apt-get install valgrind" >&2; exit 1; }
ZVL_SOURCE_DIR=$source_dir
ZVL_WINDOW_TIMEOUT=600 # everything runs many times slower under valgrind
. "$source_dir/tests/window/harness.sh"
start_xvfb
unset ZVL_WINDOW_REPORT # a user's start writes no window report
enter_run_dir
# A player's settings, as the start bench has them: the launcher opens on its main window.
printf 'programpath\t\t"/games/zarn2/zarnv"\ngamedir1\t\t"/games/zarn2/zarn2.wad"\ntitlepic\t\t1\n' \
    >launcher.cfg
calls="$harness_dir/calls.out"
start_launcher valgrind --tool=callgrind --demangle=no --callgrind-out-file="$calls" "$launcher"
main_window() {
    window=$(xdotool search --onlyvisible --name '^Zarn Velmire Launcher$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for 300 main_window || harness_fail "the launcher showed no main window"
wait_for 30 sh -c "xdotool key --window $window Escape 2>/dev/null; ! kill -0 $program_pid 2>/dev/null" ||
    harness_fail "Escape did not end the launcher"
end_launcher
# The functions that ran, whatever object valgrind counted them under (it does not know the
# program's own section for them once they are placed there), that the program defines. Names
# come once, with a number that later lines use alone. A constructor or destructor is listed
# under the name that calls it (C1, D1) and placed under the one its code has (C2, D2).
nm --defined-only "$launcher" | awk '{ print $3 }' >"$harness_dir/defined"
awk '
    function named(line,    id, name) {
        id = line; sub(/^[^(]*\(/, "", id); sub(/\).*/, "", id)
        name = line; if (sub(/^[^)]*\) /, "", name)) names[id] = name
        return names[id]
    }
    /^cfn=/ { named($0) }
    /^fn=/ {
        name = named($0)
        print name
        two = name; if (sub(/C1E/, "C2E", two) || sub(/D1Ev/, "D2Ev", two)) print two
    }' "$calls" | awk 'NR == FNR { defined[$1]; next } $1 in defined' "$harness_dir/defined" - |
    LC_ALL=C sort -u >"$source_dir/cmake/start_functions.txt"
echo "$(wc -l <"$source_dir/cmake/start_functions.txt") functions in cmake/start_functions.txt"
