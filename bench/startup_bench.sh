#!/bin/sh
# The launcher's start against its main window built in code with plain Qt (and, for reference,
# a bare Qt dialog's), interleaved, on a private Xvfb (the window tests' harness).
# Usage: startup_bench.sh <bench_startup> <launcher> <main_window_floor> <bare_dialog>
#        [<earlier launcher>] [flags]
. "$(dirname "$0")/../tests/window/harness.sh"
bench=$1
shift
start_xvfb
"$bench" "$@"
