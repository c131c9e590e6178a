#!/bin/sh
# run_fuzz.sh TARGET WORK_CORPUS SEED_CORPUS SECONDS: a bounded run from the committed seeds.
set -eu
target=$1 work=$2 seeds=$3 seconds=$4
mkdir -p "$work"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work" "$seeds"
