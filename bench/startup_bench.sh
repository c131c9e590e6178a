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
