#!/usr/bin/env bash
# Takes the pictures of the program for the README and the help document by driving the real
# program on a private Xvfb display with xdotool: it loads the example graphs of docs/examples
# through the File menu's open dialog, opens the matrix panel, runs the algorithms by their keys
# and grabs the work window after each step, the protocol panel's replay among them. The
# pictures go to docs/screenshots/.
#   scripts/make-screenshots.sh [BUILD_DIR]    (default: build)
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

load network.tgr
press ctrl+n
shot graph-with-matrix
press Escape
press F5
shot shortest-path
# The protocol panel (Ctrl+T) beside the picture; the arrow keys replay the search: the third
# of its six steps.
press ctrl+t
press Up Up Up
shot protocol-step
# The maximum flow with its minimum cut marked, its augmenting paths and the cut in the panel.
press F8
shot minimum-cut
press ctrl+t
shot max-flow
# The minimum-cost flow asks for the required amount in the prompt panel.
press F9
xdotool type --delay 30 10
xdotool key Return
sleep 0.8
shot min-cost-flow
press Escape
load wheel.tgr
press F6
shot spanning-tree
press F7
shot colouring
# The runs over the graph's structure (Ctrl+1 to Ctrl+6) on the network; the components of a
# digraph of two cycles and an Euler path on a small house graph, both written here.
load network.tgr
press ctrl+1
shot breadth-first
press ctrl+2
shot depth-first
press ctrl+4
shot distances
press Escape
press ctrl+6
shot critical-path
press ctrl+t
shot critical-path-protocol
press ctrl+t
printf '%s\n' FALSE 6 '40 190' '140 70' '140 310' '250 70' '250 310' '340 190' \
  '0 1 0 0 0 0 ' '0 0 1 0 0 0 ' '1 0 0 1 0 0 ' '0 0 0 0 0 1 ' '0 0 0 1 0 0 ' '0 0 0 0 1 0 ' \
  '' FALSE >"$work/cycles.tgr"
load cycles.tgr
press ctrl+3
shot components
printf '%s\n' TRUE 5 '60 230' '260 230' '60 400' '260 400' '160 80' \
  '0 4 3 0 2 ' '4 0 0 5 6 ' '3 0 0 1 0 ' '0 5 1 0 0 ' '2 6 0 0 0 ' '' FALSE >"$work/house.tgr"
load house.tgr
press ctrl+5
shot euler-path
