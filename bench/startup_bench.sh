#!/bin/sh
# The launcher's start against a bare Qt dialog's on a private Xvfb (the window tests' harness).
# Usage: startup_bench.sh <bench_startup> <launcher> <bare_dialog> [<earlier launcher>] [flags]
. "$(dirname "$0")/../tests/window/harness.sh"
bench=$1
shift
start_xvfb
"$bench" "$@"
