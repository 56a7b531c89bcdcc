#!/usr/bin/env bash
# Renders the program's icon (resources/icons/dugomer.svg) into the PNG sizes of the desktop's
# icon theme and into the picture the program itself shows. The PNGs are committed, so building
# the program needs no converter; run this again after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
icons="$here/resources/icons"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "$icons/dugomer-$size.png" "$icons/dugomer.svg"
done
# The help document shows the icon in its heading.
cp "$icons/dugomer-48.png" "$here/docs/help/dugomer-icon.png"
echo "icons written to $icons"
