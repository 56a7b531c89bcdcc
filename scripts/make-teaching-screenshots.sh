#!/usr/bin/env bash
# Takes the pictures of the teaching aids for the README and the help document, driving the
# real program on a private Xvfb display with xdotool: the ends of the runs chosen on the
# picture's menu of a vertex, and a practice of the shortest path with a refused answer. The
# pictures go to docs/screenshots/.
#   scripts/make-teaching-screenshots.sh [BUILD_DIR]    (default: build)
# Needs: Xvfb, xdotool, imagemagick (import), fonts-dejavu-core.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DUGOMER_SHOTS_XVFB:-}" ]; then
  DUGOMER_SHOTS_XVFB=1 exec bash "$here/scripts/with-xvfb.sh" bash "$0" "$@"
fi
build=$(cd "${1:-$here/build}" && pwd)
program=${DUGOMER:-$build/dugomer}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in xdotool import; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
out="$here/docs/screenshots"
mkdir -p "$out"

# The program works in a scratch folder: it writes its scratch files into the current folder.
work=$(mktemp -d)
cp "$here"/docs/examples/*.tgr "$work/"
# What it remembers (the dialogs' folder, the recent graphs) stays there too, away from the
# user's own settings.
export XDG_CONFIG_HOME="$work/config"
cd "$work"
# A window manager, so that the window has its frame and the focus.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  sleep 0.5
fi
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT


# shellcheck source=lib/screenshot_windows.sh
source "$here/scripts/lib/screenshot_windows.sh"

wait_for 20 one_window
window=$(wide_windows)
wait_for 10 only_window # the splash has faded
focus() { xdotool windowfocus --sync "$window" 2>/dev/null || true; sleep 0.3; }

# File, Load: the open dialog takes the file's full name.
load() {
  press F3
  wait_for 10 two_windows
  sleep 0.5
  xdotool type --delay 15 "$work/$1"
  xdotool key Return
  wait_for 10 one_window
  # The caption names the loaded file; a message box instead means the load failed.
  wait_for 10 titled "$1"
  wait_for 5 only_window
  sleep 0.5
}

# Where a vertex of the loaded graph lies in the window: the picture starts under the menu bar.
menu_bar=${DUGOMER_MENU_BAR:-18}
# The practice panel docks on the left of the picture.
panel=${DUGOMER_PRACTICE_PANEL:-280}
click_vertex() { # click_vertex BUTTON X Y [LEFT] (the vertex's place in the .tgr file)
  focus
  xdotool mousemove --window "$window" $(($2 + ${4:-0})) $(($3 + menu_bar)) click "$1"
  sleep 0.8
}

load network.tgr
# Vertex 2 the start, vertex 5 the end, on the picture's menu of each; then the path between.
click_vertex 3 140 70
xdotool key Down Return
sleep 0.5
click_vertex 3 250 310
xdotool key Down Down Return
sleep 0.5
# The word about the ends gives the status bar back to the result.
sleep 6
press F5
shot chosen-ends
# The practice of the shortest path from the Algorithms menu: the start, then a vertex whose
# label is not the least, refused and explained.
# Ctrl+A runs the menu's own handler without opening it: the menu is opened on the menu bar.
focus
xdotool mousemove --window "$window" 140 $((menu_bar / 2)) click 1
sleep 0.8
xdotool key Up Up Up Right Return
sleep 0.8
click_vertex 1 140 70 "$panel"
xdotool mousemove --window "$window" $((250 + panel)) $((70 + menu_bar)) click 1
sleep 0.2
import -window "$window" "$out/practice-refused.png"
echo "$out/practice-refused.png"
