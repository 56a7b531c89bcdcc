# The windows of the program on the screenshot scripts' private display, found with xdotool:
# waiting for them, pressing keys in the work window, grabbing it. Sourced by the
# scripts/make-*-screenshots.sh scripts, which set $window (the work window) and $out (where the
# pictures go) once the program shows.

# The visible top-level windows at least 400 pixels wide (the splash is narrower).
wide_windows() {
  local w width
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    width=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p')
    [ "${width:-0}" -ge 400 ] && echo "$w"
  done
  return 0
}
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || { echo "timed out: $*" >&2; exit 1; }
    sleep 0.1
  done
}
one_window() { [ "$(wide_windows | wc -l)" -eq 1 ]; }
# No other window is shown: the splash has gone and no message box is open.
only_window() { [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -eq 1 ]; }
titled() { xdotool getwindowname "$window" | grep -qF -- "$1"; }
two_windows() { [ "$(wide_windows | wc -l)" -ge 2 ]; }
press() { focus; xdotool key --clearmodifiers "$@"; sleep 0.8; }
shot() { wait_for 5 only_window; sleep 0.5; import -window "$window" "$out/$1.png"; echo "$out/$1.png"; }
