#!/usr/bin/env bash
# The program's command line on a terminal without a display: help and version print and end
# with 0, a wrong option is one line and a pointer to the help, with status 2, and none of them
# needs an X server.
# Arguments: SOURCE_DIR BINARY_DIR.
set -u
program=$2/dugomer
if [ ! -x "$program" ]; then
  echo "FAIL: dugomer is not built at $program"
  exit 1
fi
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run EXPECTED_STATUS ARGS...: standard output and error land in out and err.
run() {
  local expected=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "dugomer $*: status $status, expected $expected"
}

for option in -h --help; do
  run 0 "$option"
  head -n 1 "$scratch/out" | grep -qxF "Использование: dugomer [КЛЮЧ] [ФАЙЛ...]" ||
    fail "dugomer $option: no usage on standard output"
  grep -qxF "  -v, --version  показать версию программы и выйти" "$scratch/out" ||
    fail "dugomer $option: the usage does not list --version"
  [ -s "$scratch/err" ] && fail "dugomer $option wrote to standard error: $(cat "$scratch/err")"
done
for option in -v --version; do
  run 0 "$option"
  [ "$(cat "$scratch/out")" = "dugomer (Дугомер) 1.5" ] ||
    fail "dugomer $option prints '$(cat "$scratch/out")'"
done
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run 2 $args
  expected=$(printf 'dugomer: %s\nПодробнее: dugomer --help' "$message")
  [ -s "$scratch/out" ] && fail "dugomer $args wrote to standard output"
  [ "$(cat "$scratch/err")" = "$expected" ] ||
    fail "dugomer $args: expected '$expected', got '$(cat "$scratch/err")'"
done <<'LINES'
--colour a.tgr|неизвестный ключ --colour
a.tgr -x|неизвестный ключ -x
--version=2|у ключа --version не бывает значения
-platform|после ключа -platform нужно значение
LINES

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
