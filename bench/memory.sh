#!/usr/bin/env bash
# Resident memory of Дугомер with one work window open: the program is started under Xvfb, and
# its resident set is read two seconds after the work window was mapped (the splash has faded by
# then). Median of several runs, with a minimal Qt Widgets program measured the same way, the
# two in turn.
#   bench/memory.sh [BUILD_DIR] [RUNS]       (DUGOMER=/usr/bin/dugomer measures an installed copy)
set -euo pipefail
source "$(dirname "$0")/x_measure.sh"
ensure_xvfb "$@"
program=$(dugomer_program "${1:-}")
runs=${2:-5}
build_tools

mib() { awk '{ printf "%.1f", $1 / 1024 }'; }
pairs=$(measure_in_turn "$runs" 2000 "$program" "$tools/reference_window")
echo "resident memory with one work window, median of $runs: $(echo "$pairs" | median 2 | mib) MiB"
echo "minimal Qt Widgets program, median of $runs: $(echo "$pairs" | median 4 | mib) MiB"
echo "ratio, median of the $runs pairs: $(echo "$pairs" | ratios 2 4 | median 1)"
