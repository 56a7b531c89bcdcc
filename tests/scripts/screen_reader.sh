#!/usr/bin/env bash
# What a screen reader reads of the program, as one that has just started on a real desktop: a
# private X server with a window manager, a private session bus and the desktop's accessibility
# bus, the switch for screen readers on, and the program asked over AT-SPI. The status panels and
# the result read as the eye reads them, the prompt's edit box tells its question, and the matrix
# grid gives its header cells X1 ... Xn and names each column by them, also after the graph grew
# smaller. (The grid's cell editor is not a child of the table over AT-SPI, so no walk of the
# tree finds it; what it tells is checked through Qt's interfaces in tests/ui.)
# Arguments: SOURCE_DIR BINARY_DIR.
set -u
source_dir=$1
binary_dir=$2
program=$binary_dir/dugomer
probe=(/usr/bin/python3 "$source_dir/tests/scripts/lib/screen_reader.py")
launcher=/usr/libexec/at-spi-bus-launcher

# shellcheck source=lib/desktop_session.sh
source "$source_dir/tests/scripts/lib/desktop_session.sh"
need_tools Xvfb dbus-run-session openbox xdotool "$launcher"
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "FAIL: python3-pyatspi is missing (scripts/install-deps.sh installs it)"
  exit 1
fi
on_private_desktop "$0" "$@"
begin_checks

ask() { timeout 20 "${probe[@]}" "$@" 2>/dev/null; }
# reads WHAT EXPECTED: what the probe says of WHAT is exactly EXPECTED (lines joined by |).
reads() { [ "$(ask "$1" | paste -sd '|')" = "$2" ]; }
expect_reading() {  # WHAT EXPECTED DESCRIPTION
  if ! eventually reads "$1" "$2"; then
    fail "$3: expected '$2', a screen reader gets '$(ask "$1" | paste -sd '|')'"
  fi
}
# press KEY...: the keys to the work window, made active first (waiting no longer than 5 s for
# the window manager to do it).
press() {
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key --clearmodifiers "$@"
}

cp "$source_dir/docs/examples/network.tgr" "$scratch/"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
eventually ask enable || fail "the accessibility bus did not start"
openbox >/dev/null 2>&1 &
pids+=($!)

(cd "$scratch" && exec "$program" network.tgr) >"$scratch/program.log" 2>&1 &
pids+=($!)
eventually xdotool search --name "Дугомер. Окно №1" >/dev/null || fail "no work window"
window=$(xdotool search --name "Дугомер. Окно №1" | head -n 1)

expect_reading status "Матрица стоимостей задана; |Орграф|Кол-во вершин = 6|Количество дуг = 9|Разработчики Дугомера|Пустая панель" \
  "the status panels after the load"
press F8
expect_reading status "Максимальный поток = |13|Кол-во вершин = 6|Количество дуг = 9|Разработчики Дугомера|Пустая панель" \
  "the maximum flow"
press Escape

rows=$(printf '%s\n' "X1	X	8	6	0	0	0" "X2	0	X	0	5	4	0" "X3	0	3	X	0	7	0" \
  "X4	0	0	0	X	0	7" "X5	0	0	0	2	X	6" "X6	0	0	0	0	0	X" | paste -sd '|')
press ctrl+n
expect_reading table "$(printf 'X\tX1\tX2\tX3\tX4\tX5\tX6')|$rows|$(printf 'headers:\tX\tX1\tX2\tX3\tX4\tX5\tX6')" \
  "the capacity matrix"
# The cell editor is found among the panel's controls and names the cell it edits, also after
# it moved on.
expect_reading focus "text|Значение ячейки матрицы|Строка X1, столбец X2" "the cell editor"
press Tab
expect_reading focus "text|Значение ячейки матрицы|Строка X1, столбец X3" "the cell editor moved on"
press Escape

press F4
expect_reading focus "text|Ответ|Введите количество вершин" "the prompt's edit box"
eventually ask label "Введите количество вершин" || fail "the prompt's question is not read"
xdotool type 3
press Return
press ctrl+n
expect_reading table "$(printf 'X\tX1\tX2\tX3')|$(printf 'X1\tX\t0\t0')|$(printf 'X2\t0\tX\t0')|$(printf 'X3\t0\t0\tX')|$(printf 'headers:\tX\tX1\tX2\tX3')" \
  "the matrix of a new graph of three vertices"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  cat "$scratch/program.log"
  exit 1
fi
echo "all checks passed"
