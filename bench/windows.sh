#!/usr/bin/env bash
# Resident memory with one to ten work windows open, under Xvfb: the windows are opened by the
# shell's own "Новое окно" command, each showing a complete ten-vertex graph (and once more
# with empty windows). For each window beyond the first it prints what the window added, in
# all and without the window's own surface (the pixels the toolkit paints the window into,
# shared with the X server), beside its off-screen picture, and whether the window stayed
# within its picture and 1 MiB of the program's own memory. Median of RUNS runs.
#   bench/windows.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/x_measure.sh"
ensure_xvfb "$@"
build=${1:-$source_dir/build}
runs=${2:-3}
program="$build/bench/bench_ui_windows"
if [ ! -x "$program" ]; then
  echo "no $program: build the benchmarks first" >&2
  exit 1
fi

# report LABEL [ARGS]: the median of each figure over the runs, then the table.
report() {
  local label=$1
  shift
  local all=""
  for _ in $(seq 1 "$runs"); do
    all+="$("$program" "$@" 2>/dev/null)"$'\n'
  done
  echo "$label"
  echo "$all" | awk -v runs="$runs" '
    NF == 4 { n = $1; k = ++seen[n]; rss[n, k] = $2; shared[n, k] = $3; picture[n] = $4 }
    function median(a, n,    i, j, t, v) {
      for (i = 1; i <= runs; ++i) v[i] = a[n, i]
      for (i = 1; i <= runs; ++i) for (j = i + 1; j <= runs; ++j) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return runs % 2 ? v[(runs + 1) / 2] : (v[runs / 2] + v[runs / 2 + 1]) / 2
    }
    END {
      printf "  windows  resident MiB  added MiB  added without the surface MiB  picture MiB  within\n"
      worst = -1e9
      for (n = 1; n <= 10; ++n) {
        r[n] = median(rss, n); s[n] = median(shared, n)
        if (n == 1) {
          printf "  %7d  %12.1f\n", n, r[n] / 1024
          continue
        }
        added = (r[n] - r[n - 1]) / 1024
        own = (r[n] - s[n] - r[n - 1] + s[n - 1]) / 1024
        limit = picture[n] / 1048576 + 1
        ok = own <= limit ? "yes" : "NO"
        if (own - limit > worst) worst = own - limit
        printf "  %7d  %12.1f  %9.2f  %29.2f  %11.2f  %s\n", n, r[n] / 1024, added, own, picture[n] / 1048576, ok
      }
      printf "  ten windows against one: %.1f MiB more, %.2f MiB a window (%.2f without the surface)\n",
        (r[10] - r[1]) / 1024, (r[10] - r[1]) / 9216, (r[10] - s[10] - r[1] + s[1]) / 9216
    }'
}

report "windows with a complete ten-vertex graph:"
report "empty windows:" --empty
