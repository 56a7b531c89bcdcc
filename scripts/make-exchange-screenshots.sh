#!/usr/bin/env bash
# Takes the pictures of the graph files of other tools for the README and the help: the import
# dialog in a folder of GraphML, DOT and CSV files, and a graph imported from a CSV matrix (its
# vertices on a circle) after "Расправить граф". Drives the real program on a private Xvfb
# display under openbox with xdotool; the pictures go to docs/screenshots/.
#   scripts/make-exchange-screenshots.sh [BUILD_DIR]    (default: build)
# Needs: Xvfb, openbox, xdotool, imagemagick (import), fonts-dejavu-core.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DUGOMER_SHOTS_XVFB:-}" ]; then
  DUGOMER_SHOTS_XVFB=1 exec bash "$here/scripts/with-xvfb.sh" bash "$0" "$@"
fi
build=$(cd "${1:-$here/build}" && pwd)
program=${DUGOMER:-$build/dugomer}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in xdotool import openbox; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
out="$here/docs/screenshots"
mkdir -p "$out"

work=$(mktemp -d)
mkdir -p "$work/графы"
cp "$here"/tests/fixtures/exchange/* "$work/графы/"
# A town's roads as a spreadsheet writes them: eight crossings, the lengths of the roads.
printf '%s\r\n' "X1;X2;X3;X4;X5;X6;X7;X8" ";4;;;7;;;3" "4;;6;;;;;" ";6;;2;;5;;" ";;2;;;;8;" \
  "7;;;;;3;;" ";;5;;3;;4;" ";;;8;;4;;6" "3;;;;;;6;" >"$work/графы/roads.csv"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/dugomer"
printf '[dialogs]\nfolder=%s\n' "$work/графы" >"$XDG_CONFIG_HOME/dugomer/dugomer.conf"
cd "$work"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$program" &
pid=$!
trap 'kill $pid $wm 2>/dev/null; wait $pid $wm 2>/dev/null; rm -rf "$work"' EXIT


# shellcheck source=lib/screenshot_windows.sh
source "$here/scripts/lib/screenshot_windows.sh"

wait_for 20 one_window
window=$(wide_windows)
sleep 2 # the splash fades
focus() { xdotool windowactivate --sync "$window" 2>/dev/null || true; sleep 0.3; }

press ctrl+shift+i
wait_for 10 two_windows
sleep 1
dialog=$(xdotool getactivewindow)
import -window "$dialog" "$out/import-dialog.png"
echo "$out/import-dialog.png"
xdotool type --delay 15 "roads.csv"
xdotool key Return
wait_for 10 one_window
wait_for 10 titled "roads.tgr"
sleep 0.5
press ctrl+shift+l
sleep 0.5
import -window "$window" "$out/laid-out-graph.png"
echo "$out/laid-out-graph.png"
