#!/usr/bin/env bash
# The install script waits while another package manager runs, saying so, instead of failing on
# its lock: a process named apt-get stands in for one, and the script returns only once it ended.
# Arguments: SOURCE_DIR BINARY_DIR.
set -u
source_dir=$1
binary_dir=$2
scratch=$(mktemp -d "$binary_dir/install-deps.XXXXXX")
stand_in=""
trap '[ -n "$stand_in" ] && kill "$stand_in" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}


# A package manager runs for a few seconds.
cp "$(command -v sleep)" "$scratch/apt-get"
"$scratch/apt-get" 3 &
stand_in=$!
bash "$source_dir/scripts/install-deps.sh" --wait-for-lock >"$scratch/busy.log" 2>&1 ||
  fail "--wait-for-lock failed while a package manager ran"
kill -0 "$stand_in" 2>/dev/null && fail "the script returned while the package manager still ran"
grep -q "^Waiting for another package manager to finish (apt-get)" "$scratch/busy.log" ||
  fail "no message while waiting: $(cat "$scratch/busy.log")"
grep -q "^The package manager is free" "$scratch/busy.log" || fail "no word once it was free"
# The real installation asks apt to wait for the lock too.
grep -q 'DPkg::Lock::Timeout' "$source_dir/scripts/install-deps.sh" || fail "apt is not asked to wait"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
