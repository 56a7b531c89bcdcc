#!/usr/bin/env bash
# The program's command line on a terminal without a display: help and version print and end
# with 0, a wrong option is one line and a pointer to the help, with status 2, none of them needs
# an X server, and the program itself without one says so in a line and ends with 1; each in
# the desktop's language (Russian for LANG=C) or the one --lang asks for.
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

# The language follows LANG (LANG=C: Russian), the settings live in the scratch folder.
language=C.UTF-8
# run EXPECTED_STATUS ARGS...: standard output and error land in out and err.
run() {
  local expected=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG="$language" XDG_CONFIG_HOME="$scratch/config" \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err"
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
  [ "$(head -n 1 "$scratch/out")" = "dugomer (Дугомер) 1.5" ] ||
    fail "dugomer $option prints '$(cat "$scratch/out")'"
  grep -q "^Лицензия GPL-3.0-or-later" "$scratch/out" ||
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

# Without a display: one line, status 1, in the language of the desktop or of --lang.
run 1
[ "$(cat "$scratch/err")" = "dugomer: не удалось открыть дисплей: окнам программы нужен графический рабочий стол" ] ||
  fail "dugomer without a display says '$(cat "$scratch/err")'"
[ -s "$scratch/out" ] && fail "dugomer without a display wrote to standard output"
run 1 --lang en
[ "$(cat "$scratch/err")" = "dugomer: could not open a display: the program's windows need a graphical desktop" ] ||
  fail "dugomer --lang en without a display says '$(cat "$scratch/err")'"
# A desktop whose languages put English first gets English; Russian first, Russian.
language=en_GB.UTF-8
run 0 --help
[ "$(head -n 1 "$scratch/out")" = "Usage: dugomer [OPTION] [FILE...]" ] ||
  fail "dugomer --help under LANG=en_GB prints '$(head -n 1 "$scratch/out")'"
run 0 --version
[ "$(head -n 1 "$scratch/out")" = "dugomer (Dugomer) 1.5" ] ||
  fail "dugomer --version under LANG=en_GB prints '$(head -n 1 "$scratch/out")'"
grep -q "^Licence GPL-3.0-or-later" "$scratch/out" || fail "the English --version names no licence"
run 2 --colour
[ "$(cat "$scratch/err")" = "$(printf 'dugomer: unknown option --colour\nMore: dugomer --help')" ] ||
  fail "dugomer --colour under LANG=en_GB says '$(cat "$scratch/err")'"
run 0 --lang ru --help
head -n 1 "$scratch/out" | grep -qxF "Использование: dugomer [КЛЮЧ] [ФАЙЛ...]" ||
  fail "dugomer --lang ru --help under LANG=en_GB is not Russian"
language=ru_RU.UTF-8
run 0 --lang en -v
[ "$(head -n 1 "$scratch/out")" = "dugomer (Dugomer) 1.5" ] || fail "dugomer --lang en -v is not English"
run 2 --lang de
[ "$(cat "$scratch/err")" = "$(printf 'dugomer: после ключа --lang нужно en или ru\nПодробнее: dugomer --help')" ] ||
  fail "dugomer --lang de says '$(cat "$scratch/err")'"
# --lang is kept for the later runs only by a run that opens its windows.
run 1 --lang en
run 0 --help
head -n 1 "$scratch/out" | grep -qxF "Использование: dugomer [КЛЮЧ] [ФАЙЛ...]" ||
  fail "a --lang that opened no window was kept"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
