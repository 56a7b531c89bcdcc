#!/usr/bin/env bash
# Start-up time of Дугомер: from launch until the X server maps the first work window, under
# Xvfb, median of several warm runs. The splash's fade runs after that window is shown and is not
# part of the figure. A minimal Qt Widgets program is timed the same way, the two in turn.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (DUGOMER=/usr/bin/dugomer measures an installed copy)
set -euo pipefail
source "$(dirname "$0")/x_measure.sh"
ensure_xvfb "$@"
program=$(dugomer_program "${1:-}")
runs=${2:-7}
build_tools

pairs=$(measure_in_turn "$runs" 0 "$program" "$tools/reference_window")
echo "runs (ms): dugomer $(echo "$pairs" | awk '{ printf "%s ", $1 }')"
echo "runs (ms): minimal Qt program $(echo "$pairs" | awk '{ printf "%s ", $3 }')"
echo "start-up until the work window is mapped, median of $runs: $(echo "$pairs" | median 1) ms"
echo "minimal Qt Widgets program, median of $runs: $(echo "$pairs" | median 3) ms"
echo "ratio, median of the $runs pairs: $(echo "$pairs" | ratios 1 3 | median 1)"
