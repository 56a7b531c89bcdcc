#!/usr/bin/env bash
# Resident memory of Дугомер with one work window open: the program is started under Xvfb, and
# its resident set is read two seconds after the work window was mapped (the splash has faded by
# then). Median of several runs, with a minimal Qt Widgets program measured the same way.
#   bench/memory.sh [BUILD_DIR] [RUNS]       (DUGOMER=/usr/bin/dugomer measures an installed copy)
set -euo pipefail
source "$(dirname "$0")/x_measure.sh"
ensure_xvfb "$@"
program=$(dugomer_program "${1:-}")
runs=${2:-5}
build_tools

mib() { awk '{ printf "%.1f", $1 / 1024 }'; }
dugomer_runs=$(measure "$runs" 2000 "$program")
reference_runs=$(measure "$runs" 2000 "$tools/reference_window")
echo "resident memory with one work window, median of $runs: $(echo "$dugomer_runs" | median 2 | mib) MiB"
echo "minimal Qt Widgets program, median of $runs: $(echo "$reference_runs" | median 2 | mib) MiB"
