#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each of them for
# a bounded time, all of them side by side. Fails when a target finds an input that breaks it;
# the input is kept under BUILD/artifacts/ and can be replayed with `BUILD/fuzz/fuzz_NAME FILE`.
# Usage: scripts/run-fuzz.sh [SECONDS_PER_TARGET] [BUILD_FOLDER]
set -euo pipefail

seconds=${1:-300}
cd "$(dirname "$0")/.."
build=${2:-build-fuzz}

mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DDUGOMER_FUZZ=ON -DDUGOMER_GUI=OFF -DDUGOMER_TESTS=OFF \
  -DDUGOMER_BENCH=OFF -DDUGOMER_WERROR=ON >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log"
  exit 1
}
targets=(tgr_reader tgr_file grid_reader number_answer csv_reader dot_reader graphml_reader)
# The graph-file targets know the words of the format; the reader's inputs reach past the
# 1 MiB limit of a graph file.
declare -A max_len=([tgr_reader]=1048600 [tgr_file]=8192 [grid_reader]=4096 [number_answer]=4096
  [csv_reader]=8192 [dot_reader]=8192 [graphml_reader]=16384)
declare -A dictionary=([tgr_reader]=fuzz/tgr.dict [tgr_file]=fuzz/tgr.dict)
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
  # New inputs go into a working corpus in the build folder; the seeds in the tree stay as
  # they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]}"
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-")
  if [ -n "${dictionary[$target]:-}" ]; then
    options+=(-dict="${dictionary[$target]}")
  fi
  "$build/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" "${options[@]}" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log" | tail -1)
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s, nothing found"
  else
    status=1
    echo "fuzz $target FAILED; the end of its log ($build/$target.log):"
    tail -40 "$build/$target.log"
  fi
done
exit $status
