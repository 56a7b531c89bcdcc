#!/usr/bin/env bash
# One program per desktop, as a user meets it: the real program on a private X server with a
# window manager, a tray host and a private session bus. `dugomer a.tgr b.tgr` opens each file
# in a window of its own; a second `dugomer c.tgr` (a relative name, from another folder) hands
# the file over and ends with 0, and the running program shows it in a new window in front,
# with still one icon in the tray; a second start without files gives a new window; when the
# running program does not answer, or there is no session bus, a start runs as a program of its
# own.
# Arguments: SOURCE_DIR BINARY_DIR.
set -u
source_dir=$1
binary_dir=$2
program=$binary_dir/dugomer

# shellcheck source=lib/desktop_session.sh
source "$source_dir/tests/scripts/lib/desktop_session.sh"
need_tools Xvfb dbus-run-session openbox trayer xdotool xwininfo
# The checks themselves run on a private display with a private session bus.
on_private_desktop "$0" "$@"
begin_checks

mkdir "$scratch/graphs" "$scratch/elsewhere"
for name in a b c e; do
  cp "$source_dir/tests/fixtures/directed.tgr" "$scratch/graphs/$name.tgr"
done
export QT_QPA_PLATFORM=xcb
# The files loaded here join a recent list of the scratch folder's own, not the user's.
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
unset DESKTOP_STARTUP_ID

# The titles of all windows on the display, one per line.
titles() {
  local window
  for window in $(xdotool search --name 'Дугомер' 2>/dev/null); do
    xdotool getwindowname "$window" 2>/dev/null
  done
}
has_title() { titles | grep -qxF -- "$1"; }
titles_counted() { [ "$(titles | grep -cxF -- "$1")" -eq "$2" ]; }
in_front() { [ "$(xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null)" = "$1" ]; }
# The tray icons of the program embedded in the tray host's panel.
tray_icons() {
  local panel
  panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ { print $1; exit }')
  [ -n "$panel" ] && xwininfo -tree -id "$panel" | grep -c '("dugomer"'
}
one_tray_icon() { [ "$(tray_icons)" = 1 ]; }

openbox >/dev/null 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype request --height 32 --transparent false \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  xwininfo -root -tree | grep -q '("panel" "trayer")' && break
  sleep 0.1
done

caption() {  # window number, file
  echo "Дугомер. Окно №$1 - $scratch/graphs/$2"
}

(cd "$scratch/graphs" && exec "$program" a.tgr b.tgr) >"$scratch/first.log" 2>&1 &
first=$!
pids+=("$first")
eventually has_title "$(caption 1 a.tgr)" || fail "dugomer a.tgr b.tgr: no window 1 with a.tgr"
eventually has_title "$(caption 2 b.tgr)" || fail "dugomer a.tgr b.tgr: no window 2 with b.tgr"
eventually one_tray_icon || fail "the running program has $(tray_icons) tray icons, not 1"
# Its windows' class is plain ASCII, as the desktop entry's StartupWMClass names it.
window=$(xdotool search --name "$(caption 1 a.tgr)" 2>/dev/null | head -n 1)
wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null)
[ "$wm_class" = 'WM_CLASS(STRING) = "dugomer", "dugomer"' ] || fail "the window's class: $wm_class"

(cd "$scratch/elsewhere" && timeout 10 "$program" ../graphs/c.tgr) >"$scratch/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status, not 0: $(cat "$scratch/second.log")"
if eventually has_title "$(caption 3 c.tgr)"; then
  eventually in_front "$(caption 3 c.tgr)" || fail "window 3 is not in front"
else
  fail "the running program did not open c.tgr in window 3"
  titles
fi
kill -0 "$first" 2>/dev/null || fail "the running program ended"
eventually one_tray_icon || fail "after the second start there are $(tray_icons) tray icons, not 1"

# A second start without files, as the desktop entry's action "Новое окно" runs it: a new, empty
# work window.
action=$(source "$source_dir/tests/scripts/lib/installed_files.sh" &&
  desktop_key "$source_dir/packaging/dugomer.desktop" Exec "Desktop Action new-window")
[ "$action" = dugomer ] || fail "the action \"Новое окно\" runs '$action'"
timeout 10 "$program" >"$scratch/third.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the start without files ended with $status, not 0"
eventually has_title "Дугомер. Рабочее окно" || fail "a start without files gave no new window"

# A running program that does not answer: the next start waits a second, then runs on its own
# with its own window 1.
kill -STOP "$first"
(cd "$scratch/graphs" && exec "$program" e.tgr) >"$scratch/fourth.log" 2>&1 &
fourth=$!
pids+=("$fourth")
eventually has_title "$(caption 1 e.tgr)" ||
  fail "a start beside a program that does not answer did not run"
kill -0 "$fourth" 2>/dev/null || fail "a start beside a program that does not answer ended"
kill "$fourth" 2>/dev/null
wait "$fourth" 2>/dev/null
kill -CONT "$first"

# Without a session bus every start is a program of its own.
mkdir -m 700 "$scratch/runtime-1" "$scratch/runtime-2"
for run in 1 2; do
  (cd "$scratch/graphs" && exec env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$scratch/runtime-$run" \
    "$program" e.tgr) >"$scratch/alone-$run.log" 2>&1 &
  pids+=($!)
done
eventually titles_counted "$(caption 1 e.tgr)" 2 ||
  fail "two starts without a session bus did not both open their window 1"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
