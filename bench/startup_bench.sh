#!/bin/sh
# The launcher's start against its main window built in code with plain Qt (and, for reference,
# a bare Qt dialog's), interleaved, on a private Xvfb (the window tests' harness).
# Usage: startup_bench.sh <bench_startup> <launcher> <main_window_floor> <bare_dialog>
#        [<earlier launcher>] [flags]
# The harness finds its fonts and bus set-up in the source tree, which it reckons from the test
# scripts' folder unless told.
ZVL_SOURCE_DIR=${ZVL_SOURCE_DIR:-$(cd "$(dirname "$0")/.." && pwd)}
. "$ZVL_SOURCE_DIR/tests/window/harness.sh"
bench=$1
shift
start_xvfb
# The window report is for the tests: a user's start writes none, and the floor knows of none.
unset ZVL_WINDOW_REPORT
"$bench" "$@"
# The functions placed side by side for the start (cmake/StartCode.cmake): a list that has
# fallen behind the code shows here, and in the memory above.
launcher=$1
listed=$(grep -c . "$ZVL_SOURCE_DIR/cmake/start_functions.txt")
found=$(nm --defined-only "$launcher" | awk 'NR == FNR { want[$1]; next } $3 in want { print $3 }' \
    "$ZVL_SOURCE_DIR/cmake/start_functions.txt" - | sort -u | wc -l)
echo "Start code: $found of the $listed functions listed are in the launcher" \
    "(scripts/list_start_functions.sh lists them anew)"
