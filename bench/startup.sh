#!/usr/bin/env bash
# Start-up time of Дугомер: from launch until the X server maps the first work window, under
# Xvfb, median of several warm runs. The splash's fade runs after that window is shown and is not
# part of the figure. A minimal Qt Widgets program is timed the same way for comparison.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (DUGOMER=/usr/bin/dugomer measures an installed copy)
set -euo pipefail
source "$(dirname "$0")/x_measure.sh"
ensure_xvfb "$@"
program=$(dugomer_program "${1:-}")
runs=${2:-7}
build_tools

dugomer_runs=$(measure "$runs" 0 "$program")
reference_runs=$(measure "$runs" 0 "$tools/reference_window")
echo "runs (ms): dugomer $(echo "$dugomer_runs" | awk '{ printf "%s ", $1 }')"
echo "runs (ms): minimal Qt program $(echo "$reference_runs" | awk '{ printf "%s ", $1 }')"
echo "start-up until the work window is mapped, median of $runs: $(echo "$dugomer_runs" | median 1) ms"
echo "minimal Qt Widgets program, median of $runs: $(echo "$reference_runs" | median 1) ms"
